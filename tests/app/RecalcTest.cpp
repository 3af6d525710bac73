// The recalculation read through the window's own fields and labels.

#include "tests/support/FormFixture.h"

#include <QSignalBlocker>
#include <QTest>

namespace {

const QChar CR(13);

}  // namespace

class RecalcTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormFixture> fx;

    // Writes the six fields without running their handlers, so the recalculation sees
    // exactly these texts, edge values included.
    void setFields(const QString& year, const QString& month, const QString& day,
                   const QString& hour, const QString& minute, const QString& second)
    {
        const char* names[] = {"Nen", "tuki", "Hi", "Jikoku", "Hun", "Byo"};
        const QString texts[] = {year, month, day, hour, minute, second};
        for (int i = 0; i < 6; ++i) {
            QSignalBlocker block(fx->field(names[i]));
            fx->field(names[i])->setText(texts[i]);
        }
    }

    // February as the year field's handler leaves it.
    void setFebruary(int days) { fx->form->monthDays[2] = days; }

    QString resultFirstLine() const { return fx->caption("result").section(CR, 0, 0); }

private slots:
    void init() { fx = std::make_unique<FormFixture>(); }
    void cleanup() { fx.reset(); }

    void workedExample()
    {
        setFields("2000", "1", "1", "21", "0", "0");
        setFebruary(29);
        fx->form->Recalc();

        QCOMPARE(fx->caption("result"), u16(u"世界時（ＵＴ） 2000年 1月 1日　12時00分00秒") + CR +
                                            u16(u"ﾕﾘｳｽ日(力学時) 2451545.00073"));
        QCOMPARE(fx->caption("Taikei"),
                 u16(u"中央経度（陰を含む）    輝面中央経度 ") + CR +
                     u16(u"CM Ⅰ= 197.18　        CMⅠcc= 196.66") + CR +
                     u16(u" CM Ⅱ= 173.63          CMⅡcc= 173.10 (GRS予想経度 071.0)") + CR +
                     u16(u" CM Ⅲ= 056.17          CMⅢcc= 055.64"));
        QVERIFY(qAbs(fx->form->currentJD - 2451545.0007316) < 0.5e-7);
        // The phase correction is subtracted from all three (J is below 180).
        QVERIFY(qAbs(fx->form->cmII - (173.6322550 - 0.5285873)) < 1e-6);
        QVERIFY(qAbs(fx->form->grsLong - 71.000004) < 0.5e-6);
    }

    // The phase correction is subtracted while Jupiter's J is below 180, added above, and
    // the corrected longitudes are never brought back into 0..360.
    void phaseCorrectionKeepsItsSign_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("systemI");
        QTest::newRow("subtracted below zero") << QStringList{"2000", "1", "1", "15", "36", "40"}
                                               << u16(u"CM Ⅰ= 000.09　        CMⅠcc= -000.44");
        QTest::newRow("added beyond 360") << QStringList{"2000", "6", "4", "16", "44", "0"}
                                          << u16(u"CM Ⅰ= 359.97　        CMⅠcc= 360.03");
    }

    void phaseCorrectionKeepsItsSign()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, systemI);
        setFields(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
        setFebruary(29);
        fx->form->Recalc();
        QCOMPARE(fx->caption("Taikei").section(CR, 1, 1), systemI);
    }

    void conversionToUt_data()
    {
        QTest::addColumn<QStringList>("jst");  // year, month, day, hour, minute, second
        QTest::addColumn<int>("february");
        QTest::addColumn<QString>("ut");
        QTest::newRow("new year rolls back a year")
            << QStringList{"2001", "1", "1", "5", "0", "0"} << 28
            << u16(u"世界時（ＵＴ） 2000年 12月 31日　20時00分00秒");
        QTest::newRow("1 March, leap year") << QStringList{"2024", "3", "1", "8", "30", "0"} << 29
                                            << u16(u"世界時（ＵＴ） 2024年 2月 29日　23時30分00秒");
        QTest::newRow("1 March, common year")
            << QStringList{"2023", "3", "1", "8", "30", "0"} << 28
            << u16(u"世界時（ＵＴ） 2023年 2月 28日　23時30分00秒");
        QTest::newRow("09:00 is midnight UT")
            << QStringList{"2023", "5", "10", "9", "0", "0"} << 28
            << u16(u"世界時（ＵＴ） 2023年 5月 10日　00時00分00秒");
        QTest::newRow("08:59 is the day before")
            << QStringList{"2023", "5", "10", "8", "59", "0"} << 28
            << u16(u"世界時（ＵＴ） 2023年 5月 9日　23時59分00秒");
        QTest::newRow("hour -1 counts back") << QStringList{"2023", "5", "10", "-1", "0", "0"} << 28
                                             << u16(u"世界時（ＵＴ） 2023年 5月 9日　14時00分00秒");
        QTest::newRow("minute -5 shown as is")
            << QStringList{"2023", "5", "10", "12", "-5", "0"} << 28
            << u16(u"世界時（ＵＴ） 2023年 5月 10日　03時-05分00秒");
        QTest::newRow("second 99") << QStringList{"2023", "5", "10", "12", "0", "99"} << 28
                                   << u16(u"世界時（ＵＴ） 2023年 5月 10日　03時00分99秒");
        QTest::newRow("half a second shows as 0")
            << QStringList{"2023", "5", "10", "12", "0", ".5"} << 28
            << u16(u"世界時（ＵＴ） 2023年 5月 10日　03時00分00秒");
        QTest::newRow("2.5 seconds round down to even")
            << QStringList{"2023", "5", "10", "12", "0", "2.5"} << 28
            << u16(u"世界時（ＵＴ） 2023年 5月 10日　03時00分02秒");
        QTest::newRow("1.5 seconds round up to even")
            << QStringList{"2023", "5", "10", "12", "0", "1.5"} << 28
            << u16(u"世界時（ＵＴ） 2023年 5月 10日　03時00分02秒");
        QTest::newRow("fractions are floored")
            << QStringList{"2023.9", "5.9", "10.9", "12.9", "0.9", "0"} << 28
            << u16(u"世界時（ＵＴ） 2023年 5月 10日　03時00分00秒");
        QTest::newRow("year 0 and earlier") << QStringList{"0", "1", "1", "5", "0", "0"} << 29
                                            << u16(u"世界時（ＵＴ） -1年 12月 31日　20時00分00秒");
    }

    void conversionToUt()
    {
        QFETCH(QStringList, jst);
        QFETCH(int, february);
        QFETCH(QString, ut);
        setFields(jst[0], jst[1], jst[2], jst[3], jst[4], jst[5]);
        setFebruary(february);
        fx->form->Recalc();
        QCOMPARE(resultFirstLine(), ut);
    }

    void secondsCountWithTheirFraction()
    {
        setFields("2023", "5", "10", "12", "0", "0");
        fx->form->Recalc();
        const double base = fx->form->currentJD;
        setFields("2023", "5", "10", "12", "0", "99.5");
        fx->form->Recalc();
        QVERIFY(qAbs((fx->form->currentJD - base) * 86400 - 99.5) < 1e-4);
    }

    void grsUsesTheUtYear()
    {
        // 1 January 2014 05:00 JST is still 2013 in UT: the 2013 drift, not the 2014 line.
        setFields("2014", "1", "1", "5", "0", "0");
        fx->form->Recalc();
        QVERIFY(resultFirstLine().contains(u16(u"2013年 12月 31日")));
        QVERIFY(fx->form->grsLong > 207 && fx->form->grsLong < 208);
    }

    void unusableInputChangesNothing_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("month 13") << QStringList{"2023", "13", "10", "12", "0", "0"};
        QTest::newRow("month 0") << QStringList{"2023", "0", "10", "12", "0", "0"};
        QTest::newRow("day 0") << QStringList{"2023", "5", "0", "12", "0", "0"};
        QTest::newRow("day 31 of a 30-day month") << QStringList{"2023", "4", "31", "12", "0", "0"};
        QTest::newRow("29 February 2023") << QStringList{"2023", "2", "29", "12", "0", "0"};
        QTest::newRow("hour 24") << QStringList{"2023", "5", "10", "24", "0", "0"};
        QTest::newRow("minute 60") << QStringList{"2023", "5", "10", "12", "60", "0"};
        QTest::newRow("year above the limit") << QStringList{"8501", "5", "10", "12", "0", "0"};
        QTest::newRow("empty year") << QStringList{"", "5", "10", "12", "0", "0"};
        QTest::newRow("letters in the day") << QStringList{"2023", "5", "ab", "12", "0", "0"};
        QTest::newRow("lone minus in the hour") << QStringList{"2023", "5", "10", "-", "0", "0"};
        QTest::newRow("lone point in the second") << QStringList{"2023", "5", "10", "12", "0", "."};
        QTest::newRow("line break only") << QStringList{"2023", "\r\n", "10", "12", "0", "0"};
        QTest::newRow("year beyond 32 bits")
            << QStringList{"99999999999", "5", "10", "12", "0", "0"};
        QTest::newRow("second beyond 32 bits")
            << QStringList{"2023", "5", "10", "12", "0", "3000000000"};
    }

    void unusableInputChangesNothing()
    {
        QFETCH(QStringList, fields);
        setFields("2000", "1", "1", "21", "0", "0");
        setFebruary(28);
        fx->form->Recalc();
        const QString result = fx->caption("result");
        const QString taikei = fx->caption("Taikei");
        const double jd = fx->form->currentJD;
        const double cm = fx->form->cmII;
        const int pumps = fx->platform->pumps;

        setFields(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
        fx->form->Recalc();
        QCOMPARE(fx->caption("result"), result);
        QCOMPARE(fx->caption("Taikei"), taikei);
        QCOMPARE(fx->form->currentJD, jd);
        QCOMPARE(fx->form->cmII, cm);
        QCOMPARE(fx->platform->pumps, pumps);  // not even a redraw
    }

    void farYearsComputeWithoutFault_data()
    {
        QTest::addColumn<QString>("year");
        QTest::newRow("the limit") << "8500";
        QTest::newRow("far past") << "-99999999";
        QTest::newRow("lowest readable") << "-2147483647";
    }

    void farYearsComputeWithoutFault()
    {
        QFETCH(QString, year);
        setFields(year, "1", "1", "5", "0", "0");
        fx->form->Recalc();
        QVERIFY(std::isfinite(fx->form->currentJD));
        QVERIFY(fx->caption("result").contains(u16(u"年 12月 31日　20時00分00秒")));
    }
};

QTEST_MAIN(RecalcTest)
#include "RecalcTest.moc"
