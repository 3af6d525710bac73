// `tavorin night`: the night's crossings against published almanac times, its observing
// window held at its limits, the polar nights answered, and the night the command takes
// without a date.
#include "observing/Night.h"
#include "tests/cli/CliRun.h"

#include <QTest>

#include <cmath>

namespace {

// NAOJ's Tokyo (Azabu), as the rise and set tests take it.
const QStringList AtNaoj{"--site", "35.658099,139.741357", "--csv"};

// The JST minutes, from midnight of the night's first day, at which a row of the CSV says
// the event happens; -1 when it has none.
double minutesOf(const QStringList& lines, const QString& event)
{
    for (const QString& line : lines) {
        const QStringList f = line.split(u',');
        if (f[2] == event) {
            const QString t = f[0].mid(11, 8);
            const double minutes =
                t.mid(0, 2).toInt() * 60 + t.mid(3, 2).toInt() + t.mid(6, 2).toInt() / 60.0;
            return f[0].mid(8, 2) == lines[1].mid(8, 2) ? minutes : minutes + 1440;
        }
    }
    return -1;
}

}  // namespace

class NightCommandTest : public QObject {
    Q_OBJECT
private slots:
    // Tokyo, 4 February 2016, AstroArts' table of the day (data of the Shirakawa
    // Observatory): astronomical dawn 05:13, sunrise 06:39, astronomical dusk 18:38 JST.
    // The night of the 3rd ends with the dawn and sunrise of the 4th; that of the 4th
    // begins with its dusk.
    void tokyosNightsMeetTheAlmanac_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("event");
        QTest::addColumn<double>("published");
        QTest::newRow("dawn") << "2016-02-03"
                              << "astronomical_dawn" << 1440 + 5 * 60 + 13.0;
        QTest::newRow("sunrise") << "2016-02-03"
                                 << "sunrise" << 1440 + 6 * 60 + 39.0;
        QTest::newRow("dusk") << "2016-02-04"
                              << "astronomical_dusk" << 18 * 60 + 38.0;
    }

    void tokyosNightsMeetTheAlmanac()
    {
        QFETCH(QString, date);
        QFETCH(QString, event);
        QFETCH(double, published);
        const CliRun run = runCli(QStringList{"night", date} + AtNaoj);
        QCOMPARE(run.status, 0);
        // The table gives whole minutes: within one of ours, rounded to the second.
        QVERIFY2(std::fabs(minutesOf(run.outLines(), event) - published) <= 1.0,
                 qPrintable(run.out));
    }

    // Every night of a fortnight, at Tokyo and at Tromso: the rows in time order, every one
    // within the night, and each end of the window either Jupiter at its 10 degrees or the
    // Sun crossing -6 degrees at the same second.
    void theWindowOpensAndClosesAtItsLimits_data()
    {
        QTest::addColumn<QString>("site");
        QTest::newRow("Tokyo") << "35.6895,139.6917";
        QTest::newRow("Tromso") << "69.5,19";
        QTest::newRow("Sydney") << "-33.86,151.21";
    }

    void theWindowOpensAndClosesAtItsLimits()
    {
        QFETCH(QString, site);
        int windows = 0;
        for (int day = 1; day <= 28; day += 2) {
            const QString date = QString("2027-03-%1").arg(day, 2, 10, QChar(u'0'));
            const QStringList lines =
                runCli({"night", date, "--site", site, "--csv"}).outLines().mid(1);
            QString previous = date + "T12:00:00+09:00";
            for (const QString& line : lines) {
                const QStringList f = line.split(u',');
                QVERIFY2(f[0] >= previous, qPrintable(line));
                previous = f[0];
                if (!f[2].startsWith("window_"))
                    continue;
                ++windows;
                const QString dusk = f[2] == "window_start" ? "civil_dusk" : "civil_dawn";
                // A window may also be open already at noon, or still at the next noon.
                const bool atNoon = f[0].mid(11) == "12:00:00+09:00";
                QVERIFY2(f[3] == "10.0" || atNoon ||
                             lines.filter(f[0] + ',').filter(dusk).size() == 1,
                         qPrintable(line));
            }
            QVERIFY(previous <=
                    QString("2027-03-%1T12:00:00+09:00").arg(day + 1, 2, 10, QChar(u'0')));
        }
        QVERIFY(windows > 0);
    }

    // Svalbard's midnight Sun with Jupiter below the horizon, and its polar night with
    // Jupiter circling above it: answered, with what stays up or down said below the table.
    void polarNightsAreAnswered_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QStringList>("notes");
        QTest::newRow("midsummer 2031")
            << "2031-06-20"
            << QStringList{"the Sun stays up all night",
                           "Jupiter stays below the horizon all night", "observing window: none"};
        QTest::newRow("midwinter 2026")
            << "2026-12-20"
            << QStringList{"the Sun stays down all night", "Jupiter stays up all night",
                           "observing window: "};
    }

    void polarNightsAreAnswered()
    {
        QFETCH(QString, date);
        QFETCH(QStringList, notes);
        const CliRun run = runCli({"night", date, "--site", "78.22,15.65"});
        QCOMPARE(run.status, 0);
        for (const QString& note : notes)
            QVERIFY2(run.out.contains("\n" + note), qPrintable(run.out));
    }

    // Without a date, the night in progress: at 02:00 JST on the 26th it is the night of the
    // 25th, from noon on the night of that day.
    void theNightInProgress_data()
    {
        QTest::addColumn<QString>("at");
        QTest::addColumn<QString>("begins");
        QTest::newRow("02:00 on the 26th") << "2026-12-26T02:00"
                                           << "2026-12-25T12:00:00";
        QTest::newRow("a second before noon") << "2026-12-26T11:59:59"
                                              << "2026-12-25T12:00:00";
        QTest::newRow("noon") << "2026-12-26T12:00"
                              << "2026-12-26T12:00:00";
        QTest::newRow("evening, in UT") << "2026-12-26T10:00Z"
                                        << "2026-12-26T12:00:00";
        QTest::newRow("New Year's morning") << "2027-01-01T06:00"
                                            << "2026-12-31T12:00:00";
    }

    void theNightInProgress()
    {
        QFETCH(QString, at);
        QFETCH(QString, begins);
        const observer::TimeReading read = observer::ReadTime(at.toStdString());
        QCOMPARE(observer::JstText(observing::NightStartOf(read.instant)), begins.toStdString());
    }
};

QTEST_APPLESS_MAIN(NightCommandTest)
#include "NightCommandTest.moc"
