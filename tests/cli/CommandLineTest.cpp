// The real executable from outside, as a shell runs it: help, version, misuse, standard
// input, and no display needed for any of it.

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

namespace {

struct Outcome {
    int status;
    QString out;
    QString err;
};

// Runs tavorin with no display at all: a mode that wanted one would fail to start.
Outcome tavorin(const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.insert("QT_QPA_PLATFORM", "xcb");
    process.setProcessEnvironment(env);
    process.start(TAVORIN_EXECUTABLE, arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000))
        return {-1, {}, "did not finish"};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void helpListsEveryCommandWithAnExample()
    {
        const Outcome o = tavorin({"--help"});
        QCOMPARE(o.status, 0);
        QCOMPARE(o.err, QString());
        for (const char* example : {"tavorin cm 20", "tavorin cm --csv < ", "tavorin table --from ",
                                    "tavorin transits --from ", "tavorin events --from "})
            QVERIFY2(o.out.contains(example), example);
    }

    void commandHelpNamesItsOptions_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("options");
        QTest::newRow("cm") << "cm" << QStringList{"--csv", "--json", "--utc"};
        QTest::newRow("table") << "table" << QStringList{"--from", "--to", "--step", "--utc"};
        QTest::newRow("transits") << "transits" << QStringList{"--from", "--to", "--grs", "--json"};
        QTest::newRow("events") << "events" << QStringList{"--from", "--to", "--moon", "--csv"};
    }

    void commandHelpNamesItsOptions()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, options);
        const Outcome o = tavorin({command, "--help"});
        QCOMPARE(o.status, 0);
        for (const QString& option : options)
            QVERIFY2(o.out.contains(option), qPrintable(option));
    }

    void versionIsTheProjects()
    {
        const Outcome o = tavorin({"--version"});
        QCOMPARE(o.status, 0);
        QCOMPARE(o.out, QString("Tavorin " TAVORIN_VERSION "\n"));
    }

    // One line on standard error naming what is wrong, status 2, nothing on standard output.
    void misuseIsRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("named");  // what the message must name
        const QStringList week{"--from", "2026-12-22", "--to", "2026-12-29"};
        QTest::newRow("unknown option")
            << QStringList{"--frobnicate"} << QByteArray() << "frobnicate";
        QTest::newRow("an option of the window toolkit")
            << QStringList{"-platform", "xcb"} << QByteArray() << "platform";
        QTest::newRow("unknown command") << QStringList{"moons"} << QByteArray() << "moons";
        QTest::newRow("unknown option of a command")
            << QStringList{"cm", "--step", "1h"} << QByteArray() << "step";
        QTest::newRow("unreadable time")
            << QStringList{"cm", "2026-12-22T25:00"} << QByteArray() << "2026-12-22T25:00";
        QTest::newRow("day beyond the month")
            << QStringList{"cm", "2026-02-29"} << QByteArray() << "2026-02-29";
        QTest::newRow("unreadable line of input")
            << QStringList{"cm", "-"} << QByteArray("2026-12-22T21:30\n\nyesterday\n") << "line 3";
        QTest::newRow("year above 8500")
            << QStringList{"cm", "8501-01-01"} << QByteArray() << "8501-01-01";
        QTest::newRow("above 8500 in JST only") << QStringList{"cm", "8500-12-31T20:00-05:00"}
                                                << QByteArray() << "8500-12-31T20:00-05:00";
        QTest::newRow("year before 1")
            << QStringList{"cm", "0000-12-31"} << QByteArray() << "0000-12-31";
        QTest::newRow("range ending before it starts")
            << QStringList{"table",  "--from", "2026-12-22", "--to", "2026-12-21T23:59",
                           "--step", "1h"}
            << QByteArray() << "--to";
        QTest::newRow("zero step")
            << QStringList{"table"} + week + QStringList{"--step", "0m"} << QByteArray() << "0m";
        QTest::newRow("negative step")
            << QStringList{"table"} + week + QStringList{"--step", "-10m"} << QByteArray()
            << "-10m";
        QTest::newRow("unreadable step")
            << QStringList{"table"} + week + QStringList{"--step", "10"} << QByteArray() << "10";
        QTest::newRow("too many steps")
            << QStringList{"table", "--from", "2000-01-01", "--to", "2030-01-01", "--step", "1m"}
            << QByteArray() << "10000000";
        QTest::newRow("missing step") << QStringList{"table"} + week << QByteArray() << "--step";
        QTest::newRow("unreadable grs")
            << QStringList{"transits"} + week + QStringList{"--grs", "45.5"} << QByteArray()
            << "45.5";
        QTest::newRow("grs time beyond the limit")
            << QStringList{"transits"} + week + QStringList{"--grs", "45@9000-01-01"}
            << QByteArray() << "9000-01-01";
        QTest::newRow("two formats")
            << QStringList{"cm", "--csv", "--json", "2026-12-22"} << QByteArray() << "--json";
        QTest::newRow("events: unreadable time")
            << QStringList{"events", "--from", "tonight", "--to", "2026-12-23"} << QByteArray()
            << "tonight";
        QTest::newRow("events: no --to")
            << QStringList{"events", "--from", "2026-12-22"} << QByteArray() << "--to";
        QTest::newRow("events: range ending before it starts")
            << QStringList{"events", "--from", "2026-12-23", "--to", "2026-12-22"} << QByteArray()
            << "--to";
        QTest::newRow("events: moon 5")
            << QStringList{"events"} + week + QStringList{"--moon", "1,5"} << QByteArray() << "'5'";
        QTest::newRow("events: moon 0")
            << QStringList{"events"} + week + QStringList{"--moon", "0"} << QByteArray() << "'0'";
        QTest::newRow("events: before 1800 in JST")
            << QStringList{"events", "--from", "1799-12-31T23:59", "--to", "1800-01-02"}
            << QByteArray() << "1799";
        QTest::newRow("events: after 2200")
            << QStringList{"events", "--from", "2200-12-31", "--to", "2201-01-01T00:00+09:00"}
            << QByteArray() << "2201";
        QTest::newRow("events: over a century")
            << QStringList{"events", "--from", "1900-01-01", "--to", "2000-01-03"} << QByteArray()
            << "100 years";
    }

    void misuseIsRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(QString, named);
        const Outcome o = tavorin(arguments, input);
        QCOMPARE(o.status, 2);
        QCOMPARE(o.out, QString());
        QVERIFY2(o.err.endsWith(u'\n') && o.err.count(u'\n') == 1, qPrintable(o.err));
        QVERIFY2(o.err.startsWith("tavorin: ") && o.err.contains(named), qPrintable(o.err));
    }

    // A list of image time stamps goes straight through, with "-" or by a pipe alone.
    void timesFromStandardInput_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("dash") << QStringList{"cm", "--csv", "-"};
        QTest::newRow("a pipe and no TIME") << QStringList{"cm", "--csv"};
        QTest::newRow("dash among times") << QStringList{"cm", "--csv", "2026-12-22T21:00", "-"};
    }

    void timesFromStandardInput()
    {
        QFETCH(QStringList, arguments);
        const Outcome o = tavorin(
            arguments, "2026-12-22T21:30:05\r\n\n  2026-12-22 21:31:10  \n2026-12-22T12:32:00Z");
        QCOMPARE(o.status, 0);
        QStringList stamps;
        for (const QString& line : o.out.split(u'\n', Qt::SkipEmptyParts).mid(1))
            stamps << line.section(u',', 0, 0);
        QStringList expected{"2026-12-22T21:30:05+09:00", "2026-12-22T21:31:10+09:00",
                             "2026-12-22T21:32:00+09:00"};
        if (arguments.size() == 4)
            expected.prepend("2026-12-22T21:00:00+09:00");
        QCOMPARE(stamps, expected);
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
