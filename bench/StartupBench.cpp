// Start-up to the first painted window, and the peak memory at that moment, for Tavorin and
// for a minimal Qt Widgets window of the same size built the same way, with one Japanese
// label. Each iteration starts this program afresh as a child on the X display (run it under
// Xvfb); the child shows its window, waits until the screen holds a non-uniform picture of
// it, reports its peak resident size and exits. The time runs from the child's start to that report.

#include "app/DesignFonts.h"
#include "app/MainForm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QWindow>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sys/resource.h>

namespace {

constexpr const char* ChildFlag = "--startup-child";
constexpr int PaintTimeoutMs = 20000;

// True once the screen shows the window as more than one colour.
bool paintedOnScreen(QWidget& window)
{
    QWindow* handle = window.windowHandle();
    if (!handle || !handle->isExposed())
        return false;
    const QImage shot = handle->screen()->grabWindow(window.winId()).toImage();
    if (shot.isNull())
        return false;
    const QRgb first = shot.pixel(0, 0);
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2)
            if (shot.pixel(x, y) != first)
                return true;
    return false;
}

// The minimal window: the design client size, one Japanese line in the window's design
// face, so that the CJK faces are loaded as the window must load them.
std::unique_ptr<QWidget> minimalWindow()
{
    registerDesignFontSubstitutes();
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("Tavorin"));
    window->setFont(designFont(DesignFace::PGothic, 9.75));
    window->resize(886, 326);
    auto* text = new QLabel(QString::fromUtf16(u"中央経度"), window.get());
    text->move(8, 8);
    return window;
}

int runChild(int argc, char** argv, bool tavorin)
{
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> window;
    if (tavorin)
        window = std::make_unique<MainForm>();
    else
        window = minimalWindow();
    window->show();
    QElapsedTimer waited;
    waited.start();
    while (!paintedOnScreen(*window)) {
        if (waited.elapsed() > PaintTimeoutMs)
            return 1;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("painted %ld\n", long(usage.ru_maxrss));
    std::fflush(stdout);
    return 0;
}

std::string self;

// One start of a child: the seconds to its first painted window and its peak size in KiB.
bool startChild(const char* which, double& seconds, double& peakKiB)
{
    QProcess child;
    QElapsedTimer clock;
    clock.start();
    child.start(QString::fromStdString(self),
                {QString::fromLatin1(ChildFlag), QString::fromLatin1(which)});
    if (!child.waitForReadyRead(PaintTimeoutMs))
        return false;
    seconds = double(clock.nsecsElapsed()) * 1e-9;
    const QByteArray line = child.readLine().trimmed();
    if (!line.startsWith("painted "))
        return false;
    peakKiB = line.mid(8).toDouble();
    child.waitForFinished(PaintTimeoutMs);
    return true;
}

void startUp(benchmark::State& state, const char* which)
{
    double peak = 0;
    for (auto _ : state) {
        double seconds = 0, kib = 0;
        if (!startChild(which, seconds, kib)) {
            state.SkipWithError("the child never painted its window: is there an X display?");
            return;
        }
        state.SetIterationTime(seconds);
        peak = std::max(peak, kib);
    }
    state.counters["peak_KiB"] = peak;
}

void BM_StartupMinimalWindow(benchmark::State& state) { startUp(state, "minimal"); }
BENCHMARK(BM_StartupMinimalWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_StartupTavorin(benchmark::State& state) { startUp(state, "tavorin"); }
BENCHMARK(BM_StartupTavorin)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], ChildFlag) == 0)
        return runChild(argc, argv, std::strcmp(argv[2], "tavorin") == 0);
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr,
                     "startup_bench measures a real window: run it under Xvfb (xvfb-run -a)\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    self = argv[0];
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
