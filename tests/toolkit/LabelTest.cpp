#include "toolkit/Label.h"

#include <QScreen>
#include <QTest>

using namespace toolkit;

class LabelTest : public QObject {
    Q_OBJECT
private slots:
    void captionKeptAndBrokenIntoLines_data();
    void captionKeptAndBrokenIntoLines();
    void autoSizeFitsEachCaption();
    void withoutAutoSizeTheSizeStays();
    void drawnAsQLabelDrawsItsText_data();
    void drawnAsQLabelDrawsItsText();
    void qLabelsOwnPropertiesSetLater();
    void screenShowsEachNewCaption_data();
    void screenShowsEachNewCaption();
    void newDigitsDrawnAsTheirCaptionShapedAfresh_data();
    void newDigitsDrawnAsTheirCaptionShapedAfresh();
};

void LabelTest::captionKeptAndBrokenIntoLines_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("lines");
    QTest::newRow("one line") << "Tavorin" << 1;
    QTest::newRow("carriage return") << "line one\rline two" << 2;
    QTest::newRow("CR LF is one break") << "line one\r\nline two" << 2;
    QTest::newRow("four lines") << "a\rb\rc\rd" << 4;
    QTest::newRow("markup shown as text") << "<b>bold</b>\r<i>x</i>" << 2;
}

void LabelTest::captionKeptAndBrokenIntoLines()
{
    QFETCH(QString, caption);
    QFETCH(int, lines);
    Label label;
    label.setCaption(caption);
    QCOMPARE(label.caption(), caption);
    // What a screen reader reads, though the label may draw the caption itself.
    QCOMPARE(label.accessibleName().split('\n').size(), lines);
    QVERIFY(!label.accessibleName().contains('\r'));

    Label oneLine("X");
    const int lineHeight = oneLine.sizeHint().height();
    const int lineSpacing = label.fontMetrics().lineSpacing();
    QVERIFY2(qAbs(label.sizeHint().height() - (lineHeight + (lines - 1) * lineSpacing)) <= 2,
             qPrintable(QString::number(label.sizeHint().height())));
    if (caption.startsWith('<'))
        QVERIFY(label.sizeHint().width() >= label.fontMetrics().horizontalAdvance("<b>bold</b>"));
}

void LabelTest::autoSizeFitsEachCaption()
{
    QWidget window;
    Label label("木星の中央経度を計算します", &window);
    label.setGeometry(8, 8, 416, 32);
    label.setAutoSize(true);
    const QSize oneLine = label.size();

    const QString wide = "CM Ⅰ= 197.18　        CMⅠcc= 196.66";
    label.setCaption("中央経度（陰を含む）    輝面中央経度 \r" + wide +
                     "\r CM Ⅱ= 173.63\r CM Ⅲ= 056.17");
    const QFontMetrics fm = label.fontMetrics();
    QVERIFY(label.height() >= 4 * fm.height());
    QVERIFY(label.width() >= fm.horizontalAdvance(wide));
    QVERIFY(label.height() > oneLine.height());

    label.setCaption("short");
    QCOMPARE(label.size(), label.sizeHint());
    QVERIFY(label.height() < 2 * fm.height());
}

void LabelTest::withoutAutoSizeTheSizeStays()
{
    QWidget window;
    Label label("Label9", &window);
    label.setGeometry(8, 8, 41, 13);
    label.setCaption("a\rb\rc\rd");
    QCOMPARE(label.size(), QSize(41, 13));
}

// The label lays its caption out itself, once; what it shows and the size it asks for must
// be QLabel's own for the same text, font, alignment and geometry.
void LabelTest::drawnAsQLabelDrawsItsText_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QSize>("size");  // empty for a label that sizes itself
    QTest::addColumn<bool>("enabled");
    const QFont gothic("IPAGothic", 12);
    const QFont proportional("IPAPGothic", 11);
    const QString table =
        "中央経度（陰を含む）    輝面中央経度 \rCM Ⅰ= 278.97　        CMⅠcc= 278.54\r"
        " CM Ⅱ= 232.76          CMⅡcc= 232.33 (GRS予想経度 053.0)\r CM Ⅲ= 303.01";
    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    QTest::newRow("four lines, sized to fit") << table << gothic << left << QSize() << true;
    QTest::newRow("one line with a trailing space")
        << "世界時（ＵＴ） 2024年 3月 1日　12時00分00秒 " << gothic << left << QSize() << true;
    QTest::newRow("Latin and digits") << "Label9 4倍 &x" << proportional << left << QSize() << true;
    QTest::newRow("right and top, wider box")
        << "年" << gothic << int(Qt::AlignRight | Qt::AlignTop) << QSize(40, 30) << true;
    QTest::newRow("centred both ways")
        << "a\rbb\rccc" << proportional << int(Qt::AlignCenter) << QSize(61, 57) << true;
    QTest::newRow("bottom, overflowing and clipped")
        << table << gothic << int(Qt::AlignBottom) << QSize(90, 40) << true;
    QTest::newRow("centred, lines beyond the box")
        << table << gothic << left << QSize(80, 17) << true;
    QTest::newRow("disabled") << "実時間運転" << proportional << left << QSize() << false;
    QTest::newRow("tab expanded as QLabel does")
        << "a\tb" << proportional << left << QSize() << true;
}

void LabelTest::drawnAsQLabelDrawsItsText()
{
    QFETCH(QString, caption);
    QFETCH(QFont, font);
    QFETCH(int, alignment);
    QFETCH(QSize, size);
    QFETCH(bool, enabled);
    QWidget window;
    Label label(QString(), &window);
    QLabel reference(&window);
    reference.setTextFormat(Qt::PlainText);
    for (QLabel* each : {static_cast<QLabel*>(&label), &reference}) {
        each->setFont(font);
        each->setAlignment(Qt::Alignment(alignment));
        each->setEnabled(enabled);
        each->move(4, 4);
        if (size.isValid())
            each->resize(size);
    }
    label.setAutoSize(!size.isValid());
    label.setCaption(caption);
    reference.setText(QString(caption).replace('\r', '\n'));
    if (!size.isValid())
        reference.adjustSize();

    QCOMPARE(label.sizeHint(), reference.sizeHint());
    QCOMPARE(label.minimumSizeHint(), reference.minimumSizeHint());
    QCOMPARE(label.size(), reference.size());
    QCOMPARE(label.grab().toImage(), reference.grab().toImage());
    // Drawn again from the same layout, and again after the font changes.
    QCOMPARE(label.grab().toImage(), reference.grab().toImage());
    font.setPointSize(font.pointSize() + 3);
    label.setFont(font);
    reference.setFont(font);
    QCOMPARE(label.sizeHint(), reference.sizeHint());
    QCOMPARE(label.grab().toImage(), reference.grab().toImage());
}

// Wrapping and margins are QLabel's: set after the caption, they hand the caption back to it,
// and it is taken again once they are gone.
void LabelTest::qLabelsOwnPropertiesSetLater()
{
    QWidget window;
    Label label(QString(), &window);
    QLabel reference(&window);
    const QString caption = "CM Ⅰ= 278.97 and a few more words\rsecond line";
    label.setCaption(caption);
    reference.setText(QString(caption).replace('\r', '\n'));
    for (QLabel* each : {static_cast<QLabel*>(&label), &reference}) {
        each->setWordWrap(true);
        each->setMargin(3);
        each->resize(120, 90);
    }
    QCOMPARE(label.sizeHint(), reference.sizeHint());
    QCOMPARE(label.grab().toImage(), reference.grab().toImage());
    QCOMPARE(label.text(), reference.text());

    for (QLabel* each : {static_cast<QLabel*>(&label), &reference}) {
        each->setWordWrap(false);
        each->setMargin(0);
    }
    QCOMPARE(label.sizeHint(), reference.sizeHint());
    QCOMPARE(label.grab().toImage(), reference.grab().toImage());
    QCOMPARE(label.caption(), caption);
}

// A new caption repaints only where it differs; what reaches the screen must still be what a
// full paint of the window gives.
void LabelTest::screenShowsEachNewCaption_data()
{
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("autoSize");
    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    QTest::newRow("digits within a line")
        << QStringList{"CM Ⅰ= 278.97\rCMⅡ= 232.76", "CM Ⅰ= 279.01\rCMⅡ= 232.70",
                       "CM Ⅰ= 279.01\rCMⅡ= 232.70"}
        << left << true;
    QTest::newRow("widths change, the rest of the line moves")
        << QStringList{"iiii WWWW tail", "WWWW iiii tail", "ii tail", "W.W.W.W.W.W tail"} << left
        << true;
    QTest::newRow("lines come and go")
        << QStringList{"one", "one\rtwo", "one\rtwo\rthree", "three"} << left << true;
    QTest::newRow("fixed box, top") << QStringList{"12時00分00秒", "12時59分07秒", "1時0分0秒"}
                                    << int(Qt::AlignLeft | Qt::AlignTop) << false;
    QTest::newRow("fixed box, a long tail moves")
        << QStringList{"W and a long tail", "i and a long tail", "WWW and a long tail"}
        << int(Qt::AlignLeft | Qt::AlignTop) << false;
    QTest::newRow("fixed box, right aligned")
        << QStringList{"4倍", "12倍", "6倍"} << int(Qt::AlignRight | Qt::AlignVCenter) << false;
    QTest::newRow("to nothing, to a tab and back")
        << QStringList{"abc", "", "a\tb", "abc", "abd"} << left << true;
}

void LabelTest::screenShowsEachNewCaption()
{
    QFETCH(QStringList, captions);
    QFETCH(int, alignment);
    QFETCH(bool, autoSize);
    QWidget window;
    window.resize(320, 120);
    Label label(captions.first(), &window);
    label.setFont(QFont("IPAPGothic", 12));
    label.setAlignment(Qt::Alignment(alignment));
    label.setGeometry(10, 10, 200, 60);
    label.setAutoSize(autoSize);
    // A sibling over part of the label, as the group box lies over the table of meridians.
    QLabel over("over", &window);
    over.setGeometry(30, 30, 40, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const QString& caption : captions) {
        label.setCaption(caption);
        QCoreApplication::processEvents();
        const QImage screen = window.screen()->grabWindow(window.winId()).toImage();
        QCOMPARE(screen.convertToFormat(QImage::Format_RGB32),
                 window.grab().toImage().convertToFormat(QImage::Format_RGB32));
    }
}

// A caption whose digits alone changed may reuse the shaping of the one before; whatever it
// reuses, it must look as the same caption set on a new label does.
void LabelTest::newDigitsDrawnAsTheirCaptionShapedAfresh_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QStringList>("captions");
    const QStringList times{
        "世界時（ＵＴ） 2024年 3月 1日　12時00分00秒\rﾕﾘｳｽ日(力学時) 2460371.00080",
        "世界時（ＵＴ） 2024年 3月 1日　12時01分00秒\rﾕﾘｳｽ日(力学時) 2460371.00149",
        "世界時（ＵＴ） 2024年 3月 1日　19時59分00秒\rﾕﾘｳｽ日(力学時) 2460371.33482",
        "世界時（ＵＴ） 2024年 3月 1日　20時00分00秒\rﾕﾘｳｽ日(力学時) 2460371.33551"};
    const QStringList meridians{"中央経度\rCM Ⅰ= 278.97　CMⅠcc= 279.01\r CM Ⅱ= 232.76 (GRS 058.2)",
                                "中央経度\rCM Ⅰ= 279.58　CMⅠcc= 279.62\r CM Ⅱ= 233.37 (GRS 058.2)",
                                "中央経度\rCM Ⅰ= 111.11　CMⅠcc= 111.15\r CM Ⅱ= 100.00 (GRS 058.3)"};
    const QStringList kerned{"AV 17.4\rT7 W.1", "AV 71.4\rT1 W.7", "AV 7A.4\rT1 W.7"};
    QTest::newRow("fixed-width gothic, times") << "IPAGothic" << times;
    QTest::newRow("fixed-width gothic, meridians") << "IPAGothic" << meridians;
    QTest::newRow("proportional gothic") << "IPAPGothic" << times;
    QTest::newRow("a font that kerns its digits") << "DejaVu Sans" << kerned;
    QTest::newRow("mincho, a digit becomes a letter") << "IPAMincho" << kerned;
}

void LabelTest::newDigitsDrawnAsTheirCaptionShapedAfresh()
{
    QFETCH(QString, family);
    QFETCH(QStringList, captions);
    const QFont font(family, 12);
    Label stepped(captions.first());
    stepped.setFont(font);
    stepped.setAutoSize(true);
    for (const QString& caption : captions) {
        stepped.setCaption(caption);
        Label fresh(caption);
        fresh.setFont(font);
        fresh.setAutoSize(true);
        QCOMPARE(stepped.size(), fresh.size());
        QCOMPARE(stepped.grab().toImage(), fresh.grab().toImage());
    }
}

QTEST_MAIN(LabelTest)
#include "LabelTest.moc"
