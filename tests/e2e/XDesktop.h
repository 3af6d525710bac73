#pragma once
// A private X display with a window manager, and the tools a test drives it with, as a
// user's desktop: Xvfb, openbox, xdotool for the mouse and keys, xclip for the clipboard,
// ImageMagick's import for screenshots, xprop and xwininfo for what the window manager did.

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class XDesktop {
public:
    // The tools it needs; a test fails with their names when one is missing.
    static QStringList missingTools();

    // Starts Xvfb at the given screen size and openbox on it; empty error when both run.
    QString start(QSize screen);
    ~XDesktop();

    QString display() const { return display_; }
    QProcessEnvironment environment() const;

    // Runs a tool on the display and returns its standard output; ok false on failure.
    QByteArray run(const QString& tool, const QStringList& args, bool* ok = nullptr,
                   int timeoutMs = 20000) const;
    QImage screenshot() const;

    // Polls until the condition holds or the time runs out.
    static bool waitFor(const std::function<bool()>& condition, int timeoutMs);

private:
    QString display_;
    std::unique_ptr<QProcess> server_;
    std::unique_ptr<QProcess> windowManager_;
};
