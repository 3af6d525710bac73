// The table of commands: every row answers --help with its usage first, is named in the
// overview and in the lists of names, and runs on the application it asks main() for.

#include "cli/CommandTable.h"
#include "tests/cli/CliRun.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>

class CommandTableTest : public QObject {
    Q_OBJECT

    static QStringList names()
    {
        QStringList names;
        for (const cli::Command& command : cli::Commands())
            names << command.name;
        return names;
    }

private slots:
    void everyRowAnswersHelpWithItsUsageFirst()
    {
        for (const cli::Command& command : cli::Commands()) {
            const CliRun r = runCli({command.name, "--help"});
            QVERIFY2(r.status == cli::Done && r.err.isEmpty(), command.name);
            const QString usage =
                "Usage: " + QCoreApplication::arguments().first() + " [options] " + command.name;
            const QString first = r.out.section(u'\n', 0, 0);
            QVERIFY2(first == usage || first.startsWith(usage + u' '), qPrintable(first));
        }
    }

    // The overview gives each row's usage, on a line of its own at the commands' indent, in
    // its group; the help's list of commands and a misuse's name them all in the table's order.
    void everyRowIsNamedInTheOverviewAndTheLists()
    {
        const QString help = runCli({"--help"}).out;
        qsizetype last = 0;
        for (const cli::Group group :
             {cli::Group::Figures, cli::Group::Settings, cli::Group::Others}) {
            for (const cli::Command& command : cli::Commands()) {
                if (command.group != group)
                    continue;
                const QString usage = QString::fromUtf8(command.usage).section(u'\n', 0, 0);
                const qsizetype at = help.indexOf("\n  " + usage + "\n");
                QVERIFY2(at > last, command.name);
                last = at;
            }
        }
        QVERIFY2(help.simplified().contains("command One of " + names().join(", ") +
                                            "; none opens the window."),
                 qPrintable(help));
        const CliRun unknown = runCli({"moons"});
        QCOMPARE(unknown.status, cli::Misused);
        QVERIFY2(unknown.err.contains("(the commands are " + names().join(", ") + ";"),
                 qPrintable(unknown.err));
    }

    // main() makes the application a row asks for; in-process, a row that paints runs where a
    // QGuiApplication stands, as this test's does.
    void everyRowRunsOnTheApplicationItAsksFor()
    {
        QVERIFY(qobject_cast<QGuiApplication*>(QCoreApplication::instance()));
        for (const cli::Command& command : cli::Commands())
            QCOMPARE(cli::ApplicationFor(command.name), command.application);
        QCOMPARE(cli::ApplicationFor("moons"), cli::Application::Core);
        QCOMPARE(cli::ApplicationFor("chart"), cli::Application::Gui);
        const CliRun chart = runCli({"chart", "--month", "2027-02", "--csv"});
        QCOMPARE(chart.status, cli::Done);
        QCOMPARE(chart.outLines().first(), "jst,ut,moon,x,y,hidden");
    }
};

QTEST_MAIN(CommandTableTest)
#include "CommandTableTest.moc"
