// `tavorin grs clear` run by a person at a terminal: it asks before the stored measurement
// goes, in the reader's language, and keeps it unless told yes; --yes and a script's pipe
// clear at once. The real executable on a pseudo-terminal, as a shell would run it.

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString Stored = "45.5@2026-12-01T21:00:00+09:00,1.5";

// tavorin ARGUMENTS through a pipe, in the settings of home, in English.
QString piped(const QStringList& arguments, const QString& home)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", home);
    env.remove("LC_ALL");
    env.remove("LC_MESSAGES");
    env.insert("LANG", "C");
    process.setProcessEnvironment(env);
    process.start(TAVORIN_EXECUTABLE, arguments);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

struct Session {
    int status = -1;
    QString shown;  // all the terminal showed, the answer's echo among it
};

// Reads the terminal into shown until it ends with until (or, given none, until the program
// closes it); false when that does not come within a minute.
bool readUntil(int terminal, QByteArray& shown, const QByteArray& until)
{
    for (int waited = 0; waited < 600; ++waited) {
        if (!until.isEmpty() && shown.endsWith(until))
            return true;
        pollfd ready{terminal, POLLIN, 0};
        if (poll(&ready, 1, 100) <= 0)
            continue;
        char buffer[4096];
        const ssize_t got = read(terminal, buffer, sizeof buffer);
        if (got <= 0)
            return until.isEmpty();  // the program has closed the terminal
        shown.append(buffer, got);
    }
    return false;
}

// tavorin grs clear EXTRA on a terminal of its own with the locale lang: once the terminal
// shows "[y/N] " (when a question is expected), answer is typed.
Session onTerminal(const QString& home, const char* lang, const QStringList& extra,
                   const QByteArray& answer)
{
    const QByteArray homeBytes = home.toUtf8();
    std::vector<QByteArray> words{TAVORIN_EXECUTABLE, "grs", "clear"};
    for (const QString& word : extra)
        words.push_back(word.toUtf8());
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    int terminal = -1;
    const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (child == 0) {
        setenv("XDG_CONFIG_HOME", homeBytes.constData(), 1);
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        setenv("LANG", lang, 1);
        unsetenv("DISPLAY");
        execv(argv[0], argv.data());
        _exit(127);
    }
    Session session;
    if (child < 0)
        return session;
    QByteArray shown;
    if (!answer.isNull() && readUntil(terminal, shown, "[y/N] "))
        (void)!write(terminal, answer.constData(), std::size_t(answer.size()));
    readUntil(terminal, shown, {});
    close(terminal);
    int status = 0;
    waitpid(child, &status, 0);
    session.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    session.shown = QString::fromUtf8(shown);
    return session;
}

}  // namespace

class GrsClearQuestionTest : public QObject {
    Q_OBJECT
private slots:
    void askedAtATerminal_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<QByteArray>("answer");  // null: no question is to be asked
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("cleared");
        const QString english = "Clear the stored measurement " + Stored + "? [y/N] ";
        const QString japanese = "保存した実測値 " + Stored + " を消去しますか？ [y/N] ";
        QTest::newRow("no") << "C" << QStringList{} << QByteArray("n\n") << english << false;
        QTest::newRow("Enter alone is no")
            << "C" << QStringList{} << QByteArray("\n") << english << false;
        QTest::newRow("the end of input is no")
            << "C" << QStringList{} << QByteArray("\x04") << english << false;
        QTest::newRow("something else is no")
            << "C" << QStringList{} << QByteArray("sure\n") << english << false;
        QTest::newRow("y") << "C" << QStringList{} << QByteArray("y\n") << english << true;
        QTest::newRow("YES") << "C" << QStringList{} << QByteArray(" YES\n") << english << true;
        QTest::newRow("in Japanese, はい")
            << "ja_JP.UTF-8" << QStringList{} << QByteArray("はい\n") << japanese << true;
        QTest::newRow("in Japanese, いいえ")
            << "ja_JP.UTF-8" << QStringList{} << QByteArray("いいえ\n") << japanese << false;
        QTest::newRow("--yes asks nothing")
            << "C" << QStringList{"--yes"} << QByteArray() << QString() << true;
        QTest::newRow("-y asks nothing")
            << "ja_JP.UTF-8" << QStringList{"-y"} << QByteArray() << QString() << true;
    }

    void askedAtATerminal()
    {
        QFETCH(QString, lang);
        QFETCH(QStringList, extra);
        QFETCH(QByteArray, answer);
        QFETCH(QString, question);
        QFETCH(bool, cleared);
        QTemporaryDir home;
        QVERIFY(piped({"grs", "set", Stored}, home.path()).startsWith("saved "));

        const Session session = onTerminal(home.path(), lang.toUtf8().constData(), extra, answer);
        QCOMPARE(session.status, 0);
        QCOMPARE(session.shown.contains("[y/N]"), !question.isEmpty());
        if (!question.isEmpty())
            QVERIFY2(session.shown.startsWith(question), qPrintable(session.shown));
        QCOMPARE(piped({"grs"}, home.path()), cleared ? "built-in prediction\n" : Stored + "\n");
    }

    // Nothing stored, nothing to lose: no question.
    void nothingStoredAsksNothing()
    {
        QTemporaryDir home;
        const Session session = onTerminal(home.path(), "C", {}, {});
        QCOMPARE(session.status, 0);
        QVERIFY2(session.shown.startsWith("cleared: "), qPrintable(session.shown));
    }

    // A script's standard input is no terminal: it clears as it always has.
    void aPipeClearsWithoutAQuestion()
    {
        QTemporaryDir home;
        QVERIFY(piped({"grs", "set", Stored}, home.path()).startsWith("saved "));
        QCOMPARE(piped({"grs", "clear"}, home.path()),
                 "cleared: the built-in prediction is used\n");
        QCOMPARE(piped({"grs"}, home.path()), "built-in prediction\n");
    }
};

QTEST_GUILESS_MAIN(GrsClearQuestionTest)
#include "GrsClearQuestionTest.moc"
