#include "XDesktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

namespace {

const QStringList Tools = {"Xvfb",   "openbox", "xdotool",  "xclip",
                           "import", "xprop",   "xwininfo", "xdpyinfo"};

}  // namespace

QStringList XDesktop::missingTools()
{
    QStringList missing;
    for (const QString& tool : Tools) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            missing << tool;
    }
    return missing;
}

bool XDesktop::waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QThread::msleep(40);
    }
    return true;
}

QString XDesktop::start(QSize screen)
{
    // A display number no other server holds.
    int number = 90 + int(QCoreApplication::applicationPid() % 100);
    while (QFile::exists(QString("/tmp/.X%1-lock").arg(number)) ||
           QFile::exists(QString("/tmp/.X11-unix/X%1").arg(number)))
        ++number;
    display_ = QString(":%1").arg(number);

    server_ = std::make_unique<QProcess>();
    server_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server_->start("Xvfb", {display_, "-screen", "0",
                            QString("%1x%2x24").arg(screen.width()).arg(screen.height()),
                            "-nolisten", "tcp", "-noreset"});
    if (!server_->waitForStarted(10000))
        return "Xvfb did not start";
    if (!waitFor(
            [&] {
                bool ok = false;
                run("xdpyinfo", {}, &ok, 5000);
                return ok;
            },
            20000))
        return "Xvfb did not answer on " + display_;

    windowManager_ = std::make_unique<QProcess>();
    windowManager_->setProcessEnvironment(environment());
    windowManager_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    windowManager_->start("openbox", {"--sm-disable"});
    if (!windowManager_->waitForStarted(10000))
        return "openbox did not start";
    // A window manager announces itself on the root window once it manages windows.
    if (!waitFor(
            [&] {
                return run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id");
            },
            20000))
        return "openbox did not take the display";
    return {};
}

XDesktop::~XDesktop()
{
    for (auto* p : {windowManager_.get(), server_.get()}) {
        if (p && p->state() != QProcess::NotRunning) {
            p->terminate();
            if (!p->waitForFinished(5000))
                p->kill();
            p->waitForFinished(2000);
        }
    }
}

QProcessEnvironment XDesktop::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display_);
    env.remove("WAYLAND_DISPLAY");
    return env;
}

QByteArray XDesktop::run(const QString& tool, const QStringList& args, bool* ok,
                         int timeoutMs) const
{
    QProcess p;
    p.setProcessEnvironment(environment());
    p.start(tool, args);
    const bool finished = p.waitForStarted(timeoutMs) && p.waitForFinished(timeoutMs);
    if (!finished)
        p.kill();
    if (ok)
        *ok = finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return p.readAllStandardOutput();
}

QImage XDesktop::screenshot() const
{
    bool ok = false;
    const QByteArray png = run("import", {"-window", "root", "png:-"}, &ok);
    return ok ? QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32) : QImage();
}
