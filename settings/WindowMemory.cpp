#include "settings/WindowMemory.h"

#include "settings/StoredSetting.h"

#include <QByteArray>
#include <QDataStream>
#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace settings {

namespace {

// The process ids of the copies running, one text under one key. Kept in the settings file
// because that is the one file the program writes: a lock file, a socket or shared memory
// would leave files of their own behind (and stale ones after a crash), where a dead id in
// this list is simply passed over by the next copy that reads it.
const QString RunningCopiesKey = QStringLiteral("RunningCopies");

std::optional<QString> storedText(const QString& key)
{
    const toolkit::StoredSetting::Reading stored = toolkit::StoredSetting(key).read();
    if (stored.unreadable)
        return std::nullopt;
    return stored.text;
}

// The bytes saveGeometry gave, as stored under key; none when nothing or no base64 is there.
std::optional<QByteArray> storedGeometry(const QString& key)
{
    const std::optional<QString> text = storedText(key);
    if (!text || text->isEmpty())
        return std::nullopt;
    auto decoded =
        QByteArray::fromBase64Encoding(text->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

bool onAScreen(const QRect& frame)
{
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().intersects(frame))
            return true;
    }
    return false;
}

// A window shown maximized from the start has never stood at its normal geometry, so the
// window manager has none to give back (openbox keeps the maximized width): the first time it
// goes back to normal, it is given the one restored, once the window manager's own restoring
// resize is in and the frame it draws round a normal window known.
class NormalGeometryKeeper : public QObject {
public:
    explicit NormalGeometryKeeper(QWidget* window)
        : QObject(window)
        , window_(window)
        , normal_(window->normalGeometry())
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != window_)
            return false;
        const bool normal = !(window_->windowState() &
                              (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
        if (event->type() == QEvent::WindowStateChange)
            restoring_ = normal;
        if (restoring_ && normal && event->type() == QEvent::Resize) {
            // Not inside the resize: the window may lay itself out for the size it was given.
            QTimer::singleShot(0, window_, [window = window_, geometry = normal_] {
                window->setGeometry(geometry);
            });
            window_->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QWidget* window_;
    QRect normal_;
    bool restoring_ = false;
};

bool isRunning(qint64 pid)
{
    // Signal 0 asks only whether the process is there; EPERM: there, but another user's.
    return pid > 0 && (kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

// The copies listed that still run, this one left out.
QStringList otherRunningCopies()
{
    QStringList others;
    const qint64 self = qint64(getpid());
    for (const QString& text : storedText(RunningCopiesKey).value_or(QString()).split(u' ')) {
        bool ok = false;
        const qint64 pid = text.toLongLong(&ok);
        if (ok && pid != self && isRunning(pid) && !others.contains(text))
            others << text;
    }
    return others;
}

void storeRunningCopies(const QStringList& copies)
{
    std::optional<QString> text;
    if (!copies.isEmpty())
        text = copies.join(u' ');
    toolkit::StoredSetting(RunningCopiesKey).write(text);
}

}  // namespace

void StoreGeometry(const QString& key, const QWidget* window)
{
    toolkit::StoredSetting(key).write(QString::fromLatin1(window->saveGeometry().toBase64()));
}

bool RestoreGeometry(const QString& key, QWidget* window)
{
    const std::optional<QByteArray> decoded = storedGeometry(key);
    if (!decoded)
        return false;
    const QRect before = window->geometry();
    const Qt::WindowStates state = window->windowState();
    if (!window->restoreGeometry(*decoded))
        return false;
    if (onAScreen(window->frameGeometry())) {
        if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
            new NormalGeometryKeeper(window);
        return true;
    }
    window->setWindowState(state);
    window->setGeometry(before);
    return false;
}

std::optional<int> StoredFrameHeight(const QString& key)
{
    const std::optional<QByteArray> decoded = storedGeometry(key);
    if (!decoded)
        return std::nullopt;
    // saveGeometry's layout: magic, major and minor version, then the frame's and the normal
    // (client) rectangle, each as left, top, right, bottom.
    QDataStream stream(*decoded);
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0, minor = 0;
    QRect frame, client;
    stream >> magic >> major >> minor >> frame >> client;
    const int height = frame.height() - client.height();
    if (stream.status() != QDataStream::Ok || magic != 0x1D9D0CB || major < 2 || height < 0 ||
        height > 200)
        return std::nullopt;
    return height;
}

void StoreChoice(const QString& key, bool on)
{
    toolkit::StoredSetting(key).write(on ? QStringLiteral("true") : QStringLiteral("false"));
}

std::optional<bool> ReadChoice(const QString& key)
{
    const std::optional<QString> text = storedText(key);
    if (text == u"true")
        return true;
    if (text == u"false")
        return false;
    return std::nullopt;
}

int JoinRunningCopies()
{
    QStringList copies = otherRunningCopies();
    const int others = int(copies.size());
    copies << QString::number(qint64(getpid()));
    storeRunningCopies(copies);
    return others;
}

void LeaveRunningCopies() { storeRunningCopies(otherRunningCopies()); }

}  // namespace settings
