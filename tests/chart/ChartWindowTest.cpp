// The chart's window as the events window opens it: the month of the instant shown, ◀ ▶
// stepping the months, the main window's orientation, the month kept while the instant moves
// within it and followed when it leaves, a click typing its day and hour into the fields,
// and Esc closing it.

#include "app/chart/ChartWindow.h"
#include "chart/ChartLayout.h"
#include "observer/Instant.h"
#include "observing/Instants.h"
#include "tests/support/FormFixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// 22 December 2026, 21:00 JST, the chart opened from the events window.
struct WithChart : FormFixture {
    WithChart() : FormFixture({2026, 12, 22, 21, 0, 0})
    {
        control<QPushButton>("Events")->click();
        QWidget* events = form->findChild<QWidget*>("EventsWindow");
        if (events)
            events->findChild<QPushButton*>("Chart")->click();
        window = form->findChild<chart::ChartWindow*>("ChartWindow");
    }
    QString title() const { return window->findChild<QLabel*>("ChartTitle")->text(); }
    QStringList fields() const
    {
        QStringList texts;
        for (const char* name : {"Nen", "tuki", "Hi", "Jikoku", "Hun"})
            texts << field(name)->text();
        return texts;
    }
    chart::ChartWindow* window = nullptr;
};

}  // namespace

class ChartWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensOnTheMonthShownAndSteps()
    {
        WithChart fx;
        QVERIFY(fx.window);
        QVERIFY(fx.window->isVisible());
        QVERIFY(fx.window->isWindow());
        QCOMPARE(fx.window->month(), (chart::Month{2026, 12}));
        QVERIFY(fx.title().contains(u16(u"2026年12月")));
        // The telescope's image is the main window's at start.
        QVERIFY(fx.title().contains(u16(u"倒立像")));
        fx.window->findChild<QPushButton*>("NextMonth")->click();
        QCOMPARE(fx.window->month(), (chart::Month{2027, 1}));
        QVERIFY(fx.title().contains(u16(u"2027年1月")));
        for (int k = 0; k < 3; ++k)
            fx.window->findChild<QPushButton*>("PrevMonth")->click();
        QCOMPARE(fx.window->month(), (chart::Month{2026, 10}));
        // Non-modal: the main window still takes input.
        QVERIFY(!fx.window->isModal());
    }

    void turnsWithTheMainWindow()
    {
        WithChart fx;
        fx.control<QRadioButton>("Option1(0)")->click();
        QVERIFY(fx.title().contains(u16(u"正立像")));
        fx.control<QRadioButton>("Option1(1)")->click();
        QVERIFY(fx.title().contains(u16(u"倒立像")));
    }

    // Within the month followed the buttons' month stays; another month brings its own.
    void keepsItsMonthWhileTheInstantStaysInIt()
    {
        WithChart fx;
        fx.window->findChild<QPushButton*>("NextMonth")->click();
        fx.field("Hi")->setText("28");
        QCOMPARE(fx.window->month(), (chart::Month{2027, 1}));
        fx.field("tuki")->setText("11");
        QCOMPARE(fx.window->month(), (chart::Month{2026, 11}));
    }

    void clickTypesTheDayAndHour_data()
    {
        QTest::addColumn<bool>("telescope");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::newRow("upright, evening") << false << 10 << 21 << 40;
        QTest::newRow("inverted, first hour") << true << 1 << 0 << 20;
        QTest::newRow("inverted, last hour") << true << 28 << 23 << 30;
    }

    void clickTypesTheDayAndHour()
    {
        QFETCH(bool, telescope);
        QFETCH(int, day);
        QFETCH(int, hour);
        QFETCH(int, minute);
        WithChart fx;
        fx.control<QRadioButton>(telescope ? "Option1(1)" : "Option1(0)")->click();
        fx.window->findChild<QPushButton*>("NextMonth")->click();
        fx.window->findChild<QPushButton*>("NextMonth")->click();
        QCOMPARE(fx.window->month(), (chart::Month{2027, 2}));
        const chart::Layout layout =
            chart::LayoutOf(chart::DefaultWidth, chart::SpanOf({2027, 2}), telescope);
        const double jdUt =
            observing::JdUtOf(observer::InstantOf({2027, 2, day, hour, minute, 0, 0}));
        auto* canvas = fx.window->findChild<QWidget*>("ChartCanvas");
        QTest::mouseClick(canvas, Qt::LeftButton, {},
                          QPoint(int(layout.centre()) + 100, int(layout.yOf(jdUt))));
        QCOMPARE(fx.fields(),
                 (QStringList{"2027", "2", QString::number(day), QString::number(hour), "0"}));
        QCOMPARE(fx.window->month(), (chart::Month{2027, 2}));
        // Above the days nothing is typed.
        QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(int(layout.centre()), 10));
        QCOMPARE(fx.field("Hi")->text(), QString::number(day));
    }

    // A month beyond the years charted shows no chart: a click on where one stood types
    // nothing (found by the window's fuzz test).
    void aClickOnAMonthNotChartedTypesNothing()
    {
        WithChart fx;
        fx.field("Nen")->setText("7750");
        QVERIFY(!chart::IsCharted(fx.window->month()));
        const QStringList before = fx.fields();
        auto* canvas = fx.window->findChild<QWidget*>("ChartCanvas");
        for (int y = 0; y < canvas->height(); y += 97)
            QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(canvas->width() / 2, y));
        QCOMPARE(fx.fields(), before);
    }

    // PageUp/PageDown press their button and click it a moment later; the instant may bring
    // the first or last month charted meanwhile, and the click, which Qt still delivers to
    // the button now disabled, must not step past it.
    void aKeysLateClickStaysWithinTheMonthsCharted_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::newRow("PageUp, brought to the first") << int(Qt::Key_PageUp) << "1800"
                                                      << "1";
        QTest::newRow("PageDown, brought to the last") << int(Qt::Key_PageDown) << "2200"
                                                       << "12";
    }

    void aKeysLateClickStaysWithinTheMonthsCharted()
    {
        QFETCH(int, key);
        QFETCH(QString, year);
        QFETCH(QString, month);
        WithChart fx;
        QApplication::setActiveWindow(fx.window);
        QVERIFY(QTest::qWaitForWindowActive(fx.window));
        auto* button =
            fx.window->findChild<QPushButton*>(key == Qt::Key_PageUp ? "PrevMonth" : "NextMonth");
        QTest::keyClick(fx.window, Qt::Key(key));
        QVERIFY(button->isDown());  // its click still to come
        fx.field("Nen")->setText(year);
        fx.field("tuki")->setText(month);
        const chart::Month edge{year.toInt(), month.toInt()};
        QCOMPARE(fx.window->month(), edge);
        QVERIFY(!button->isEnabled());
        QTest::qWait(300);
        QCOMPARE(fx.window->month(), edge);
    }

    void escapeCloses()
    {
        WithChart fx;
        QApplication::setActiveWindow(fx.window);
        QVERIFY(QTest::qWaitForWindowActive(fx.window));
        QTest::keyClick(fx.window->findChild<QWidget*>("NextMonth"), Qt::Key_Escape);
        QVERIFY(!fx.window->isVisible());
    }
};

QTEST_MAIN(ChartWindowTest)
#include "ChartWindowTest.moc"
