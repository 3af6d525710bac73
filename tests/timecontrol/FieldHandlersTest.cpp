// The date-time fields and their spin bars, driven as the user drives them: arrows
// clicked, keys typed, text committed by an input method.

#include "tests/timecontrol/TimeControlSupport.h"

#include <QPushButton>
#include <QSignalBlocker>

using namespace tc;
using observer::CivilTime;

Q_DECLARE_METATYPE(observer::CivilTime)

class FieldHandlersTest : public QObject {
    Q_OBJECT

private slots:
    void spinCarriesAndBorrows_data()
    {
        QTest::addColumn<CivilTime>("start");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("bars");
        QTest::addColumn<int>("february");

        QTest::newRow("second up at the year's last second")
            << CivilTime{2023, 12, 31, 23, 59, 59} << "VSsec" << +1 << "2024-1-1 0:0:0"
            << "1 1 0 0 0" << 29;
        QTest::newRow("second down at the year's first second")
            << CivilTime{2024, 1, 1, 0, 0, 0} << "VSsec" << -1 << "2023-12-31 23:59:59"
            << "12 31 23 59 59" << 28;
        QTest::newRow("day down from 1 March 2024")
            << CivilTime{2024, 3, 1, 12, 0, 0} << "VSday" << -1 << "2024-2-29 12:0:0"
            << "2 29 12 0 0" << 29;
        QTest::newRow("day down from 1 March 2023")
            << CivilTime{2023, 3, 1, 12, 0, 0} << "VSday" << -1 << "2023-2-28 12:0:0"
            << "2 28 12 0 0" << 28;
        QTest::newRow("day down from 1 March 2000")
            << CivilTime{2000, 3, 1, 12, 0, 0} << "VSday" << -1 << "2000-2-29 12:0:0"
            << "2 29 12 0 0" << 29;
        QTest::newRow("day down from 1 March 1900")
            << CivilTime{1900, 3, 1, 12, 0, 0} << "VSday" << -1 << "1900-2-28 12:0:0"
            << "2 28 12 0 0" << 28;
        QTest::newRow("day up from 28 February 2023")
            << CivilTime{2023, 2, 28, 12, 0, 0} << "VSday" << +1 << "2023-3-1 12:0:0"
            << "3 1 12 0 0" << 28;
        QTest::newRow("day up from 28 February 2024")
            << CivilTime{2024, 2, 28, 12, 0, 0} << "VSday" << +1 << "2024-2-29 12:0:0"
            << "2 29 12 0 0" << 29;
        QTest::newRow("day up from 29 February 2024")
            << CivilTime{2024, 2, 29, 12, 0, 0} << "VSday" << +1 << "2024-3-1 12:0:0"
            << "3 1 12 0 0" << 29;
        QTest::newRow("day up from 28 February 1900")
            << CivilTime{1900, 2, 28, 12, 0, 0} << "VSday" << +1 << "1900-3-1 12:0:0"
            << "3 1 12 0 0" << 28;
        QTest::newRow("day up from 28 February 2000")
            << CivilTime{2000, 2, 28, 12, 0, 0} << "VSday" << +1 << "2000-2-29 12:0:0"
            << "2 29 12 0 0" << 29;
        QTest::newRow("month up from 12")
            << CivilTime{2023, 12, 15, 12, 0, 0} << "VSmon" << +1 << "2024-1-15 12:0:0"
            << "1 15 12 0 0" << 29;
        QTest::newRow("month down from 1")
            << CivilTime{2024, 1, 15, 12, 0, 0} << "VSmon" << -1 << "2023-12-15 12:0:0"
            << "12 15 12 0 0" << 28;
        QTest::newRow("hour up from 23 at a month's end")
            << CivilTime{2023, 5, 31, 23, 10, 0} << "VSh" << +1 << "2023-6-1 0:10:0"
            << "6 1 0 10 0" << 28;
        QTest::newRow("hour down from 0 on the 1st")
            << CivilTime{2023, 5, 1, 0, 10, 0} << "VSh" << -1 << "2023-4-30 23:10:0"
            << "4 30 23 10 0" << 28;
        QTest::newRow("hour down from 0 on 1 March 2024")
            << CivilTime{2024, 3, 1, 0, 10, 0} << "VSh" << -1 << "2024-2-29 23:10:0"
            << "2 29 23 10 0" << 29;
        QTest::newRow("minute up from 10:59")
            << CivilTime{2023, 5, 10, 10, 59, 0} << "VSmin" << +1 << "2023-5-10 11:0:0"
            << "5 10 11 0 0" << 28;
        QTest::newRow("minute down at the year's first minute")
            << CivilTime{2024, 1, 1, 0, 0, 30} << "VSmin" << -1 << "2023-12-31 23:59:30"
            << "12 31 23 59 30" << 28;
        QTest::newRow("second up inside the minute")
            << CivilTime{2023, 5, 10, 12, 0, 7} << "VSsec" << +1 << "2023-5-10 12:0:8"
            << "5 10 12 0 8" << 28;
    }

    void spinCarriesAndBorrows()
    {
        QFETCH(CivilTime, start);
        QFETCH(QString, bar);
        QFETCH(int, direction);
        QFETCH(QString, after);
        QFETCH(QString, bars);
        QFETCH(int, february);
        auto fx = startAt(start);
        setSentinel(*fx);

        clickArrow(fx->spin(bar.toLatin1().constData()), direction);

        QCOMPARE(fields(*fx), after);
        QCOMPARE(spins(*fx), bars);
        QCOMPARE(fx->form->monthDays[2], february);
        QVERIFY(fx->caption("result") != QLatin1String("sentinel"));
        QCOMPARE(fx->caption("result"), recalculatedResult(*fx));
    }

    // The order of the handlers in the nested cascades, and which recalculations show.
    void cascadeOrder_data()
    {
        QTest::addColumn<CivilTime>("start");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QStringList>("trace");

        QTest::newRow("minute up at 10:59")
            << CivilTime{2023, 5, 10, 10, 59, 0} << "VSmin" << +1
            << QStringList{"VSmin=60", "Hun=60",  "Jikoku=11", "VSh=11", "/VSh",
                           "/Jikoku",  "VSmin=0", "Hun=0",     "/Hun",   "Recalc",
                           "/VSmin",   "/Hun",    "Recalc",    "/VSmin"};
        QTest::newRow("month up from 12")
            << CivilTime{2023, 12, 15, 12, 0, 0} << "VSmon" << +1
            << QStringList{"VSmon=13", "tuki=13", "Nen=2024", "/Nen",  "VSmon=1", "tuki=1",
                           "/tuki",    "Recalc",  "/VSmon",   "/tuki", "Recalc",  "/VSmon"};
        QTest::newRow("second up at 23:59:59 on 31 December")
            << CivilTime{2023, 12, 31, 23, 59, 59} << "VSsec" << +1
            << QStringList{"VSsec=60", "Byo=60",   "Hun=60",  "Jikoku=24", "Hi=32",   "tuki=13",
                           "Nen=2024", "/Nen",     "VSmon=1", "tuki=1",    "/tuki",   "/VSmon",
                           "/tuki",    "VSday=1",  "Hi=1",    "/Hi",       "/VSday",  "/Hi",
                           "VSh=0",    "Jikoku=0", "/Jikoku", "/VSh",      "/Jikoku", "VSmin=0",
                           "Hun=0",    "/Hun",     "/VSmin",  "/Hun",      "VSsec=0", "Byo=0",
                           "/Byo",     "Recalc",   "/VSsec",  "/Byo",      "Recalc",  "/VSsec"};
        QTest::newRow("day down from 1 March 2024")
            << CivilTime{2024, 3, 1, 12, 0, 0} << "VSday" << -1
            << QStringList{"VSday=0", "Hi=0", "tuki=2", "VSmon=2", "/VSmon", "/tuki",  "VSday=29",
                           "Hi=29",   "/Hi",  "Recalc", "/VSday",  "/Hi",    "Recalc", "/VSday"};
        // While a smaller unit's bar stands at -1 the larger one does not recalculate.
        QTest::newRow("minute down at 10:00")
            << CivilTime{2023, 5, 10, 10, 0, 0} << "VSmin" << -1
            << QStringList{"VSmin=-1", "Hun=-1",   "Jikoku=9", "VSh=9", "/VSh",
                           "/Jikoku",  "VSmin=59", "Hun=59",   "/Hun",  "Recalc",
                           "/VSmin",   "/Hun",     "Recalc",   "/VSmin"};
        QTest::newRow("hour down at 0:30")
            << CivilTime{2023, 5, 10, 0, 30, 0} << "VSh" << -1
            << QStringList{"VSh=-1", "Jikoku=-1", "Hi=9",      "VSday=9", "/VSday",
                           "/Hi",    "VSh=23",    "Jikoku=23", "/Jikoku", "Recalc",
                           "/VSh",   "/Jikoku",   "Recalc",    "/VSh"};
        QTest::newRow("second down at 10:30:00")
            << CivilTime{2023, 5, 10, 10, 30, 0} << "VSsec" << -1
            << QStringList{"VSsec=-1", "Byo=-1",   "Hun=29", "VSmin=29", "/VSmin",
                           "/Hun",     "VSsec=59", "Byo=59", "/Byo",     "Recalc",
                           "/VSsec",   "/Byo",     "Recalc", "/VSsec"};
        QTest::newRow("month up from December 8500")
            << CivilTime{8500, 12, 15, 12, 0, 0} << "VSmon" << +1
            << QStringList{"VSmon=13", "tuki=13", "Nen=8501", "limit", "/Nen",  "VSmon=1",
                           "tuki=1",   "/tuki",   "/VSmon",   "/tuki", "/VSmon"};
    }

    void cascadeOrder()
    {
        QFETCH(CivilTime, start);
        QFETCH(QString, bar);
        QFETCH(int, direction);
        QFETCH(QStringList, trace);
        auto fx = startAt(start);
        Tracer tracer(*fx);

        clickArrow(fx->spin(bar.toLatin1().constData()), direction);

        QCOMPARE(tracer.log, trace);
    }

    void dayBeyondFebruaryCarriesOnItsNextMove_data()
    {
        QTest::addColumn<int>("direction");
        QTest::newRow("up to 32") << +1;
        QTest::newRow("down to 30") << -1;
    }

    void dayBeyondFebruaryCarriesOnItsNextMove()
    {
        QFETCH(int, direction);
        auto fx = startAt({2023, 1, 31, 12, 0, 0});
        setSentinel(*fx);

        clickArrow(fx->spin("VSmon"), +1);
        QCOMPARE(fields(*fx), QString("2023-2-31 12:0:0"));
        QCOMPARE(fx->caption("result"), QString("sentinel"));

        clickArrow(fx->spin("VSday"), direction);
        QCOMPARE(fields(*fx), QString("2023-3-1 12:0:0"));
        QCOMPARE(spins(*fx), QString("3 1 12 0 0"));
        QCOMPARE(fx->caption("result"), recalculatedResult(*fx));
    }

    // Gregorian for every year, before 1582 and below zero as well.
    void februaryFollowsTheYear_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<int>("february");
        QTest::newRow("-400") << "-400" << 29;
        QTest::newRow("-100") << "-100" << 28;
        QTest::newRow("-4") << "-4" << 29;
        QTest::newRow("-1") << "-1" << 28;
        QTest::newRow("0") << "0" << 29;
        QTest::newRow("1500") << "1500" << 28;
        QTest::newRow("1600") << "1600" << 29;
        QTest::newRow("2100") << "2100" << 28;
        QTest::newRow("a fraction: its floor") << "2024.9" << 29;
    }

    void februaryFollowsTheYear()
    {
        QFETCH(QString, year);
        QFETCH(int, february);
        auto fx = startAt({2023, 5, 10, 12, 0, 0});
        fx->field("Nen")->setText(year);
        QCOMPARE(fx->form->monthDays[2], february);
    }

    void yearRecomputesFebruaryOnly()
    {
        auto fx = startAt({2024, 2, 29, 12, 0, 0});
        setSentinel(*fx);
        fx->field("Nen")->setText("2023");
        QCOMPARE(fx->form->monthDays[2], 28);
        QCOMPARE(fields(*fx), QString("2023-2-29 12:0:0"));
        QCOMPARE(fx->caption("result"), QString("sentinel"));  // day 29 does not exist
    }

    // A typed edge value whose carry or borrow ends by setting the field's spin bar to the
    // value it already holds still has the field rewritten and the result recalculated.
    void typedEdgeValuesSettle_data()
    {
        QTest::addColumn<CivilTime>("start");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("typed");  // keystroke by keystroke, else written at once
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("bars");

        QTest::newRow("13 into the month in January") << CivilTime{2023, 1, 15, 12, 0, 0} << "tuki"
                                                      << "13" << true << "2024-1-15 12:0:0"
                                                      << "1 15 12 0 0";
        QTest::newRow("0 into the month in December") << CivilTime{2023, 12, 15, 12, 0, 0} << "tuki"
                                                      << "0" << true << "2022-12-15 12:0:0"
                                                      << "12 15 12 0 0";
        QTest::newRow("60 into the second") << CivilTime{2023, 5, 10, 12, 30, 0} << "Byo"
                                            << "60" << true << "2023-5-10 12:31:0"
                                            << "5 10 12 31 0";
        QTest::newRow("-1 into the second at 0") << CivilTime{2023, 5, 10, 12, 30, 0} << "Byo"
                                                 << "-1" << false << "2023-5-10 12:29:59"
                                                 << "5 10 12 29 59";
        QTest::newRow("32 typed into the day of a 31-day month")
            << CivilTime{2023, 5, 10, 12, 0, 0} << "Hi"
            << "32" << true << "2023-6-1 12:0:0"
            << "6 1 12 0 0";
        QTest::newRow("32 written into the day on the 1st")
            << CivilTime{2023, 5, 1, 12, 0, 0} << "Hi"
            << "32" << false << "2023-6-1 12:0:0"
            << "6 1 12 0 0";
        QTest::newRow("0 into the day on the 31st") << CivilTime{2023, 8, 31, 12, 0, 0} << "Hi"
                                                    << "0" << true << "2023-7-31 12:0:0"
                                                    << "7 31 12 0 0";
        QTest::newRow("24 into the hour at 0") << CivilTime{2023, 5, 10, 0, 30, 0} << "Jikoku"
                                               << "24" << true << "2023-5-11 0:30:0"
                                               << "5 11 0 30 0";
        QTest::newRow("-1 into the minute at 59") << CivilTime{2023, 5, 10, 12, 59, 0} << "Hun"
                                                  << "-1" << true << "2023-5-10 11:59:0"
                                                  << "5 10 11 59 0";
    }

    void typedEdgeValuesSettle()
    {
        QFETCH(CivilTime, start);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, typed);
        QFETCH(QString, after);
        QFETCH(QString, bars);
        auto fx = startAt(start);
        setSentinel(*fx);

        toolkit::TextField* f = fx->field(field.toLatin1().constData());
        if (typed)
            typeInto(f, text);
        else
            f->setText(text);

        QCOMPARE(fields(*fx), after);
        QCOMPARE(spins(*fx), bars);
        QCOMPARE(fx->caption("result"), recalculatedResult(*fx));
    }

    void typedSecondMovesNothing()
    {
        auto fx = startAt({2023, 5, 10, 12, 30, 0});
        const double jd = fx->form->currentJD;
        setSentinel(*fx);

        typeInto(fx->field("Byo"), "45");
        QCOMPARE(fields(*fx), QString("2023-5-10 12:30:45"));
        QCOMPARE(spins(*fx), QString("5 10 12 30 0"));
        QCOMPARE(fx->caption("result"), QString("sentinel"));
        QCOMPARE(fx->form->currentJD, jd);

        // The next spin continues from the bar's own value, not from the typed second.
        clickArrow(fx->spin("VSsec"), +1);
        QCOMPARE(fields(*fx), QString("2023-5-10 12:30:1"));
        QCOMPARE(fx->caption("result"), recalculatedResult(*fx));
    }

    // Letters, a lone sign or point, spaces or a line break: the handler does nothing.
    void textWithoutANumberDoesNothing_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        const char* texts[] = {"abc", "-", ".", "   ", "\r\n"};
        for (const QString& name : fieldNames())
            for (const char* t : texts)
                QTest::addRow("%s %s", qPrintable(name),
                              QByteArray(t).toPercentEncoding().constData())
                    << name << QString(t);
        QTest::newRow("Nen beyond 32 bits") << "Nen"
                                            << "99999999999";
        QTest::newRow("Nen at the 32-bit bottom") << "Nen"
                                                  << "-2147483648";
        QTest::newRow("Hi beyond 32 bits") << "Hi"
                                           << "-3000000000";
    }

    void textWithoutANumberDoesNothing()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        // 2023 has a 28-day February: a year read as 0 would make it 29.
        auto fx = startAt({2023, 5, 10, 12, 30, 20});
        const QStringList before = fieldList(*fx);
        const QString bars = spins(*fx);
        const double jd = fx->form->currentJD;
        setSentinel(*fx);
        toolkit::TextField* f = fx->field(field.toLatin1().constData());

        f->setText(text);

        QStringList expected = before;
        expected[fieldNames().indexOf(field)] = text;
        QCOMPARE(fieldList(*fx), expected);
        QCOMPARE(spins(*fx), bars);
        QCOMPARE(fx->form->monthDays[2], 28);
        QCOMPARE(fx->caption("result"), QString("sentinel"));
        QCOMPARE(fx->form->currentJD, jd);
    }

    // While a field holds no number, the spin bars move their own fields but nothing shows.
    void noRecalculationWhileAFieldHoldsNoNumber_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("after");
        QTest::newRow("year") << "Nen"
                              << "abc"
                              << "VSmin"
                              << "abc-5-10 12:31:20";
        QTest::newRow("month") << "tuki"
                               << "-"
                               << "VSmin"
                               << "2023---10 12:31:20";
        QTest::newRow("day") << "Hi"
                             << "."
                             << "VSh"
                             << "2023-5-. 13:30:20";
        QTest::newRow("hour") << "Jikoku"
                              << " "
                              << "VSmin"
                              << "2023-5-10  :31:20";
        QTest::newRow("minute") << "Hun"
                                << "x"
                                << "VSsec"
                                << "2023-5-10 12:x:21";
        QTest::newRow("second") << "Byo"
                                << "\r\n"
                                << "VSmin"
                                << "2023-5-10 12:31:\r\n";
    }

    void noRecalculationWhileAFieldHoldsNoNumber()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, bar);
        QFETCH(QString, after);
        auto fx = startAt({2023, 5, 10, 12, 30, 20});
        const double jd = fx->form->currentJD;
        fx->field(field.toLatin1().constData())->setText(text);
        setSentinel(*fx);

        clickArrow(fx->spin(bar.toLatin1().constData()), +1);

        QCOMPARE(fields(*fx), after);
        QCOMPARE(fx->caption("result"), QString("sentinel"));
        QCOMPARE(fx->form->currentJD, jd);
    }

    // The day handler needs a month in 1..12 to know the month's length.
    void dayWithoutAUsableMonthDoesNothing_data()
    {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::newRow("empty month, day 32") << ""
                                             << "32";
        QTest::newRow("letters, day 0") << "ab"
                                        << "0";
        QTest::newRow("month 13 left unwrapped, day 15") << "13"
                                                         << "15";
        QTest::newRow("month 0 left unwrapped, day 0") << "0"
                                                       << "0";
        QTest::newRow("lone sign, day 29") << "-"
                                           << "29";
    }

    void dayWithoutAUsableMonthDoesNothing()
    {
        QFETCH(QString, month);
        QFETCH(QString, day);
        auto fx = startAt({2023, 5, 10, 12, 30, 0});
        {
            QSignalBlocker quiet(fx->field("tuki"));  // the month as another path left it
            fx->field("tuki")->setText(month);
        }
        const QString bars = spins(*fx);
        setSentinel(*fx);

        fx->field("Hi")->setText(day);

        QCOMPARE(fields(*fx), QString("2023-%1-%2 12:30:0").arg(month, day));
        QCOMPARE(spins(*fx), bars);
        QCOMPARE(fx->caption("result"), QString("sentinel"));
    }

    // A field that held no number, or could not carry, left its bar behind: when it gets back
    // the value the bar holds, the settled fields are recalculated all the same.
    // Steps: "Hi=" writes a field, "VSmon+" / "VSmon-" clicks an arrow, "tday" the button.
    void fieldBackFromNoNumberRecalculates_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("bars");
        QTest::newRow("day cleared, month spun, day typed back")
            << QStringList{"Hi=", "VSmon+", "Hi=10"} << "2023-6-10 12:30:0"
            << "6 10 12 30 0";
        QTest::newRow("day cleared, month spun, today")
            << QStringList{"Hi=", "VSmon+", "tday"} << "2023-5-10 12:30:0"
            << "5 10 12 30 0";
        QTest::newRow("hour of letters, minute spun, hour typed back")
            << QStringList{"Jikoku=x", "VSmin+", "Jikoku=12"} << "2023-5-10 12:31:0"
            << "5 10 12 31 0";
        QTest::newRow("month carry without a year, today")
            << QStringList{"Nen=", "tuki=15", "tday"} << "2023-5-10 12:30:0"
            << "5 10 12 30 0";
        QTest::newRow("day typed while the month was empty")
            << QStringList{"tuki=", "Hi=20", "tuki=5"} << "2023-5-20 12:30:0"
            << "5 20 12 30 0";
    }

    void fieldBackFromNoNumberRecalculates()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, after);
        QFETCH(QString, bars);
        auto fx = startAt({2023, 5, 10, 12, 30, 0});
        for (const QString& step : steps) {
            setSentinel(*fx);
            if (step == "tday")
                QTest::mouseClick(fx->control<QPushButton>("tday"), Qt::LeftButton);
            else if (step.contains(u'='))
                fx->field(step.section(u'=', 0, 0).toLatin1().constData())
                    ->setText(step.section(u'=', 1));
            else
                clickArrow(fx->spin(step.chopped(1).toLatin1().constData()),
                           step.endsWith(u'+') ? +1 : -1);
        }
        QCOMPARE(fields(*fx), after);
        QCOMPARE(spins(*fx), bars);
        QVERIFY(fx->caption("result") != QString("sentinel"));
        QCOMPARE(fx->caption("result"), recalculatedResult(*fx));
    }

    // A borrow that reaches 1 January with no year to borrow from leaves the month and the
    // day at 0 while their bars stay at 1. The today action then writes 1 and 1, which the
    // bars already hold: the settled fields are recalculated all the same.
    void borrowWithoutAYearSettlesOnToday_data()
    {
        QTest::addColumn<QString>("field");  // written, else the bar's down arrow
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("bars");
        QTest::newRow("0 typed into the day") << "Hi"
                                              << ""
                                              << "2023-1-1 0:0:0"
                                              << "1 1 0 0 0";
        QTest::newRow("hour down") << ""
                                   << "VSh"
                                   << "2023-1-1 23:0:0"
                                   << "1 1 23 0 0";
        QTest::newRow("minute down") << ""
                                     << "VSmin"
                                     << "2023-1-1 23:59:0"
                                     << "1 1 23 59 0";
        QTest::newRow("second down") << ""
                                     << "VSsec"
                                     << "2023-1-1 23:59:59"
                                     << "1 1 23 59 59";
    }

    void borrowWithoutAYearSettlesOnToday()
    {
        QFETCH(QString, field);
        QFETCH(QString, bar);
        QFETCH(QString, after);
        QFETCH(QString, bars);
        auto fx = startAt({2023, 1, 1, 0, 0, 0});
        fx->field("Nen")->setText("x");
        if (!field.isEmpty())
            fx->field(field.toLatin1().constData())->setText("0");
        else
            clickArrow(fx->spin(bar.toLatin1().constData()), -1);
        QCOMPARE(fx->field("tuki")->text(), QString("0"));
        QCOMPARE(fx->field("Hi")->text(), QString("0"));
        setSentinel(*fx);

        QTest::mouseClick(fx->control<QPushButton>("tday"), Qt::LeftButton);

        QCOMPARE(fields(*fx), after);
        QCOMPARE(spins(*fx), bars);
        QVERIFY(fx->caption("result") != QString("sentinel"));
        QCOMPARE(fx->caption("result"), recalculatedResult(*fx));
    }

    void monthCarryWithoutAYearStops()
    {
        auto fx = startAt({2023, 12, 15, 12, 0, 0});
        fx->field("Nen")->selectAll();
        QTest::keyClick(fx->field("Nen"), Qt::Key_Backspace);
        setSentinel(*fx);
        clickArrow(fx->spin("VSmon"), +1);
        QCOMPARE(fields(*fx), QString("-13-15 12:0:0"));
        QCOMPARE(fx->caption("result"), QString("sentinel"));
        // Once a year is typed, the next move of the month computes again.
        typeInto(fx->field("Nen"), "2030");
        clickArrow(fx->spin("VSmon"), -1);
        QCOMPARE(fields(*fx), QString("2030-12-15 12:0:0"));
        QCOMPARE(fx->caption("result"), recalculatedResult(*fx));
    }

    // What a Japanese input method commits: full-width digits count as their ASCII forms.
    void fullWidthDigits_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("committed");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("bars");
        QTest::addColumn<int>("february");
        QTest::newRow("month 12") << "tuki" << u16(u"１２") << "2023-12-10 12:30:0"
                                  << "12 10 12 30 0" << 28;
        QTest::newRow("month 13 carries") << "tuki" << u16(u"１３") << "2024-1-10 12:30:0"
                                          << "1 10 12 30 0" << 29;
        QTest::newRow("day 32 carries") << "Hi" << u16(u"３２") << "2023-6-1 12:30:0"
                                        << "6 1 12 30 0" << 28;
        QTest::newRow("hour 7") << "Jikoku" << u16(u"７") << "2023-5-10 7:30:0"
                                << "5 10 7 30 0" << 28;
        QTest::newRow("minute 60 carries") << "Hun" << u16(u"６０") << "2023-5-10 13:0:0"
                                           << "5 10 13 0 0" << 28;
        QTest::newRow("second 60 carries") << "Byo" << u16(u"６０") << "2023-5-10 12:31:0"
                                           << "5 10 12 31 0" << 28;
        QTest::newRow("leap year")
            << "Nen" << u16(u"２０２４") << u16(u"２０２４-5-10 12:30:0") << "5 10 12 30 0" << 29;
    }

    void fullWidthDigits()
    {
        QFETCH(QString, field);
        QFETCH(QString, committed);
        QFETCH(QString, after);
        QFETCH(QString, bars);
        QFETCH(int, february);
        auto fx = startAt({2023, 5, 10, 12, 30, 0});
        setSentinel(*fx);

        commitFromInputMethod(fx->field(field.toLatin1().constData()), committed);

        QCOMPARE(fields(*fx), after);
        QCOMPARE(spins(*fx), bars);
        QCOMPARE(fx->form->monthDays[2], february);
        QVERIFY(fx->caption("result") != QLatin1String("sentinel"));
        QCOMPARE(fx->caption("result"), recalculatedResult(*fx));
    }

    void yearLimitTyped()
    {
        auto fx = startAt({2023, 5, 10, 12, 30, 0});
        // Each keystroke recalculates: 8, 85 and 850 are years like any other.
        typeInto(fx->field("Nen"), "850");
        const QString taikei = fx->caption("Taikei");
        const double jd = fx->form->currentJD;

        QTest::keyClick(fx->field("Nen"), Qt::Key_1);
        QCOMPARE(fx->caption("result"), limitMessage());
        QCOMPARE(fx->caption("Taikei"), taikei);
        QCOMPARE(fx->form->currentJD, jd);

        // No other path computes beyond the limit either.
        clickArrow(fx->spin("VSmin"), +1);
        QCOMPARE(fields(*fx), QString("8501-5-10 12:31:0"));
        QCOMPARE(fx->caption("result"), limitMessage());
        QCOMPARE(fx->form->currentJD, jd);

        fx->field("Nen")->setText("8500");
        QVERIFY(fx->caption("result").contains(u16(u"8500年 5月 10日　03時31分00秒")));
        QVERIFY(fx->caption("Taikei") != taikei);
        QCOMPARE(fx->form->monthDays[2], 28);  // 8500 is a century year not divisible by 400
    }

    // Any year past the limit is reported, the largest 32-bit year too; nothing is computed.
    void yearPastTheLimitSetFromCode_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<int>("february");
        QTest::newRow("8501") << "8501" << 28;
        QTest::newRow("8504, a leap year") << "8504" << 29;
        QTest::newRow("32-bit top") << "2147483647" << 28;
    }

    void yearPastTheLimitSetFromCode()
    {
        QFETCH(QString, year);
        QFETCH(int, february);
        auto fx = startAt({2023, 5, 10, 12, 30, 0});
        const QString taikei = fx->caption("Taikei");
        const double jd = fx->form->currentJD;

        fx->field("Nen")->setText(year);
        QCOMPARE(fx->caption("result"), limitMessage());
        QCOMPARE(fx->caption("Taikei"), taikei);
        QCOMPARE(fx->form->currentJD, jd);
        QCOMPARE(fx->form->monthDays[2], february);
    }

    void yearLimitOnAMonthCarry()
    {
        auto fx = startAt({8500, 12, 15, 12, 0, 0});
        const double jd = fx->form->currentJD;

        clickArrow(fx->spin("VSmon"), +1);
        QCOMPARE(fields(*fx), QString("8501-1-15 12:0:0"));
        QCOMPARE(fx->caption("result"), limitMessage());
        QCOMPARE(fx->form->currentJD, jd);

        clickArrow(fx->spin("VSmon"), -1);
        QCOMPARE(fields(*fx), QString("8500-12-15 12:0:0"));
        QVERIFY(fx->caption("result").contains(u16(u"8500年 12月 15日　03時00分00秒")));
        QCOMPARE(fx->form->currentJD, jd);  // the same instant as before the carry
    }

    // At the ends of the 32-bit range the year stops: no carry wraps it round.
    void yearAtTheEndsOfItsRange_data()
    {
        QTest::addColumn<CivilTime>("start");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("shown");
        // The top year is past the limit and says so; the bottom one stays unusable.
        QTest::newRow("top") << CivilTime{2147483646, 12, 15, 12, 0, 0} << +1 << "2147483647"
                             << "1" << limitMessage();
        QTest::newRow("bottom") << CivilTime{-2147483647, 1, 15, 12, 0, 0} << -1 << "-2147483648"
                                << "12"
                                << "sentinel";
    }

    void yearAtTheEndsOfItsRange()
    {
        QFETCH(CivilTime, start);
        QFETCH(int, direction);
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, shown);
        auto fx = startAt(start);
        setSentinel(*fx);

        clickArrow(fx->spin("VSmon"), direction);
        QCOMPARE(fx->field("Nen")->text(), year);
        QCOMPARE(fx->field("tuki")->text(), month);
        QCOMPARE(fx->caption("result"), shown);

        // A further carry has no year to go to: the month keeps its edge value.
        const QString edge = direction > 0 ? "13" : "0";
        fx->field("tuki")->setText(edge);
        QCOMPARE(fx->field("Nen")->text(), year);
        QCOMPARE(fx->field("tuki")->text(), edge);
        QCOMPARE(fx->caption("result"), shown);
    }
};

QTEST_MAIN(FieldHandlersTest)
#include "FieldHandlersTest.moc"
