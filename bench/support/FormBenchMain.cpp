// Benchmarks of the window: one Qt application and one started window for the whole run,
// headless unless a display is chosen. The window goes before the application.
#include "support/BenchForm.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<MainForm> form;
QtMessageHandler standardHandler = nullptr;

// The headless platform cannot pass size hints on; saying so on every layout buries the figures.
void quietHints(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.contains(QLatin1String("propagateSizeHints")))
        standardHandler(type, context, message);
}

}  // namespace

MainForm& benchForm()
{
    if (!form) {
        form = std::make_unique<MainForm>();
        form->show();
    }
    return *form;
}

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    standardHandler = qInstallMessageHandler(quietHints);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    form.reset();
    return 0;
}
