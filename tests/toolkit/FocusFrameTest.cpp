// Controls that paint themselves show the style's focus frame once Tab brings the focus,
// and lose it with the focus; the frame leaves a picture's drawing untouched.

#include "toolkit/PictureBox.h"
#include "toolkit/SpinBar.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

using namespace toolkit;

Q_DECLARE_METATYPE(std::function<QWidget*()>)

class FocusFrameTest : public QObject {
    Q_OBJECT
private slots:
    void tabShowsTheFocus_data()
    {
        QTest::addColumn<std::function<QWidget*()>>("make");
        QTest::newRow("spin bar") << std::function<QWidget*()>([] {
            auto* bar = new SpinBar(60, -1, 0);
            bar->setFixedSize(14, 25);
            return bar;
        });
        QTest::newRow("picture box") << std::function<QWidget*()>([] {
            auto* box = new PictureBox(PictureBox::Border::Sunken);
            box->setFixedSize(120, 40);
            box->setBackColor(0x000000);
            return box;
        });
    }

    void tabShowsTheFocus()
    {
        QFETCH(std::function<QWidget*()>, make);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* before = new QLineEdit;
        QWidget* control = make();
        layout->addWidget(before);
        layout->addWidget(control);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        before->setFocus();
        QTRY_VERIFY(before->hasFocus());
        const QImage unfocused = control->grab().toImage();

        QTest::keyClick(before, Qt::Key_Tab);
        QVERIFY(control->hasFocus());
        const QImage focused = control->grab().toImage();
        QVERIFY2(focused != unfocused, "the focused control must look focused");
        if (auto* box = qobject_cast<PictureBox*>(control)) {
            const QRect area = box->contentsRect();
            QCOMPARE(focused.copy(area), unfocused.copy(area));
        }

        QTest::keyClick(control, Qt::Key_Backtab);
        QVERIFY(before->hasFocus());
        QCOMPARE(control->grab().toImage(), unfocused);
    }
};

QTEST_MAIN(FocusFrameTest)
#include "FocusFrameTest.moc"
