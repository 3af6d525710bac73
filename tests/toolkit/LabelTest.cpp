#include "app/toolkit/Label.h"

#include <QTest>

using namespace toolkit;

class LabelTest : public QObject {
    Q_OBJECT
private slots:
    void captionKeptAndBrokenIntoLines_data();
    void captionKeptAndBrokenIntoLines();
    void autoSizeFitsEachCaption();
    void withoutAutoSizeTheSizeStays();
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
    label.setCaption("中央経度（陰を含む）    輝面中央経度 \r" + wide + "\r CM Ⅱ= 173.63\r CM Ⅲ= 056.17");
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

QTEST_MAIN(LabelTest)
#include "LabelTest.moc"
