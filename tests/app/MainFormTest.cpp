// The window as start-up leaves it, the orientation buttons, and closing.

#include "tests/support/FormFixture.h"
#include "toolkit/Twips.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

class MainFormTest : public QObject {
    Q_OBJECT

private slots:
    void opensOnTodayAtTheCurrentMinute()
    {
        FormFixture fx({2026, 12, 22, 21, 7, 42});
        QCOMPARE(fx.form->windowTitle(), QString("Tavorin"));
        QCOMPARE(fx.field("Nen")->text(), QString("2026"));
        QCOMPARE(fx.field("tuki")->text(), QString("12"));
        QCOMPARE(fx.field("Hi")->text(), QString("22"));
        QCOMPARE(fx.field("Jikoku")->text(), QString("21"));
        QCOMPARE(fx.field("Hun")->text(), QString("7"));
        QCOMPARE(fx.field("Byo")->text(), QString("0"));  // the second is not read
        QCOMPARE(fx.spin("VSmon")->spinValue(), 12);
        QCOMPARE(fx.spin("VSday")->spinValue(), 22);
        QCOMPARE(fx.spin("VSh")->spinValue(), 21);
        QCOMPARE(fx.spin("VSmin")->spinValue(), 7);
        QCOMPARE(fx.caption("result").section(QChar(13), 0, 0),
                 u16(u"世界時（ＵＴ） 2026年 12月 22日　12時07分00秒"));
        QVERIFY(fx.caption("Taikei").startsWith(u16(u"中央経度（陰を含む）")));
    }

    void startUpTexts()
    {
        FormFixture fx;
        QCOMPARE(fx.caption("title1"), u16(u"木星の中央経度を計算、４大衛星の位置を表示します") +
                                           QChar(13) +
                                           u16(u"日時（日本標準時、２４時間制）を入力して下さい"));
        QCOMPARE(fx.caption("Label10"), u16(u"（大赤斑ＧＲＳや衛星はサイズを大きくしています。）"));
        auto* slider = fx.control<QSlider>("Slider1");
        QCOMPARE(slider->minimum(), 2);
        QCOMPARE(slider->maximum(), 6);
        QCOMPARE(fx.form->sliderZoom, slider->value());
        QCOMPARE(fx.caption("Label9"), QString::number(slider->value()) + u16(u"倍"));
        QVERIFY(fx.control<QPushButton>("Command2")
                    ->toolTip()
                    .contains(u16(u"約") + QString::number(slider->value()) +
                              u16(u"倍の大きさに拡大します。")));
        QVERIFY(!fx.form->animating);
        QCOMPARE(fx.form->grsTable[40], 261.2);
        QCOMPARE(fx.form->baseWidth, 13100.0f);
        QVERIFY(fx.form->baseHeight > 0);
        auto* timer = fx.form->findChild<QTimer*>("Timer1");
        QVERIFY(timer && !timer->isActive());
        QCOMPARE(timer->interval(), 990);
        QVERIFY(!fx.form->windowIcon().pixmap(32, 32).isNull());
    }

    void leapYearFebruaryAtStartUp()
    {
        FormFixture fx({2024, 2, 29, 10, 0, 0});
        QCOMPARE(fx.form->monthDays[2], 29);
        QCOMPARE(fx.field("Hi")->text(), QString("29"));
        QVERIFY(fx.caption("result").contains(u16(u"2024年 2月 29日　01時00分00秒")));
    }

    void controlsStandAtTheirDesignPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");  // left, top, width, height
        QTest::newRow("Nen") << "Nen" << QRect(360, 840, 735, 375);
        QTest::newRow("tuki") << "tuki" << QRect(1560, 840, 495, 375);
        QTest::newRow("VSmon") << "VSmon" << QRect(2040, 840, 200, 370);
        QTest::newRow("Label2(0)") << "Label2(0)" << QRect(2280, 945, 240, 255);
        QTest::newRow("tday") << "tday" << QRect(3660, 840, 1155, 375);
        QTest::newRow("Jikoku") << "Jikoku" << QRect(440, 1320, 495, 375);
        QTest::newRow("VSsec") << "VSsec" << QRect(3080, 1320, 200, 370);
        QTest::newRow("Frame1") << "Frame1" << QRect(2880, 1800, 2895, 615);
        QTest::newRow("Option3 in its frame") << "Option3" << QRect(1680, 240, 975, 255);
        QTest::newRow("Command1") << "Command1" << QRect(1920, 1920, 940, 480);
        QTest::newRow("Slider1") << "Slider1" << QRect(7320, 2280, 1455, 375);
        QTest::newRow("Copysel top") << "Copysel" << QRect(-1, 2400, 1575, 340);
    }

    void controlsStandAtTheirDesignPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        FormFixture fx;
        QWidget* w = fx.control(name.toUtf8().constData());
        QVERIFY2(w, qPrintable(name));
        if (twips.left() >= 0)
            QCOMPARE(toolkit::Left(w), double(twips.left()));
        QCOMPARE(toolkit::Top(w), double(twips.top()));
        QCOMPARE(toolkit::Width(w), double(twips.width()));
        QCOMPARE(toolkit::Height(w), double(twips.height()));
    }

    void everyControlIsNamed()
    {
        FormFixture fx;
        const char* names[] = {
            "title1",  "Picdest",   "result",     "Cexit",      "Nen",       "Label1",
            "tuki",    "VSmon",     "Label2(0)",  "Hi",         "VSday",     "Label3",
            "tday",    "Taikei",    "Jikoku",     "VSh",        "Label2(1)", "Hun",
            "VSmin",   "Label2(2)", "Byo",        "VSsec",      "Label2(3)", "Frame1",
            "Option2", "Option3",   "Command1",   "RTime",      "Command2",  "Check1",
            "Slider1", "Label9",    "Copysel",    "Label7",     "Picture1",  "Label5",
            "Label6",  "Picture2",  "Option1(0)", "Option1(1)", "Label4",    "Label10"};
        for (const char* name : names)
            QVERIFY2(fx.control(name), name);
        QVERIFY(!fx.control("Picdest")->isVisible());
        QVERIFY(fx.control<QRadioButton>("Option1(1)")->isChecked());
        QVERIFY(fx.control<QRadioButton>("Option2")->isChecked());
    }

    // Tab visits the controls as they are read, row by row and left to right, once each;
    // the label strip under the sky takes no stop.
    void tabFollowsReadingOrder()
    {
        FormFixture fx;
        QWidget* start = fx.control("Cexit");
        QStringList visited;
        QWidget* w = start;
        do {
            if (w->focusPolicy() & Qt::TabFocus && w->isVisibleTo(fx.form.get()))
                visited << w->objectName();
            w = w->nextInFocusChain();
        } while (w != start && visited.size() < 100);
        const QStringList reading = {
            "Cexit",    "Nen",      "tuki",       "VSmon",      "Hi",         "VSday",
            "tday",     "Jikoku",   "VSh",        "Hun",        "VSmin",      "Byo",
            "VSsec",    "RTime",    "Command1",   "Option2",    "Option3",    "MeasureImage",
            "Command2", "Check1",   "Shadows",    "Events",     "GrsSetting", "Slider1",
            "Copysel",  "Picture1", "Option1(0)", "Option1(1)",
        };
        QCOMPARE(visited, reading);
        QCOMPARE(fx.control("Picture2")->focusPolicy(), Qt::NoFocus);
        QCOMPARE(fx.form->focusWidget(), fx.control("Nen"));  // ready for a year
    }

    void taikeiShowsAllItsLines()
    {
        FormFixture fx;
        auto* taikei = fx.control<toolkit::Label>("Taikei");
        const int lineHeight = QFontMetrics(taikei->font()).lineSpacing();
        QVERIFY2(taikei->height() >= 4 * lineHeight, "the four lines must not be clipped");
    }

    void orientationSwitchesTheCompassWithoutRecomputing()
    {
        FormFixture fx;
        const QString result = fx.caption("result");
        const double jd = fx.form->currentJD;
        const int pumps = fx.platform->pumps;

        QTest::mouseClick(fx.control<QRadioButton>("Option1(0)"), Qt::LeftButton);
        QCOMPARE(fx.caption("Label4"), u16(u"南"));
        QCOMPARE(fx.caption("Label5"), u16(u"東"));
        QCOMPARE(fx.caption("Label6"), u16(u"西"));
        QVERIFY(fx.platform->pumps > pumps);  // redrawn
        QCOMPARE(fx.caption("result"), result);
        QCOMPARE(fx.form->currentJD, jd);

        QTest::mouseClick(fx.control<QRadioButton>("Option1(1)"), Qt::LeftButton);
        QCOMPARE(fx.caption("Label4"), u16(u"北"));
        QCOMPARE(fx.caption("Label5"), u16(u"西"));
        QCOMPARE(fx.caption("Label6"), u16(u"東"));
    }

    void exitButtonEndsTheProgram()
    {
        FormFixture fx;
        QTest::mouseClick(fx.control<QPushButton>("Cexit"), Qt::LeftButton);
        QVERIFY(!fx.form->isVisible());
        QVERIFY(fx.form->ending());
        QVERIFY(!fx.platform->pumpEvents());
        // Nothing recalculates any more.
        const QString result = fx.caption("result");
        fx.field("Nen")->setText("1999");
        QCOMPARE(fx.caption("result"), result);
    }
};

QTEST_MAIN(MainFormTest)
#include "MainFormTest.moc"
