// `tavorin plan` and the --ics files through the command line: a winter evening's span worked
// from `events` and `night`, a range with none, each command's calendar read back by a real
// iCalendar parser (Python's icalendar; skipped without it) with a VEVENT a row at the row's
// instants, UIDs the same from another run over another range, and the faults of --alarm and
// of a file that cannot be written.

#include "tests/cli/CliRun.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The UT stamp of a CSV row as the calendar gives it: "2026-12-22T12:14:16+00:00" to
// "20261222T121416Z".
QString calendarStamp(const QString& ut)
{
    return QString(ut.left(19)).remove(u'-').remove(u':') + u'Z';
}

// A Python with the icalendar module, or empty.
QString pythonWithICalendar()
{
    for (const char* python : {"/usr/bin/python3", "python3"}) {
        QProcess probe;
        probe.start(python, {"-c", "import icalendar"});
        if (probe.waitForFinished() && probe.exitStatus() == QProcess::NormalExit &&
            probe.exitCode() == 0)
            return python;
    }
    return {};
}

// Each VEVENT of the file as "UID DTSTART DTEND", by the parser.
QStringList parsedEvents(const QString& python, const QString& file)
{
    QProcess parser;
    parser.start(python, {"-c",
                          "import sys, icalendar\n"
                          "c = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())\n"
                          "for e in c.walk('VEVENT'):\n"
                          "    f = '%Y%m%dT%H%M%SZ'\n"
                          "    print(e['UID'], e.decoded('DTSTART').strftime(f),\n"
                          "          e.decoded('DTEND').strftime(f))\n",
                          file});
    if (!parser.waitForFinished() || parser.exitCode() != 0)
        return {"the parser failed: " + QString::fromUtf8(parser.readAllStandardError())};
    return QString::fromUtf8(parser.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

}  // namespace

class PlanCommandTest : public QObject {
    Q_OBJECT
private slots:
    // events: Europa's shadow 20:26:09 to 23:20:44, Io's 21:14:16 to 23:31:43; night: Jupiter
    // 10 deg up from window_start. One span, from there to Io's Sh.E, both shadows in it.
    void theShadowsOfTheEveningOf22December2026()
    {
        const CliRun night = runCli({"night", "2026-12-22", "--csv"});
        QString windowStart;
        for (const QString& line : night.outLines())
            if (line.contains(",window_start,"))
                windowStart = line.section(u',', 0, 0);
        QVERIFY(!windowStart.isEmpty());
        const CliRun plan = runCli({"plan", "--shadow", "--from", "2026-12-22T12:00", "--to",
                                    "2026-12-23T12:00", "--csv"});
        QCOMPARE(plan.status, cli::Done);
        QCOMPARE(plan.outLines(),
                 QStringList({"start_jst,end_jst,start_ut,end_ut,minutes,what",
                              windowStart + ",2026-12-22T23:31:43+09:00," +
                                  plan.outLines().value(1).section(u',', 2, 2) +
                                  ",2026-12-22T14:31:43+00:00," +
                                  plan.outLines().value(1).section(u',', 4, 4) + ",shadow:1+2"}));
        QCOMPARE(plan.err, QString());
    }

    void aRangeWithNoneSaysSoAndPrintsTheHeader()
    {
        // Noon to 14:00 JST in December: the Sun is up.
        const CliRun plan =
            runCli({"plan", "--from", "2026-12-22T12:00", "--to", "2026-12-22T14:00", "--csv"});
        QCOMPARE(plan.status, cli::Done);
        QCOMPARE(plan.outLines(), QStringList{"start_jst,end_jst,start_ut,end_ut,minutes,what"});
        QVERIFY2(plan.err.contains("no span"), qPrintable(plan.err));
    }

    // Each command's file: a VEVENT a row, at the row's instants (a minute for an instant,
    // begin to end for a mutual event and a span), and the same UIDs from a run over a range
    // that overlaps it.
    void calendarsReadBackRowByRow_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("overlapping");
        QTest::addColumn<int>("startColumn");  // of the UT start in the CSV; -1 for none
        QTest::addColumn<int>("endColumn");    // of the UT end; -1 for a minute
        QTest::newRow("events") << QStringList{"events", "--from", "2026-12-22T20:00", "--to",
                                               "2026-12-23T02:00"}
                                << QStringList{"events", "--from", "2026-12-22T22:00", "--to",
                                               "2026-12-24"}
                                << 1 << -1;
        QTest::newRow("mutual") << QStringList{"mutual", "--from", "2027-01-01", "--to",
                                               "2027-01-08"}
                                << QStringList{"mutual", "--from", "2027-01-04", "--to",
                                               "2027-01-20"}
                                << 3 << 5;
        QTest::newRow("transits") << QStringList{"transits", "--from", "2026-12-22", "--to",
                                                 "2026-12-24"}
                                  << QStringList{"transits", "--from", "2026-12-23T05:00", "--to",
                                                 "2026-12-25"}
                                  << 1 << -1;
        QTest::newRow("night") << QStringList{"night", "2026-12-25"}
                               << QStringList{"night", "2026-12-25", "--site", "35.6895,139.6917"}
                               << 1 << -1;
        QTest::newRow("plan") << QStringList{"plan",       "--grs", "--transit", "--from",
                                             "2027-01-01", "--to",  "2027-01-15"}
                              << QStringList{"plan",       "--grs", "--transit", "--from",
                                             "2027-01-06", "--to",  "2027-01-20"}
                              << 2 << 3;
    }

    void calendarsReadBackRowByRow()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, overlapping);
        QFETCH(int, startColumn);
        QFETCH(int, endColumn);
        const QString python = pythonWithICalendar();
        if (python.isEmpty())
            QSKIP("no python3 with the icalendar module (python3-icalendar)");
        QTemporaryDir dir;
        const QString file = dir.filePath("a.ics"), other = dir.filePath("b.ics");
        const CliRun run = runCli(arguments + QStringList{"--csv", "--ics", file, "--alarm", "15"});
        QCOMPARE(run.status, cli::Done);
        QStringList expected;
        for (const QString& line : run.outLines().mid(1)) {
            const QStringList fields = line.split(u',');
            const QString start = calendarStamp(fields[startColumn]);
            QString end = endColumn < 0 ? QString() : calendarStamp(fields[endColumn]);
            if (endColumn < 0) {
                const QDateTime t = QDateTime::fromString(fields[startColumn], Qt::ISODate);
                end = t.addSecs(60).toUTC().toString("yyyyMMddTHHmmssZ");
            }
            expected << start + u' ' + end;
        }
        QVERIFY(expected.size() >= 2);
        const QStringList parsed = parsedEvents(python, file);
        QStringList instants, uids;
        for (const QString& event : parsed) {
            instants << event.section(u' ', 1);
            uids << event.section(u' ', 0, 0);
        }
        QCOMPARE(instants, expected);
        QCOMPARE(QSet<QString>(uids.begin(), uids.end()).size(), uids.size());

        QCOMPARE(runCli(overlapping + QStringList{"--ics", other}).status, cli::Done);
        int shared = 0;
        for (const QString& event : parsedEvents(python, other)) {
            const qsizetype at = parsed.indexOf(event);
            const qsizetype sameUid = uids.indexOf(event.section(u' ', 0, 0));
            // An event of both runs has the same UID in both, and a UID one event.
            QCOMPARE(at, sameUid);
            shared += at >= 0;
        }
        QVERIFY(shared >= 1);
    }

    void alarmFaults()
    {
        const CliRun alone = runCli({"night", "2026-12-25", "--alarm", "10"});
        QCOMPARE(alone.status, cli::Misused);
        QVERIFY(alone.out.isEmpty() && alone.err.contains("--ics"));
        const CliRun bad = runCli({"night", "2026-12-25", "--ics", "/tmp/x.ics", "--alarm", "1.5"});
        QCOMPARE(bad.status, cli::Misused);
        QVERIFY(bad.out.isEmpty() && bad.err.contains("1.5"));
    }

    void aFileThatCannotBeWrittenFails()
    {
        const CliRun run = runCli({"night", "2026-12-25", "--ics", "/nonexistent/dir/n.ics"});
        QCOMPARE(run.status, cli::Failed);
        QVERIFY2(run.err.startsWith("tavorin: night: could not write"), qPrintable(run.err));
        QVERIFY(!QFile::exists("/nonexistent/dir/n.ics"));
    }
};

QTEST_GUILESS_MAIN(PlanCommandTest)
#include "PlanCommandTest.moc"
