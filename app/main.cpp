#include "app/MainForm.h"
#include "app/toolkit/CloseOnSignals.h"
#include "cli/Commands.h"

#include <QApplication>
#include <QCoreApplication>

namespace {

// Who the program is, to the window system, the task bar and --version alike.
void identifyApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Tavorin"));
    QCoreApplication::setOrganizationName(QStringLiteral("Tavorin"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVORIN_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(TAVORIN_APP_ID));
}

}  // namespace

int main(int argc, char* argv[])
{
    identifyApplication();
    // Any argument asks for the command line, which needs no display.
    if (argc > 1) {
        QCoreApplication app(argc, argv);
        return cli::Run(QCoreApplication::arguments(), {stdin, stdout, stderr});
    }

    QApplication app(argc, argv);
    // The form owns everything; it outlives the event loop and goes before the application.
    MainForm form;
    toolkit::CloseOnSignals closeOnSignals(&form);
    form.show();
    if (form.ending())
        return 0;
    return app.exec();
}
