// The night's rows: its ends at 12:00 JST, the dates before and after it across months and
// years, the JST of an instant to the nearest second, and every event of the library's
// search between the ends, as the command lists them, with the mutual events at their
// maximum; the nights of a year together list what the year holds.

#include "cli/Commands.h"
#include "ephemeris/ephemeris.h"
#include "observer/Site.h"
#include "observing/Instants.h"
#include "observing/NightRows.h"

#include <QTest>

using observing::NightDate;

Q_DECLARE_METATYPE(NightDate)

class NightRowsTest : public QObject {
    Q_OBJECT

private slots:
    void nightRunsFromNoonToNoonJst()
    {
        const observing::NightSpan span = observing::SpanOf({2026, 12, 22});
        // 12:00 JST is 03:00 UT.
        QCOMPARE(span.fromJdUt, ephemeris::CalendarJulianDay(2026, 12, 22.125));
        QCOMPARE(span.toJdUt, ephemeris::CalendarJulianDay(2026, 12, 23.125));
    }

    void shiftedAcrossMonthsAndYears_data()
    {
        QTest::addColumn<NightDate>("date");
        QTest::addColumn<int>("days");
        QTest::addColumn<NightDate>("shifted");
        QTest::newRow("into the new year") << NightDate{2026, 12, 31} << 1 << NightDate{2027, 1, 1};
        QTest::newRow("back to a leap day")
            << NightDate{2024, 3, 1} << -1 << NightDate{2024, 2, 29};
        QTest::newRow("no leap day in 2100")
            << NightDate{2100, 3, 1} << -1 << NightDate{2100, 2, 28};
    }

    void shiftedAcrossMonthsAndYears()
    {
        QFETCH(NightDate, date);
        QFETCH(int, days);
        QFETCH(NightDate, shifted);
        QVERIFY(observing::Shifted(date, days) == shifted);
    }

    // 2026-12-22 12:30 UT plus a fraction of a second: JST 21:30, the second rounded.
    void jstRoundedToTheSecond_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("second");
        QTest::newRow("down") << 15.4 << 30 << 15;
        QTest::newRow("up") << 15.6 << 30 << 16;
        QTest::newRow("up into the next minute") << 59.7 << 31 << 0;
    }

    void jstRoundedToTheSecond()
    {
        QFETCH(double, seconds);
        QFETCH(int, minute);
        QFETCH(int, second);
        const double jd =
            ephemeris::CalendarJulianDay(2026, 12, 22 + (12.5 * 3600 + seconds) / 86400);
        const observer::CivilTime t = observer::JstOf(observing::NearestSecondOf(jd));
        QCOMPARE(QList<int>({t.year, t.month, t.day, t.hour, t.minute, t.second}),
                 QList<int>({2026, 12, 22, 21, minute, second}));
    }

    // The nights of a year, one after another, list exactly what one search of the whole
    // year finds, each event in the night that holds it, and the year's mutual events each at
    // its maximum in time order among them. In 2002 a shadow of Europa falls on the disk 36 s
    // before the noon that ends the night of 17 September.
    void nightsTogetherListTheYear()
    {
        const NightDate first{2002, 1, 1};
        const NightDate last{2002, 12, 31};
        const auto year =
            phenomena::FindEvents(observing::SpanOf(first).fromJdUt, observing::SpanOf(last).toJdUt,
                                  {true, true, true, true});
        const auto mutual = phenomena::FindMutualEvents(observing::SpanOf(first).fromJdUt,
                                                        observing::SpanOf(last).toJdUt);
        QVERIFY(year.size() > 3000);
        QVERIFY(mutual.size() > 50);  // the autumn of the season of 2002-03
        size_t next = 0;              // the year's first event not yet met in a night
        size_t nextMutual = 0;        // and its first mutual event
        for (NightDate night = first;; night = observing::Shifted(night, 1)) {
            const observing::NightSpan span = observing::SpanOf(night);
            double previous = span.fromJdUt;
            for (const observing::Row& row :
                 observing::RowsOf(night, observer::DefaultSite().place)) {
                QVERIFY(row.jdUt >= previous && row.jdUt <= span.toJdUt);
                previous = row.jdUt;
                if (row.mutual) {
                    QVERIFY2(nextMutual < mutual.size(), "a mutual event the year's lacks");
                    const phenomena::MutualEvent& e = mutual[nextMutual++];
                    QVERIFY2(phenomena::CodeOf(*row.mutual) == phenomena::CodeOf(e) &&
                                 row.jdUt == e.maxJdUt && row.moon == e.passive,
                             phenomena::CodeOf(e).c_str());
                    continue;
                }
                QVERIFY2(next < year.size(), "a row the year's search does not have");
                const phenomena::Event& e = year[next++];
                const QByteArray what = QByteArray::number(e.moon) + " " +
                                        phenomena::CodeOf(e.kind) + " at " +
                                        QByteArray::number(e.jdUt, 'f', 6);
                QVERIFY2(row.moon == e.moon && row.kind == e.kind, what);
                QVERIFY2(std::abs(row.jdUt - e.jdUt) * 86400 < 0.1, what);
            }
            if (night == last)
                break;
        }
        QCOMPARE(next, year.size());
        QCOMPARE(nextMutual, mutual.size());
    }

    // The nights of the years the command accepts, to the day, and nothing outside them.
    void listedNightsAreThoseOfTheCommandsYears_data()
    {
        QTest::addColumn<NightDate>("date");
        QTest::addColumn<bool>("listed");
        QTest::newRow("the eve of the first") << NightDate{1799, 12, 31} << false;
        QTest::newRow("the first") << NightDate{1800, 1, 1} << true;
        QTest::newRow("the last") << NightDate{2200, 12, 31} << true;
        QTest::newRow("after the last") << NightDate{2201, 1, 1} << false;
    }

    void listedNightsAreThoseOfTheCommandsYears()
    {
        QFETCH(NightDate, date);
        QFETCH(bool, listed);
        QCOMPARE(observing::IsListed(date), listed);
        QCOMPARE(!observing::RowsOf(date, observer::DefaultSite().place).empty(), listed);
    }

    // The window lists what the command prints for the same night.
    void rowsAreTheCommandsRows()
    {
        std::FILE* out = std::tmpfile();
        QCOMPARE(cli::Run({"tavorin", "events", "--from", "2026-12-22T12:00", "--to",
                           "2026-12-23T12:00", "--csv"},
                          {stdin, out, stderr}),
                 cli::Done);
        std::rewind(out);
        QStringList lines;
        for (char line[256]; std::fgets(line, sizeof line, out);)
            lines << QString::fromUtf8(line).trimmed();
        std::fclose(out);
        std::vector<observing::Row> rows;
        for (const observing::Row& row :
             observing::RowsOf({2026, 12, 22}, observer::DefaultSite().place))
            if (!row.mutual)  // as `tavorin mutual` lists them
                rows.push_back(row);
        QCOMPARE(qsizetype(rows.size()), lines.size() - 1);
        for (size_t i = 0; i < rows.size(); ++i) {
            const observer::CivilTime& t = rows[i].jst;
            const QString jst = QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d+09:00", t.year,
                                                  t.month, t.day, t.hour, t.minute, t.second);
            const QStringList fields = lines[qsizetype(i) + 1].split(u',');
            QCOMPARE(fields[0], jst);
            QCOMPARE(fields[2], QString::number(rows[i].moon));
            QCOMPARE(fields[3], QString(phenomena::CodeOf(rows[i].kind)));
        }
    }
};

QTEST_APPLESS_MAIN(NightRowsTest)
#include "NightRowsTest.moc"
