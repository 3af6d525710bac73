#include "app/MainForm.h"
#include "cli/Commands.h"
#include "cli/FileNames.h"
#include "cli/StandardStreams.h"
#include "cli/Words.h"
#include "toolkit/CloseOnSignals.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace {

// Who the program is, to the window system, the task bar and --version alike.
void identifyApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Tavorin"));
    QCoreApplication::setOrganizationName(QStringLiteral("Tavorin"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVORIN_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(TAVORIN_APP_ID));
}

// What still works where the window cannot open: everything but the window.
const char* const WithoutADisplay =
    "the commands work without one (tavorin cm 2026-12-22T21:30, tavorin --help)";

void refuseTheWindow(const std::string& why)
{
    const std::string line = "tavorin: " + why + "; " + WithoutADisplay + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

// True when the window would go to X11 or Wayland and the environment names a display of
// neither: the plugin could only fail. Checked before Qt is asked, so the answer is one line
// and no plugin is loaded for nothing. Another platform named in QT_QPA_PLATFORM
// (offscreen, vnc, eglfs...) needs no display and is left to Qt.
bool noDisplayNamed()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    // A list such as "wayland;xcb" is tried in order; each entry may carry ":options".
    const QString platforms = qEnvironmentVariable("QT_QPA_PLATFORM");
    for (const QString& entry : platforms.split(u';', Qt::SkipEmptyParts)) {
        const QString name = entry.section(u':', 0, 0).trimmed();
        if (name != u"xcb" && !name.startsWith(u"wayland"))
            return false;
    }
    return qEnvironmentVariableIsEmpty("DISPLAY") &&
           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
           qEnvironmentVariableIsEmpty("WAYLAND_SOCKET");
#else
    return false;
#endif
}

// A display that is named but cannot be reached (an X server gone, an ssh forward closed)
// shows only inside QApplication's constructor, where Qt ends the program with qFatal and
// abort(). While the application is made, its messages are held: a fatal one ends the
// program with one line of ours, naming Qt's first complaint; otherwise they are passed on
// as they came once it stands.
class DisplayWatch {
public:
    DisplayWatch() { previous_ = qInstallMessageHandler(&DisplayWatch::handle); }
    ~DisplayWatch()
    {
        qInstallMessageHandler(previous_);
        for (const Held& m : held_)
            previous_(
                m.type,
                QMessageLogContext(m.file.c_str(), m.line, m.function.c_str(), m.category.c_str()),
                m.message);
    }
    DisplayWatch(const DisplayWatch&) = delete;
    DisplayWatch& operator=(const DisplayWatch&) = delete;

private:
    struct Held {
        QtMsgType type;
        std::string file, function, category;
        int line;
        QString message;
    };

    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        const std::lock_guard lock(mutex_);
        if (type != QtFatalMsg) {
            held_.push_back({type, context.file ? context.file : "",
                             context.function ? context.function : "",
                             context.category ? context.category : "", context.line, message});
            return;
        }
        const QString first = held_.empty() ? message : held_.front().message;
        refuseTheWindow("no display to open the window on (" + first.simplified().toStdString() +
                        ")");
        std::_Exit(cli::Misused);
    }

    static inline QtMessageHandler previous_ = nullptr;
    static inline std::vector<Held> held_;
    static inline std::mutex mutex_;
};

// The chart's offscreen platform asks Qt for a runtime folder it never uses, and Qt warns
// when the session names none (a cron job, ssh without a login session); a command that
// only writes a file keeps its standard error for its own faults.
QtMessageHandler qtsOwnHandler = nullptr;

void withoutTheRuntimeFolderNote(QtMsgType type, const QMessageLogContext& context,
                                 const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(u"QStandardPaths: XDG_RUNTIME_DIR not set"))
        return;
    qtsOwnHandler(type, context, message);
}

// Qt's application takes the environment's locale for the C library too, and a comma-decimal
// one (de_DE) would put commas into printf's numbers and make strtod stop at a point: every
// number the program reads or writes is in C's form, whatever the reader's language.
void numbersWithoutTheLocale() { std::setlocale(LC_NUMERIC, "C"); }

// A command's run: its words as given, byte for byte, and its standard streams checked once
// it is done.
int runTheCommand(int argc, char* argv[])
{
    numbersWithoutTheLocale();
    cli::UseTheReadersLanguage();
    const cli::Streams streams = cli::CheckedStandardStreams();
    return cli::Finished(cli::Run(cli::ArgumentsOf(argc, argv), streams), streams);
}

}  // namespace

int main(int argc, char* argv[])
{
    identifyApplication();
    // A command that paints text needs a QGuiApplication. It shows nothing, so it always
    // takes the offscreen platform: it draws the same with no display at all.
    if (argc > 1 && cli::ApplicationFor(argv[1]) == cli::Application::Gui) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qtsOwnHandler = qInstallMessageHandler(&withoutTheRuntimeFolderNote);
        QGuiApplication app(argc, argv);
        return runTheCommand(argc, argv);
    }
    // Any other argument asks for the command line, which needs no display.
    if (argc > 1) {
        QCoreApplication app(argc, argv);
        return runTheCommand(argc, argv);
    }
    if (noDisplayNamed()) {
        refuseTheWindow("no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset)");
        return cli::Misused;
    }

    std::optional<DisplayWatch> watch(std::in_place);
    QApplication app(argc, argv);
    numbersWithoutTheLocale();
    watch.reset();
    // The form owns everything; it outlives the event loop and goes before the application.
    MainForm form;
    form.rememberBetweenRuns();
    toolkit::CloseOnSignals closeOnSignals(&form);
    form.show();
    if (form.ending())
        return 0;
    return app.exec();
}
