// A capture dropped on the window: its mid-time in the fields to the second, as an
// activated event's; a file without a time leaves them, saying why; warnings are shown.

#include "tests/support/CaptureFiles.h"
#include "tests/support/FormFixture.h"

#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

class CaptureDropTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    static QStringList fields(const FormFixture& fx)
    {
        QStringList texts;
        for (const char* name : {"Nen", "tuki", "Hi", "Jikoku", "Hun", "Byo"})
            texts << fx.field(name)->text();
        return texts;
    }

    // Drags the file onto the window's middle and lets go, as the window system delivers
    // it: the enter, then the drop. Whether the window took the drag.
    static bool drop(const FormFixture& fx, const QString& path)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at = fx.form->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(fx.form.get(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(fx.form.get(), &dropped);
        QCoreApplication::processEvents();
        return true;
    }

    static QMessageBox* message(const FormFixture& fx)
    {
        return fx.form->findChild<QMessageBox*>("CaptureMessage");
    }

private slots:
    // Frames 16:20:00.0 to 16:20:57.5 UT: the middle, 16:20:28.75, is 01:20:29 JST the
    // next day, across the month's end.
    void aVideoSetsTheFieldsToItsMidTime()
    {
        FormFixture fx;
        capturefiles::Ser ser;
        ser.frames = 24;
        ser.utc = capturefiles::Ticks(2026, 12, 31, 16, 20);
        ser.stamps = capturefiles::Stamps(ser.utc, 25'000'000, 24);
        const QString path = dir_.filePath("jupiter.ser");
        capturefiles::Write(path.toStdString(), ser);
        QVERIFY(drop(fx, path));
        QCOMPARE(fields(fx), (QStringList{"2027", "1", "1", "1", "20", "29"}));
        // The local start is missing, not wrong: nothing to warn of.
        QVERIFY(!message(fx));
    }

    void warningsAreShownInWords()
    {
        FormFixture fx;
        capturefiles::Ser ser;
        ser.utc = capturefiles::Ticks(2026, 12, 25, 16, 20);
        const QString path = dir_.filePath("2026-12-25-1620_5.ser");
        capturefiles::Write(path.toStdString(), ser);
        QVERIFY(drop(fx, path));
        QCOMPARE(fields(fx), (QStringList{"2026", "12", "26", "1", "20", "30"}));
        QVERIFY(message(fx));
        QVERIFY(message(fx)->text().contains(u16(u"フレームごとの時刻がありません")));
    }

    void aFileWithoutATimeLeavesTheFieldsAndSaysWhy()
    {
        struct Case {
            const char* name;
            const char16_t* reason;
        };
        const Case cases[] = {
            {"notes.txt", u"時刻がありません"},
            {"cut.ser", u"途中で切れています"},
        };
        for (const Case& c : cases) {
            FormFixture fx;
            capturefiles::Ser cut;
            cut.cutTo = 190;
            capturefiles::Write(dir_.filePath(c.name).toStdString(), cut);
            const QStringList before = fields(fx);
            QVERIFY(drop(fx, dir_.filePath(c.name)));
            QCOMPARE(fields(fx), before);
            QVERIFY2(message(fx), c.name);
            QVERIFY2(message(fx)->text().contains(u16(c.reason)), qPrintable(message(fx)->text()));
            QVERIFY(message(fx)->text().contains(c.name));
        }
    }

    void onlyFilesAreTaken()
    {
        FormFixture fx;
        QMimeData text;
        text.setText("2026-12-25T21:00");
        QDragEnterEvent enter({10, 10}, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(fx.form.get(), &enter);
        QVERIFY(!enter.isAccepted());
    }
};

QTEST_MAIN(CaptureDropTest)
#include "CaptureDropTest.moc"
