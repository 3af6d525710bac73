// The real executable from outside, as a shell runs it: help, version, misuse, standard
// input, and no display needed for any of it.

#include "observer/Site.h"
#include "observing/Instants.h"
#include "observing/NightRows.h"
#include "tests/support/TavorinProcess.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void helpListsEveryCommandWithAnExample()
    {
        const Outcome o = tavorin({"--help"});
        QCOMPARE(o.status, 0);
        QCOMPARE(o.err, QString());
        for (const char* example :
             {"tavorin cm 20", "tavorin cm --csv < ", "tavorin table --from ",
              "tavorin transits --from ", "tavorin events --from ", "tavorin grs set ",
              "tavorin site set ", "tavorin night ", "tavorin mutual --from "})
            QVERIFY2(o.out.contains(example), example);
    }

    // The help and a misuse name the same commands, every one of them a command with a help
    // of its own.
    void everyCommandListedIsOne()
    {
        const QStringList commands{"cm",    "table",      "transits", "events", "mutual",
                                   "night", "plan",       "grs",      "site",   "capture",
                                   "chart", "lightcurve", "measure",  "log"};
        const QString help = tavorin({"--help"}).out.simplified();
        const QString misuse = tavorin({"moons"}).err;
        QVERIFY2(
            help.contains("command One of " + commands.join(", ") + "; none opens the window."),
            qPrintable(help));
        QVERIFY2(misuse.contains("(the commands are " + commands.join(", ") + ";"),
                 qPrintable(misuse));
        for (const QString& command : commands) {
            const Outcome o = tavorin({command, "--help"});
            QVERIFY2(o.status == 0 && o.out.startsWith("Usage: "), qPrintable(command));
        }
    }

    void commandHelpNamesItsOptions_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("options");
        QTest::newRow("cm") << "cm" << QStringList{"--csv", "--json", "--utc"};
        QTest::newRow("table") << "table" << QStringList{"--from", "--to", "--step", "--utc"};
        QTest::newRow("transits") << "transits" << QStringList{"--from", "--to", "--grs", "--json"};
        QTest::newRow("events") << "events" << QStringList{"--from", "--to", "--moon", "--csv"};
        QTest::newRow("grs") << "grs" << QStringList{"set", "clear", "LONGITUDE@TIME"};
        QTest::newRow("mutual") << "mutual" << QStringList{"--from",
                                                           "--to",
                                                           "--site",
                                                           "--visible",
                                                           "--min-altitude",
                                                           "--sun-below",
                                                           "--csv",
                                                           "two decimals",
                                                           "whole percent",
                                                           "17 December 2026",
                                                           "uncertain by minutes"};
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
        QTest::newRow("grs set without a value")
            << QStringList{"grs", "set"} << QByteArray() << "LONGITUDE@TIME";
        QTest::newRow("grs set longitude past 360")
            << QStringList{"grs", "set", "360.5@2026-12-01"} << QByteArray() << "360.5";
        QTest::newRow("grs set unreadable instant")
            << QStringList{"grs", "set", "45@2026-02-30"} << QByteArray() << "2026-02-30";
        QTest::newRow("grs set drift beyond 360")
            << QStringList{"grs", "set", "45@2026-12-01,-400"} << QByteArray() << "-400";
        // A negative number is a value: named whole, minus and all, by what reads it.
        QTest::newRow("grs set a negative longitude")
            << QStringList{"grs", "set", "-1@2026-12-01"} << QByteArray() << "-1 degrees";
        QTest::newRow("a negative time") << QStringList{"cm", "-5"} << QByteArray() << "'-5'";
        QTest::newRow("a true unknown option beside a negative value")
            << QStringList{"site", "set", "-33.87,151.21", "--bogus"} << QByteArray()
            << "Unknown option 'bogus'.";
        QTest::newRow("site set a latitude below -90")
            << QStringList{"site", "set", "-91,151.21"} << QByteArray() << "-91";
        QByteArray longLine(1001, ' ');
        QTest::newRow("a line of input longer than 1000 bytes")
            << QStringList{"cm", "-"} << "2026-12-22T21:30\n" + longLine + "\n"
            << "line 2 of standard input is longer than 1000 bytes";
        QTest::newRow("a long last line without its end")
            << QStringList{"cm", "--csv"} << longLine + "2026-12-22T21:30"
            << "line 1 of standard input is longer than 1000 bytes";
        QTest::newRow("grs unknown action") << QStringList{"grs", "show"} << QByteArray() << "show";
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
        QTest::newRow("events: past the last night's morning")
            << QStringList{"events", "--from", "2200-12-31", "--to", "2201-01-01T12:00:01+09:00"}
            << QByteArray() << "2201-01-01T12:00:01";
        QTest::newRow("events: over a century")
            << QStringList{"events", "--from", "1900-01-01", "--to", "2000-01-03"} << QByteArray()
            << "100 years";
        // mutual takes the range, site and limits as events does, and no --moon.
        const QStringList mutual{"mutual", "--from", "2027-01-01", "--to", "2027-01-08"};
        QTest::newRow("mutual: no --from")
            << QStringList{"mutual", "--to", "2027-01-08"} << QByteArray() << "--from";
        QTest::newRow("mutual: unreadable time")
            << QStringList{"mutual", "--from", "2027-01-01", "--to", "next week"} << QByteArray()
            << "--to";
        QTest::newRow("mutual: range ending before it starts")
            << QStringList{"mutual", "--from", "2027-01-08", "--to", "2027-01-01"} << QByteArray()
            << "before it starts";
        QTest::newRow("mutual: past the last night's morning")
            << QStringList{"mutual", "--from", "2200-12-31", "--to", "2201-01-02"} << QByteArray()
            << "2201-01-01T12:00 JST";
        QTest::newRow("mutual: over a century")
            << QStringList{"mutual", "--from", "1900-01-01", "--to", "2000-01-03"} << QByteArray()
            << "100 years";
        QTest::newRow("mutual --site unreadable")
            << mutual + QStringList{"--site", "35.7"} << QByteArray() << "--site";
        QTest::newRow("mutual --min-altitude past the zenith")
            << mutual + QStringList{"--min-altitude", "95"} << QByteArray() << "--min-altitude";
        QTest::newRow("mutual --moon")
            << mutual + QStringList{"--moon", "1"} << QByteArray() << "moon";
        QTest::newRow("mutual with an argument")
            << mutual + QStringList{"tonight"} << QByteArray() << "'tonight'";
        const QStringList night{"night", "2026-12-25"};
        QTest::newRow("site set latitude past 90")
            << QStringList{"site", "set", "90.5,139"} << QByteArray() << "90.5";
        QTest::newRow("site set longitude past 180")
            << QStringList{"site", "set", "35,-180.5"} << QByteArray() << "-180.5";
        QTest::newRow("site set one number")
            << QStringList{"site", "set", "35"} << QByteArray() << "LAT,LON";
        QTest::newRow("site set letters")
            << QStringList{"site", "set", "north,east"} << QByteArray() << "'north,east'";
        QTest::newRow("site without a value")
            << QStringList{"site", "set"} << QByteArray() << "LAT,LON";
        QTest::newRow("site unknown action")
            << QStringList{"site", "show"} << QByteArray() << "show";
        QTest::newRow("night --site past the pole")
            << night + QStringList{"--site", "-91,0"} << QByteArray() << "--site";
        QTest::newRow("night unreadable date")
            << QStringList{"night", "Christmas"} << QByteArray() << "'Christmas'";
        QTest::newRow("night two dates")
            << night + QStringList{"2026-12-26"} << QByteArray() << "'2026-12-26'";
        QTest::newRow("night after 2200")
            << QStringList{"night", "2201-01-01"} << QByteArray() << "2201";
        QTest::newRow("events --site unreadable")
            << QStringList{"events"} + week + QStringList{"--site", "Tokyo"} << QByteArray()
            << "'Tokyo'";
        QTest::newRow("events --min-altitude unreadable")
            << QStringList{"events"} + week + QStringList{"--min-altitude", "high"} << QByteArray()
            << "--min-altitude";
        QTest::newRow("events --sun-below past the nadir")
            << QStringList{"events"} + week + QStringList{"--sun-below", "91"} << QByteArray()
            << "--sun-below";
    }

    // The nights the events window lists, end to end: events takes the first day from 00:00
    // and the last night to its morning, listing there exactly the window's rows, and refuses
    // an instant any part of a second beyond either end, in any zone; night takes the same
    // nights and no other.
    void eventsSpanTheListedNights_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QDate>("night");  // whose window rows end the list; none if invalid
        QTest::newRow("the last night")
            << QStringList{"events", "--from", "2200-12-31T12:00", "--to", "2201-01-01T12:00"} << 0
            << QDate(2200, 12, 31);
        QTest::newRow("the last night in UT")
            << QStringList{"events", "--from", "2200-12-31T03:00Z", "--to", "2201-01-01T03:00Z"}
            << 0 << QDate(2200, 12, 31);
        QTest::newRow("the first day from midnight")
            << QStringList{"events", "--from", "1800-01-01T00:00", "--to", "1800-01-02T12:00"} << 0
            << QDate(1800, 1, 1);
        QTest::newRow("a second past the last morning")
            << QStringList{"events", "--from", "2200-12-31T12:00", "--to", "2201-01-01T12:00:01"}
            << 2 << QDate();
        QTest::newRow("half a second past it")
            << QStringList{"events", "--from", "2200-12-31T12:00", "--to", "2201-01-01T12:00:00.5"}
            << 2 << QDate();
        QTest::newRow("a second past it in UT")
            << QStringList{"events", "--from", "2200-12-31T12:00", "--to", "2201-01-01T03:00:01Z"}
            << 2 << QDate();
        QTest::newRow("a second before the first day")
            << QStringList{"events", "--from", "1799-12-31T23:59:59", "--to", "1800-01-01T12:00"}
            << 2 << QDate();
        QTest::newRow("night: the last") << QStringList{"night", "2200-12-31"} << 0 << QDate();
        QTest::newRow("night: the first") << QStringList{"night", "1800-01-01"} << 0 << QDate();
        QTest::newRow("night: before the first")
            << QStringList{"night", "1799-12-31"} << 2 << QDate();
        QTest::newRow("night: after the last")
            << QStringList{"night", "2201-01-01"} << 2 << QDate();
    }

    void eventsSpanTheListedNights()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QDate, night);
        const Outcome o = tavorin(arguments + QStringList{"--csv"});
        QCOMPARE(o.status, status);
        if (status != 0) {
            const QString said = arguments[0] == "events"
                                     ? "1800-01-01T00:00 JST .. 2201-01-01T12:00 JST"
                                     : "the nights of 1800-01-01 to 2200-12-31";
            QVERIFY2(o.err.contains(said), qPrintable(o.err));
            return;
        }
        QCOMPARE(o.err, QString());
        if (!night.isValid())
            return;
        const std::vector<observing::Row> rows = observing::RowsOf(
            {night.year(), night.month(), night.day()}, observer::DefaultSite().place);
        QVERIFY(!rows.empty());
        QStringList want;
        for (const observing::Row& row : rows)
            want << QString::fromStdString(observing::JstStampOf(row.jdUt)) + ',' +
                        QString::number(row.moon) + ',' + phenomena::CodeOf(row.kind);
        // The listed rows from the night's noon on: jst, ut, moon, event.
        const QString noon = night.toString(Qt::ISODate) + "T12:00:00+09:00";
        QStringList listed;
        for (const QString& line : o.out.split(u'\n', Qt::SkipEmptyParts).mid(1)) {
            const QStringList fields = line.split(u',');
            if (fields[0] >= noon)
                listed << fields[0] + ',' + fields[2] + ',' + fields[3];
        }
        QCOMPARE(listed, want);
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

    // Set, read and cleared from the command line; cm, table and transits take the stored
    // value when given none, say so above their table and nowhere in CSV or JSON, and print
    // what --grs prints with the same value.
    void grsIsSetReadAndCleared()
    {
        QTemporaryDir home;
        const QString file = home.filePath("Tavorin/Tavorin.conf");
        const std::vector<QStringList> commands{
            {"transits", "--from", "2026-12-22", "--to", "2026-12-29"},
            {"cm", "2026-12-26T01:00", "1950-06-30T12:00:00.5"},
            {"table", "--from", "2026-12-22", "--to", "2026-12-29", "--step", "7h"},
        };
        const auto run = [&](const QStringList& arguments) {
            return tavorin(arguments, {}, home.path());
        };
        QCOMPARE(run({"grs"}).out, "built-in prediction\n");
        QStringList builtIn;
        for (const QStringList& command : commands)
            builtIn << run(command).out;

        const Outcome set = run({"grs", "set", "45.5@2026-12-01 21:00,1.5"});
        QCOMPARE(set.status, 0);
        QCOMPARE(set.err, QString());
        const QString value = "45.5@2026-12-01T21:00:00+09:00,1.5";
        QCOMPARE(set.out, "saved " + value + " in " + file + "\n");
        QFile stored(file);
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QCOMPARE(stored.readAll(), "[General]\nMeasuredGrs=\"" + value.toUtf8() + "\"\n");
        QCOMPARE(run({"grs"}).out, value + "\n");

        for (std::size_t i = 0; i < commands.size(); ++i) {
            const QStringList& command = commands[i];
            const QStringList table = run(command).out.split(u'\n');
            QCOMPARE(table.first(),
                     "GRS longitude: the stored measurement " + value + " (tavorin grs)");
            const QString given = tavorin(command + QStringList{"--grs", value}).out;
            QCOMPARE(table.mid(1).join(u'\n'), given);
            QVERIFY(given != builtIn[qsizetype(i)]);
            for (const char* format : {"--csv", "--json"})
                QCOMPARE(run(command + QStringList{format}).out,
                         tavorin(command + QStringList{format, "--grs", value}).out);
        }
        // The figures say where their longitude comes from.
        QVERIFY(run({"cm", "--csv", "2026-12-26T01:00"}).out.endsWith(",46.7,measured\n"));
        QVERIFY(builtIn[1].contains("113.0   predicted\n"));

        // A pipe is no terminal: cleared without a question.
        const Outcome cleared = run({"grs", "clear"});
        QCOMPARE(cleared.status, 0);
        QCOMPARE(cleared.err, QString());
        QCOMPARE(run({"grs"}).out, "built-in prediction\n");
        for (std::size_t i = 0; i < commands.size(); ++i)
            QCOMPARE(run(commands[i]).out, builtIn[qsizetype(i)]);
    }

    // A settings folder that cannot be made: status 1, nothing on standard output, one line
    // on standard error naming the file and what stood in the way. Tests run as root, whom
    // no permission stops, so the way is blocked by a file where a folder must be.
    void failedSaveIsReported_data()
    {
        QTest::addColumn<QString>("configHome");  // under a folder holding one file, "file"
        QTest::addColumn<QString>("blocking");    // the path the message must name
        QTest::newRow("XDG_CONFIG_HOME is a file") << "file"
                                                   << "file";
        QTest::newRow("a file above XDG_CONFIG_HOME") << "file/config/deeper"
                                                      << "file";
        QTest::newRow("the program's folder is a file") << "."
                                                        << "Tavorin";
    }

    void failedSaveIsReported()
    {
        QFETCH(QString, configHome);
        QFETCH(QString, blocking);
        QTemporaryDir root;
        for (const char* name : {"file", "Tavorin"}) {
            QFile f(root.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const QString home = QDir::cleanPath(root.filePath(configHome));
        const Outcome o = tavorin({"grs", "set", "45.5@2026-12-01"}, {}, home);
        QCOMPARE(o.status, 1);
        QCOMPARE(o.out, QString());
        QVERIFY2(o.err.count(u'\n') == 1 && o.err.endsWith(u'\n'), qPrintable(o.err));
        const QString expected = "tavorin: grs: could not save the GRS longitude in " + home +
                                 "/Tavorin/Tavorin.conf: " + root.filePath(blocking) + " is a file";
        QVERIFY2(o.err.startsWith(expected), qPrintable(o.err));
        // Nothing was stored, and nothing is read back.
        QCOMPARE(tavorin({"grs"}, {}, home).out, "built-in prediction\n");
    }

    // Without a display the window is refused in one line that names what works without
    // one, status 2, never Qt's abort: whether the display is missing from the environment
    // or named and unreachable. Another platform that needs none still opens.
    void noDisplayIsOneLine_data()
    {
        QTest::addColumn<QStringList>("changes");
        QTest::newRow("xcb, no DISPLAY") << QStringList{};
        QTest::newRow("no platform named") << QStringList{"QT_QPA_PLATFORM"};
        QTest::newRow("wayland then xcb") << QStringList{"QT_QPA_PLATFORM=wayland;xcb"};
        QTest::newRow("an X server that is not there") << QStringList{"DISPLAY=:987"};
    }

    void noDisplayIsOneLine()
    {
        QFETCH(QStringList, changes);
        const Outcome o = tavorin({}, {}, {}, changes);
        QCOMPARE(o.status, 2);
        QCOMPARE(o.out, QString());
        QVERIFY2(o.err.count(u'\n') == 1 && o.err.endsWith(u'\n'), qPrintable(o.err));
        for (const char* named : {"tavorin: no display", "tavorin cm ", "tavorin --help"})
            QVERIFY2(o.err.contains(named), qPrintable(o.err));
    }

    void aPlatformWithoutADisplayOpensTheWindow()
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(env);
        process.start(TAVORIN_EXECUTABLE, QStringList{});
        QVERIFY(process.waitForStarted());
        // A refusal ends it at once; the window waits for its events until it is told to go.
        QVERIFY2(!process.waitForFinished(2000), process.readAllStandardError().constData());
        process.terminate();
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.readAllStandardError(), QByteArray());
    }

    // A stored text that is no measurement is ignored with one line on standard error:
    // the figures are the built-in ones, and a new value replaces the damaged file.
    void damagedSettingIsIgnored_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("longitude out of range")
            << QByteArray("[General]\nMeasuredGrs=361@2026-12-01\n");
        QTest::newRow("unreadable instant") << QByteArray("[General]\nMeasuredGrs=45@yesterday\n");
        QTest::newRow("drift out of range")
            << QByteArray("[General]\nMeasuredGrs=\"45@2026-12-01,999\"\n");
        QTest::newRow("not text") << QByteArray("[General]\nMeasuredGrs=@Rect(1 2 3 4)\n");
        QByteArray noise;
        for (int i = 0; i < 2000; ++i)
            noise.append(char((i * 7919 + 13) % 256));
        QTest::newRow("noise with a value") << noise + "\nMeasuredGrs=1000@2026-12-01\n" + noise;
    }

    void damagedSettingIsIgnored()
    {
        QFETCH(QByteArray, file);
        QTemporaryDir home;
        QVERIFY(writeSettingsFile(home, file));
        const QStringList week{"--from", "2026-12-22", "--to", "2026-12-29", "--csv"};

        const Outcome shown = tavorin({"grs"}, {}, home.path());
        QCOMPARE(shown.status, 0);
        QCOMPARE(shown.out, "built-in prediction\n");
        QVERIFY2(shown.err.startsWith("tavorin: ") && shown.err.count(u'\n') == 1,
                 qPrintable(shown.err));
        const Outcome transits = tavorin(QStringList{"transits"} + week, {}, home.path());
        QCOMPARE(transits.out, tavorin(QStringList{"transits"} + week).out);
        QCOMPARE(transits.err, shown.err);

        QCOMPARE(tavorin({"grs", "set", "45@2026-12-01"}, {}, home.path()).status, 0);
        const Outcome after = tavorin({"grs"}, {}, home.path());
        QCOMPARE(after.out, "45@2026-12-01T00:00:00+09:00,0\n");
        QCOMPARE(after.err, QString());
    }

    // A settings file that can be read only in part, or a folder in its place, gives none of
    // its values to any command: each says so in one line, the same for all, in the reader's
    // language, and answers as it does with nothing stored. A value stored then replaces
    // the damaged file; the folder is named as what is in the way.
    void unreadableSettingsGiveNoValue_data()
    {
        QTest::addColumn<QByteArray>("file");  // null: a folder stands in the file's place
        QTest::addColumn<QString>("english");  // what the line says after the file's path
        QTest::addColumn<QString>("japanese");
        const QByteArray values("[General]\nMeasuredGrs=\"45.5@2026-12-01T21:00:00+09:00,1.5\"\n"
                                "Site=\"34.69,135.5,大阪\"\n");
        const QString part = " can be read only in part as settings, so none of its values is used";
        const QString partJa = " は設定として一部しか読めないため、その値はどれも使いません";
        QTest::newRow("a group without its end after the values") << values + "[Window\n"
                                                                  << part << partJa;
        QTest::newRow("a group without its end before them")
            << "[Window\n" + values << part << partJa;
        QTest::newRow("binary noise after them") << values + "[\xff\xfe\x01\x80" << part << partJa;
        // Qt decodes a serialised variant as it parses the file, whatever key is asked for, and
        // one written by hand can ask for gigabytes: such a file is not parsed at all.
        QTest::newRow("a serialised variant") << values + "Shadows=@Variant(\\0\\0\\0G\\x1\\x1)\n"
                                              << part << partJa;
        QTest::newRow("a serialised variant spelled with escapes")
            << values + "Shadows=true,\"\\x40V\\141riant(\\0\\0\\0G)\"\n"
            << part << partJa;
        QTest::newRow("a file far larger than any the program writes")
            << values + "; " + QByteArray(70000, 'x') + "\n"
            << part << partJa;
        QTest::newRow("a folder in its place")
            << QByteArray() << " is a folder, where the settings file has to be"
            << " は設定ファイルであるべきところがフォルダーになっています";
    }

    void unreadableSettingsGiveNoValue()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, english);
        QFETCH(QString, japanese);
        QTemporaryDir home;
        const QString path = home.filePath("Tavorin/Tavorin.conf");
        QVERIFY(file.isNull() ? QDir().mkpath(path) : writeSettingsFile(home, file));
        QTemporaryDir captures;
        const QString capture = captures.filePath("2026-12-22-1230_0.png");
        QVERIFY(QFile(capture).open(QIODevice::WriteOnly));

        const QString said = "tavorin: " + path + english;
        struct Reading {
            QStringList arguments;
            const char* consequence;
        };
        const char* const prediction = "; the built-in prediction is used\n";
        const char* const tokyo = "; the default site, 東京, 35.6895 N, 139.6917 E, is used\n";
        const Reading readings[] = {
            {{"grs"}, prediction},
            {{"cm", "2026-12-22T21:30"}, prediction},
            {{"table", "--from", "2026-12-22T21:00", "--to", "2026-12-22T22:00", "--step", "30m"},
             prediction},
            {{"transits", "--from", "2026-12-22", "--to", "2026-12-23"}, prediction},
            {{"capture", capture}, prediction},
            {{"site"}, tokyo},
            {{"events", "--from", "2026-12-22T18:00", "--to", "2026-12-23T06:00"}, tokyo},
            {{"mutual", "--from", "2027-01-01", "--to", "2027-01-08"}, tokyo},
            {{"night", "2026-12-25"}, tokyo},
            {{"chart", "--month", "2027-02", "--csv"}, tokyo},
        };
        for (const Reading& r : readings) {
            const QString command = r.arguments.first();
            const Outcome damaged = tavorin(r.arguments, {}, home.path());
            const Outcome none = tavorin(r.arguments);
            QVERIFY2(damaged.status == 0 && none.status == 0, qPrintable(command));
            QVERIFY2(damaged.out == none.out, qPrintable(command));
            QCOMPARE(damaged.err, said + r.consequence);
        }
        QCOMPARE(tavorin({"grs"}, {}, home.path(), {"LANG=ja_JP.UTF-8"}).err,
                 "tavorin: " + path + japanese + "。内蔵の予想値を使います\n");

        const Outcome stored = tavorin({"grs", "set", "45@2026-12-01"}, {}, home.path());
        if (file.isNull()) {
            QCOMPARE(stored.status, 1);
            QCOMPARE(stored.err, "tavorin: grs: could not save the GRS longitude in " + path +
                                     ": " + path + english + "\n");
        } else {
            QCOMPARE(stored.status, 0);
            const Outcome after = tavorin({"site"}, {}, home.path());
            QCOMPARE(after.err, QString());
            QVERIFY(after.out.endsWith("the default)\n"));
        }
    }

    // Programs storing at once leave one whole value of theirs; each that says it saved
    // read its own value back.
    void simultaneousWritesLeaveOneWholeValue()
    {
        QTemporaryDir home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", home.path());
        std::vector<std::unique_ptr<QProcess>> writers;
        QStringList values;
        for (int i = 0; i < 12; ++i) {
            values << QString::number(10 + i) + "@2026-12-01T00:00:00+09:00," + QString::number(i);
            auto& p = writers.emplace_back(std::make_unique<QProcess>());
            p->setProcessEnvironment(env);
            p->start(TAVORIN_EXECUTABLE, {"grs", "set", values.last()});
        }
        int saved = 0;
        for (auto& p : writers) {
            QVERIFY(p->waitForFinished(60000));
            const QString out = QString::fromUtf8(p->readAllStandardOutput());
            QVERIFY(p->exitCode() == 0 || p->exitCode() == 1);
            saved += p->exitCode() == 0 && out.startsWith("saved ");
        }
        QVERIFY(saved >= 1);
        const Outcome now = tavorin({"grs"}, {}, home.path());
        QCOMPARE(now.err, QString());
        QVERIFY2(values.contains(now.out.trimmed()), qPrintable(now.out));
    }

    // The site is set, read and cleared beside a stored GRS measurement, which it leaves
    // alone; events and night name it above their table and take it as --site gives it.
    void siteIsSetReadAndClearedBesideTheGrs()
    {
        QTemporaryDir home;
        const auto run = [&](const QStringList& arguments) {
            return tavorin(arguments, {}, home.path());
        };
        const QString tokyo = "35.6895,139.6917,東京 (東京, 35.6895 N, 139.6917 E, the default)\n";
        QCOMPARE(run({"site"}).out, tokyo);
        QVERIFY(!QFile::exists(home.filePath("Tavorin/Tavorin.conf")));
        QCOMPARE(run({"grs", "set", "45.5@2026-12-01"}).status, 0);

        const Outcome set = run({"site", "set", "３４．６９, 135.50 , 大阪 "});
        QCOMPARE(set.status, 0);
        QCOMPARE(set.err, QString());
        QCOMPARE(run({"site"}).out, "34.69,135.5,大阪 (大阪, 34.69 N, 135.5 E)\n");
        QCOMPARE(run({"grs"}).out, "45.5@2026-12-01T00:00:00+09:00,0\n");
        const QStringList night{"night", "2026-12-25"};
        const Outcome stored = run(night);
        QCOMPARE(stored.out.section(u'\n', 0, 0), "site: 大阪, 34.69 N, 135.5 E (tavorin site)");
        QCOMPARE(stored.out.section(u'\n', 1),
                 run(night + QStringList{"--site", "34.69,135.5"}).out.section(u'\n', 1));
        QCOMPARE(run(night + QStringList{"--csv"}).out,
                 tavorin(night + QStringList{"--csv", "--site", "34.69,135.5"}).out);

        const Outcome cleared = run({"site", "clear"});
        QCOMPARE(cleared.status, 0);
        QCOMPARE(run({"site"}).out, tokyo);
        QCOMPARE(run({"grs"}).out, "45.5@2026-12-01T00:00:00+09:00,0\n");
    }

    // A value that reads as a negative number is taken as one wherever it stands: set,
    // --site before or after the other arguments, and with "=" as without.
    void negativeNumbersAreValues()
    {
        QTemporaryDir home;
        const auto run = [&](const QStringList& arguments) {
            return tavorin(arguments, {}, home.path());
        };
        const Outcome set = run({"site", "set", "-33.87,151.21,Sydney"});
        QCOMPARE(set.status, 0);
        QCOMPARE(set.err, QString());
        QCOMPARE(run({"site"}).out, "-33.87,151.21,Sydney (Sydney, 33.87 S, 151.21 E)\n");
        QCOMPARE(run({"grs", "set", "45.5@2026-12-01T21:00,-1.5"}).status, 0);
        QCOMPARE(run({"grs"}).out, "45.5@2026-12-01T21:00:00+09:00,-1.5\n");

        const QStringList night{"night", "2026-12-25", "--csv"};
        const QString stored = run(night).out;
        QVERIFY(stored != tavorin(night).out);
        for (const QStringList& given :
             {QStringList{"--site", "-33.87,151.21"}, QStringList{"--site=-33.87,151.21"}})
            QCOMPARE(tavorin(night + given).out, stored);
        QCOMPARE(
            tavorin(QStringList{"night", "--site", "-33.87,151.21", "2026-12-25", "--csv"}).out,
            stored);
        const QStringList events{"events", "--from", "2026-12-25", "--to", "2026-12-27", "--csv"};
        QCOMPARE(tavorin(events + QStringList{"--site", "-33.87,151.21", "--sun-below", "-3",
                                              "--min-altitude", "-5"})
                     .out,
                 tavorin(events +
                         QStringList{"--site=-33.87,151.21", "--sun-below=-3", "--min-altitude=-5"})
                     .out);
    }

    // A stored text that is no site is ignored with one line on standard error, and the
    // default site is used.
    void damagedSiteIsIgnored_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("latitude out of range") << QByteArray("[General]\nSite=\"91,0\"\n");
        QTest::newRow("unquoted, one number") << QByteArray("[General]\nSite=35\n");
        QTest::newRow("a name with a tab") << QByteArray("[General]\nSite=\"35,139,a\\tb\"\n");
        QTest::newRow("not text") << QByteArray("[General]\nSite=@Rect(1 2 3 4)\n");
    }

    void damagedSiteIsIgnored()
    {
        QFETCH(QByteArray, file);
        QTemporaryDir home;
        QVERIFY(writeSettingsFile(home, file));
        const QStringList night{"night", "2026-12-25", "--csv"};
        const Outcome shown = tavorin(night, {}, home.path());
        QCOMPARE(shown.status, 0);
        QCOMPARE(shown.out, tavorin(night).out);
        QVERIFY2(shown.err.startsWith("tavorin: ") && shown.err.count(u'\n') == 1 &&
                     shown.err.contains("the default site, 東京"),
                 qPrintable(shown.err));
        QCOMPARE(tavorin({"site", "set", "43.06,141.35,札幌"}, {}, home.path()).status, 0);
        QCOMPARE(tavorin({"site"}, {}, home.path()).err, QString());
    }

    // A site and a GRS measurement stored by programs at the same moment both stay.
    void simultaneousWritesOfTheTwoSettingsKeepBoth()
    {
        QTemporaryDir home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", home.path());
        std::vector<std::unique_ptr<QProcess>> writers;
        for (int i = 0; i < 6; ++i) {
            for (const QStringList& arguments : {QStringList{"grs", "set", "45@2026-12-01"},
                                                 QStringList{"site", "set", "10,20"}}) {
                auto& p = writers.emplace_back(std::make_unique<QProcess>());
                p->setProcessEnvironment(env);
                p->start(TAVORIN_EXECUTABLE, arguments);
            }
        }
        for (auto& p : writers) {
            QVERIFY(p->waitForFinished(60000));
            QVERIFY(p->exitCode() == 0 || p->exitCode() == 1);
        }
        QCOMPARE(tavorin({"grs"}, {}, home.path()).out, "45@2026-12-01T00:00:00+09:00,0\n");
        QCOMPARE(tavorin({"site"}, {}, home.path()).out, "10,20 (10 N, 20 E)\n");
    }

    // A list of image time stamps goes straight through, with "-" or by a pipe alone.
    // An editor's byte order mark before the first line is passed over, and a line may be
    // 1000 bytes long, the mark aside.
    void timesFromStandardInput_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("before");  // ahead of the first time on its line
        const QByteArray mark("\xEF\xBB\xBF");
        QTest::newRow("dash") << QStringList{"cm", "--csv", "-"} << QByteArray();
        QTest::newRow("a pipe and no TIME") << QStringList{"cm", "--csv"} << QByteArray();
        QTest::newRow("dash among times")
            << QStringList{"cm", "--csv", "2026-12-22T21:00", "-"} << QByteArray();
        QTest::newRow("a byte order mark") << QStringList{"cm", "--csv", "-"} << mark;
        QTest::newRow("a marked line of 1000 bytes")
            << QStringList{"cm", "--csv"} << mark + QByteArray(1000 - 20, ' ');  // 20: the time, \r
    }

    void timesFromStandardInput()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, before);
        const Outcome o = tavorin(arguments, before + "2026-12-22T21:30:05\r\n\n  2026-12-22 "
                                                      "21:31:10  \n2026-12-22T12:32:00Z");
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

    // Endless input without a line's end is refused at the first line's limit, not held.
    void endlessInputIsRefusedAtOnce()
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LC_ALL", "C");
        process.setProcessEnvironment(env);
        process.setStandardInputFile("/dev/zero");
        process.start(TAVORIN_EXECUTABLE, {"cm", "-"});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 2);
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
        QCOMPARE(process.readAllStandardError(),
                 "tavorin: cm: line 1 of standard input is longer than 1000 bytes\n");
    }

    // The help, a command's help and what the commands say in the language the locale
    // names, by the first of LC_ALL, LC_MESSAGES and LANG that is set; the figures, their
    // columns and the CSV stay the same in both.
    void speaksTheLocalesLanguage_data()
    {
        QTest::addColumn<QStringList>("locale");
        QTest::addColumn<bool>("japanese");
        QTest::newRow("C") << QStringList{"LANG=C"} << false;
        QTest::newRow("LANG ja") << QStringList{"LANG=ja_JP.UTF-8"} << true;
        QTest::newRow("LC_MESSAGES ja") << QStringList{"LC_MESSAGES=ja_JP.UTF-8"} << true;
        QTest::newRow("LC_ALL C over LANG ja")
            << QStringList{"LC_ALL=C", "LANG=ja_JP.UTF-8"} << false;
    }

    void speaksTheLocalesLanguage()
    {
        QFETCH(QStringList, locale);
        QFETCH(bool, japanese);
        const Outcome help = tavorin({"--help"}, {}, {}, locale);
        QCOMPARE(help.status, 0);
        QCOMPARE(help.out.startsWith("使い方: "), japanese);
        QCOMPARE(help.out.contains("木星の中央経度"), japanese);
        QCOMPARE(help.out.contains("Jupiter's central meridians"), !japanese);
        QVERIFY(help.out.contains("tavorin cm now"));

        const Outcome events = tavorin({"events", "--help"}, {}, {}, locale);
        QCOMPARE(events.out.contains("観測地から見える現象だけにします。"), japanese);
        QCOMPARE(events.out.contains("Only the events that can be seen from the site."), !japanese);

        // What each command says in words: misuses, a file without a time and the reasons a
        // mutual event cannot be seen (hidden by Jupiter and in daylight, as one reason).
        struct Said {
            QStringList arguments;
            int status;
            const char* english;
            const char* japanese;
        };
        const Said said[] = {
            {{"cm", "2026-13-01"},
             2,
             "tavorin: cm: unreadable time '2026-13-01' (write it like 2026-12-22T21:30, "
             "2026-12-22 21:30:15, 2026-12-22T12:30Z, now or today)\n",
             "tavorin: cm: 時刻 '2026-13-01' は読めません（2026-12-22T21:30、"
             "2026-12-22 21:30:15、2026-12-22T12:30Z、now、today のように書きます）\n"},
            {{"cm", "--bogus"},
             2,
             "tavorin: cm: Unknown option 'bogus'. See tavorin cm --help.\n",
             "tavorin: cm: 'bogus' というオプションはありません。tavorin cm --help "
             "を見てください。\n"},
            {{"mutual", "--from", "2027-01-04T08:00", "--to", "2027-01-04T09:00", "--site",
              "35.6895,139.6917"},
             0,
             "  not visible: in Jupiter's shadow, sky too light\n",
             "  見えない: 木星の影の中、空が明るい\n"},
            {{"capture", "notes.txt"},
             1,
             "tavorin: capture: 'notes.txt' does not exist\n",
             "tavorin: capture: 'notes.txt' はありません\n"},
            {{"chart", "--month", "2027-13", "--csv"},
             2,
             "tavorin: chart: --month: '2027-13' is no month (write it like 2027-02)\n",
             "tavorin: chart: --month: '2027-13' は月ではありません（2027-02 のように書きます）\n"},
            {{"capture", "--max-span", "0", "a.ser"},
             2,
             "tavorin: capture: --max-span: '0' is no positive number of seconds\n",
             "tavorin: capture: --max-span: '0' は正の秒数ではありません\n"},
        };
        for (const Said& s : said) {
            const Outcome o = tavorin(s.arguments, {}, {}, locale);
            const QString command = s.arguments.join(u' ');
            QVERIFY2(o.status == s.status, qPrintable(command));
            // A misuse leaves standard output empty; the rows' words are on it.
            if (s.status == 0)
                QVERIFY2(o.out.contains(japanese ? s.japanese : s.english), qPrintable(o.out));
            else
                QCOMPARE(o.err, QString(japanese ? s.japanese : s.english));
            if (s.status == 2)
                QVERIFY2(o.out.isEmpty(), qPrintable(command));
        }

        for (const QStringList& data :
             {QStringList{"cm", "--csv", "2026-12-22T21:30"},
              QStringList{"cm", "--json", "2026-12-22T21:30"},
              QStringList{"events", "--csv", "--from", "2026-12-22T20:00", "--to",
                          "2026-12-23T02:00"},
              QStringList{"mutual", "--csv", "--from", "2027-01-01", "--to", "2027-01-08", "--site",
                          "35.6895,139.6917"}})
            QCOMPARE(tavorin(data, {}, {}, locale).out, tavorin(data).out);
    }

    // now is the present to the second and today midnight JST of the present's date, for
    // every TIME: between the clock read before the run and after it.
    void nowAndTodayAreThePresent()
    {
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        const Outcome o = tavorin({"cm", "--csv", "now", "today"});
        const qint64 after = QDateTime::currentSecsSinceEpoch();
        QCOMPARE(o.status, 0);
        const QStringList rows = o.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(rows.size(), 3);
        const QDateTime now = QDateTime::fromString(rows[1].section(u',', 0, 0), Qt::ISODate);
        const QDateTime today = QDateTime::fromString(rows[2].section(u',', 0, 0), Qt::ISODate);
        QVERIFY2(now.toSecsSinceEpoch() >= before && now.toSecsSinceEpoch() <= after,
                 qPrintable(rows[1]));
        QCOMPARE(now.offsetFromUtc(), 9 * 3600);
        QCOMPARE(today.time(), QTime(0, 0));
        QCOMPARE(today.date(), now.date());
        for (const QStringList& command :
             {QStringList{"table", "--from", "today", "--to", "now", "--step", "1d"},
              QStringList{"transits", "--from", "today", "--to", "now"},
              QStringList{"events", "--from", "today", "--to", "now"},
              QStringList{"night", "today"}})
            QVERIFY2(tavorin(command).status == 0, qPrintable(command.join(u' ')));
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
