// The night's rows: its ends at 12:00 JST, the dates before and after it across months and
// years, the JST of an instant to the nearest second, and every event of the library's
// search between the ends, named in Japanese.

#include "ephemeris/ephemeris.h"
#include "eventlist/NightRows.h"

#include <QTest>

using eventlist::NightDate;

Q_DECLARE_METATYPE(NightDate)

class NightRowsTest : public QObject {
    Q_OBJECT

private slots:
    void nightRunsFromNoonToNoonJst()
    {
        const eventlist::NightSpan span = eventlist::SpanOf({2026, 12, 22});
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
        QVERIFY(eventlist::Shifted(date, days) == shifted);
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
        const cli::CivilTime t = eventlist::JstOf(jd);
        QCOMPARE(QList<int>({t.year, t.month, t.day, t.hour, t.minute, t.second}),
                 QList<int>({2026, 12, 22, 21, minute, second}));
    }

    void rowsAreTheSearchOfTheNight()
    {
        const NightDate night{2026, 12, 22};
        const eventlist::NightSpan span = eventlist::SpanOf(night);
        const auto events =
            phenomena::FindEvents(span.fromJdUt, span.toJdUt, {true, true, true, true});
        const auto rows = eventlist::RowsOf(night);
        QVERIFY(!rows.empty());
        QCOMPARE(rows.size(), events.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i].jdUt, events[i].jdUt);
            QCOMPARE(rows[i].moon, events[i].moon);
            QVERIFY(rows[i].kind == events[i].kind);
            QVERIFY(rows[i].jdUt >= span.fromJdUt && rows[i].jdUt <= span.toJdUt);
        }
    }

    void outsideTheYearsNothingIsListed()
    {
        QVERIFY(!eventlist::IsListed({1799, 6, 1}));
        QVERIFY(eventlist::RowsOf({2201, 6, 1}).empty());
        QVERIFY(eventlist::IsListed({2200, 6, 1}));
    }

    void japaneseNames()
    {
        using phenomena::EventKind;
        QCOMPARE(eventlist::MoonName(1), QString::fromUtf16(u"Ⅰ イオ"));
        QCOMPARE(eventlist::MoonName(4), QString::fromUtf16(u"Ⅳ カリスト"));
        const std::pair<EventKind, const char16_t*> terms[] = {
            {EventKind::TransitIngress, u"経過 始"},
            {EventKind::TransitEgress, u"経過 終"},
            {EventKind::OccultationDisappearance, u"掩蔽 始"},
            {EventKind::OccultationReappearance, u"掩蔽 終"},
            {EventKind::ShadowIngress, u"影の経過 始"},
            {EventKind::ShadowEgress, u"影の経過 終"},
            {EventKind::EclipseDisappearance, u"食 始"},
            {EventKind::EclipseReappearance, u"食 終"}};
        for (auto [kind, term] : terms)
            QCOMPARE(eventlist::TermOf(kind), QString::fromUtf16(term));
    }
};

QTEST_APPLESS_MAIN(NightRowsTest)
#include "NightRowsTest.moc"
