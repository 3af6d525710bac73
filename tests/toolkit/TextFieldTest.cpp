#include "toolkit/TextField.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

using namespace toolkit;

// A shown, focused field with a typing limit, as the date-time fields are.
class FieldFixture {
public:
    explicit FieldFixture(int limit)
    {
        field.setTypingLimit(limit);
        QObject::connect(&field, &TextField::Change, &field, [this] { seen << field.text(); });
    }
    bool showAndFocus()
    {
        window.resize(200, 60);
        field.setParent(&window);
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        field.setFocus();
        return field.hasFocus();
    }
    QWidget window;
    TextField field;
    QStringList seen;  // the text as each Change saw it
};

class TextFieldTest : public QObject {
    Q_OBJECT
private slots:
    void codeKeepsAnyText_data();
    void codeKeepsAnyText();
    void typingStopsAtTheLimit_data();
    void typingStopsAtTheLimit();
    void overlongCodeTextShrinksButDoesNotGrow();
    void pastePastTheLimitIsUndone();
    void changeNestsInsideItsOwnHandler();
};

void TextFieldTest::codeKeepsAnyText_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("text");
    QTest::newRow("design text with CR LF") << 2 << "1\r\n";
    QTest::newRow("longer than the limit") << 9 << "12345678901234";
    QTest::newRow("spin value written back") << 2 << "-1";
    QTest::newRow("no limit") << 0 << QString(300, u'7');
}

void TextFieldTest::codeKeepsAnyText()
{
    QFETCH(int, limit);
    QFETCH(QString, text);
    FieldFixture f(limit);
    f.field.setText(text);
    QCOMPARE(f.field.text(), text);
    QCOMPARE(f.seen, QStringList{text});
    // The same text again is no change.
    f.field.setText(text);
    QCOMPARE(f.seen.size(), 1);
}

void TextFieldTest::typingStopsAtTheLimit_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("month field") << 2 << "123"
                                 << "12";
    QTest::newRow("year field") << 9 << "20000000000"
                                << "200000000";
    QTest::newRow("no limit") << 0 << "20000000000"
                              << "20000000000";
}

void TextFieldTest::typingStopsAtTheLimit()
{
    QFETCH(int, limit);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    FieldFixture f(limit);
    QVERIFY(f.showAndFocus());
    QTest::keyClicks(&f.field, typed);
    QCOMPARE(f.field.text(), kept);
    // One Change per accepted keystroke, none for a refused one.
    QCOMPARE(f.seen.size(), kept.size());
    QCOMPARE(f.seen.last(), kept);

    // Replacing a selection keeps the length, so it is allowed at the limit.
    f.field.selectAll();
    QTest::keyClick(&f.field, Qt::Key_5);
    QCOMPARE(f.field.text(), "5");
}

void TextFieldTest::overlongCodeTextShrinksButDoesNotGrow()
{
    FieldFixture f(2);
    QVERIFY(f.showAndFocus());
    f.field.setText("1\r\n");
    f.field.end(false);
    QTest::keyClick(&f.field, Qt::Key_4);
    QCOMPARE(f.field.text(), "1\r\n");
    QTest::keyClick(&f.field, Qt::Key_Backspace);
    QCOMPARE(f.field.text(), "1\r");
    // Still at the limit: one more character would pass it.
    QTest::keyClick(&f.field, Qt::Key_4);
    QCOMPARE(f.field.text(), "1\r");
    QTest::keyClick(&f.field, Qt::Key_Backspace);
    QTest::keyClick(&f.field, Qt::Key_3);
    QCOMPARE(f.field.text(), "13");
    QCOMPARE(f.seen, (QStringList{"1\r\n", "1\r", "1", "13"}));
}

void TextFieldTest::pastePastTheLimitIsUndone()
{
    FieldFixture f(9);
    QVERIFY(f.showAndFocus());
    f.field.setText("2000");
    f.field.end(false);
    QGuiApplication::clipboard()->setText("123456");
    f.field.paste();
    QCOMPARE(f.field.text(), "2000");
    QGuiApplication::clipboard()->setText("12345");
    QTest::keyClick(&f.field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.field.text(), "200012345");
    QCOMPARE(f.seen, (QStringList{"2000", "200012345"}));
}

void TextFieldTest::changeNestsInsideItsOwnHandler()
{
    // A carry writes the field from its own handler: the nested Change runs to its end
    // inside the write, and the outer one then sees the final text.
    FieldFixture f(2);
    QStringList afterHandler;
    QObject::connect(&f.field, &TextField::Change, &f.field, [&] {
        if (f.field.text() == "13")
            f.field.setText("1");
        afterHandler << f.field.text();
    });
    QVERIFY(f.showAndFocus());
    QTest::keyClicks(&f.field, "13");
    QCOMPARE(f.field.text(), "1");
    QCOMPARE(f.seen, (QStringList{"1", "13", "1"}));
    QCOMPARE(afterHandler, (QStringList{"1", "1", "1"}));
    // Typing goes on after the carry.
    QTest::keyClick(&f.field, Qt::Key_2);
    QCOMPARE(f.field.text(), "12");
}

QTEST_MAIN(TextFieldTest)
#include "TextFieldTest.moc"
