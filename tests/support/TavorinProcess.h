#pragma once
// The real executable run as a shell runs it, with no display at all: a mode that wanted one
// would fail to start. The test defines TAVORIN_EXECUTABLE, the program's path.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

struct Outcome {
    int status;
    QString out;
    QString err;
};

// The environment a run gets: its settings are those of configHome when given, else the tests'
// own empty folder; it speaks English (LANG=C) on any machine; then each NAME=VALUE of changes
// is set, and each NAME alone unset.
inline QProcessEnvironment tavorinEnvironment(const QString& configHome = {},
                                              const QStringList& changes = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!configHome.isEmpty())
        env.insert("XDG_CONFIG_HOME", configHome);
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.remove("LC_ALL");
    env.remove("LC_MESSAGES");
    env.insert("LANG", "C");
    for (const QString& change : changes) {
        if (change.contains(u'='))
            env.insert(change.section(u'=', 0, 0), change.section(u'=', 1));
        else
            env.remove(change);
    }
    return env;
}

// The program run in that environment; its standard output goes to outputFile when one is
// named (/dev/full), and is then empty in the outcome.
// The settings file of home, as a run given home.path() reads it, holding exactly contents,
// as a damaged file would.
inline bool writeSettingsFile(const QTemporaryDir& home, const QByteArray& contents)
{
    QFile stored(home.filePath("Tavorin/Tavorin.conf"));
    return QDir(home.path()).mkpath("Tavorin") && stored.open(QIODevice::WriteOnly) &&
           stored.write(contents) == contents.size();
}

inline Outcome tavorin(const QStringList& arguments, const QByteArray& input = {},
                       const QString& configHome = {}, const QStringList& changes = {},
                       const QString& outputFile = {})
{
    QProcess process;
    process.setProcessEnvironment(tavorinEnvironment(configHome, changes));
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(TAVORIN_EXECUTABLE, arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000))
        return {-1, {}, "did not finish"};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// A bash script run in that environment and in folder when one is given, with the program's
// path as $0: for what only a shell can give it (a pipeline, a name that is no UTF-8).
inline Outcome tavorinInShell(const QString& script, const QString& folder = {})
{
    QProcess shell;
    shell.setProcessEnvironment(tavorinEnvironment());
    shell.setWorkingDirectory(folder);
    shell.start("bash", {"-c", script, TAVORIN_EXECUTABLE});
    if (!shell.waitForFinished(60000))
        return {-1, {}, "did not finish"};
    return {shell.exitCode(), QString::fromUtf8(shell.readAllStandardOutput()),
            QString::fromUtf8(shell.readAllStandardError())};
}
