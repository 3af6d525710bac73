// The observer's measured GRS longitude in the window: the caption and the spot follow it,
// the dialog refuses what --grs would refuse and stores what it accepts, and a damaged
// settings file is ignored with a note. The settings live in a folder of this test's own.

#include "app/dialogs/GrsDialog.h"
#include "settings/ObserverSettings.h"
#include "skyview/DesignSizes.h"
#include "tests/support/FormFixture.h"
#include "toolkit/Color.h"
#include "toolkit/NumberText.h"
#include "toolkit/Twips.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QColor Spot = toolkit::colorFromBgr(0x0000FF);

// The spot's pixels in the sky: how many, and their mean column.
struct SpotPixels {
    int count = 0;
    double meanX = 0;
};

SpotPixels spotIn(const QImage& sky)
{
    SpotPixels s;
    for (int y = 0; y < sky.height(); ++y) {
        for (int x = 0; x < sky.width(); ++x) {
            if (sky.pixelColor(x, y) == Spot) {
                ++s.count;
                s.meanX += x;
            }
        }
    }
    if (s.count > 0)
        s.meanX /= s.count;
    return s;
}

observer::MeasuredGrs measured(double longitude)
{
    const observer::MeasuredGrsReading r = observer::ReadMeasuredGrs("0", "2024-03-01T21:00", "0");
    return {ephemeris::Norm360(longitude), r.value->at, 0};
}

QImage skyWith(const std::optional<observer::MeasuredGrs>& value)
{
    if (!settings::StoreGrs(value))
        qFatal("the test's settings folder takes no value");
    FormFixture f;
    return f.control<toolkit::PictureBox>("Picture1")->image();
}

// Answers the question 予想値に戻す asks with one of its buttons.
void answer(QWidget* dialog, const char* button)
{
    auto* question = dialog->findChild<QMessageBox*>("GrsForgetQuestion");
    if (!question || !question->isVisible())
        qFatal("予想値に戻す asked nothing");
    question->findChild<QAbstractButton*>(button)->click();
}

}  // namespace

class GrsSettingTest : public QObject {
    Q_OBJECT

    QTemporaryDir settings_;

    QString settingsFile() const { return QString::fromStdString(settings::SettingsLocation()); }

private slots:
    void initTestCase()
    {
        // Before anything reads a setting: Qt keeps the folder it first finds.
        QVERIFY(settings_.isValid());
        qputenv("XDG_CONFIG_HOME", settings_.path().toUtf8());
        QVERIFY(settingsFile().startsWith(settings_.path()));
    }

    QString settingsFolder() const { return QFileInfo(settingsFile()).absolutePath(); }

    void init() { QVERIFY(settings::StoreGrs(std::nullopt)); }

    // The folder comes back whatever a test blocked it with.
    void cleanup()
    {
        if (QFileInfo(settingsFolder()).isFile())
            QVERIFY(QFile::remove(settingsFolder()));
        QVERIFY(QDir().mkpath(settingsFolder()));
    }

    void captionShowsTheMeasurement_data()
    {
        QTest::addColumn<double>("longitude");
        QTest::addColumn<double>("drift");
        QTest::addColumn<QString>("shown");
        // Measured at the fixture's instant, and 30.436875 days before it at 2 degrees a month.
        QTest::newRow("at the instant") << 45.5 << 0.0 << "045.5";
        QTest::newRow("a month of drift") << 358.9 << 2.0 << "000.9";
    }

    void captionShowsTheMeasurement()
    {
        QFETCH(double, longitude);
        QFETCH(double, drift);
        QFETCH(QString, shown);
        const observer::MeasuredGrs at = measured(0);
        const observer::Instant before{at.at.seconds - int64_t(30.436875 * 86400), 0};
        QVERIFY(settings::StoreGrs(
            observer::MeasuredGrs{longitude, drift == 0 ? at.at : before, drift}));
        FormFixture f;
        QVERIFY2(f.caption("Taikei").contains(u16(u"(GRS実測経度 ") + shown + u')'),
                 qPrintable(f.caption("Taikei")));
        QVERIFY(!f.caption("Taikei").contains(u16(u"予想")));
    }

    void withoutAValueTheCaptionIsThePrediction()
    {
        FormFixture f;
        QVERIFY(f.caption("Taikei").contains(
            u16(u"(GRS予想経度 ") + toolkit::formatNumber(f.form->grsLong, u16(u"000.0")) + u')'));
    }

    // Drawn by the rule of the prediction: the prediction's own longitude stored as a
    // measurement draws the very same sky; the spot follows the longitude across the disk
    // and is hidden when it faces away.
    void spotStandsAtTheMeasuredLongitude()
    {
        const QImage predicted = skyWith(std::nullopt);
        FormFixture plain;
        const double grs = plain.form->grsLong;
        const double cm = plain.form->cmII;
        QCOMPARE(skyWith(measured(grs)), predicted);

        const SpotPixels centre = spotIn(skyWith(measured(cm)));
        const SpotPixels east = spotIn(skyWith(measured(cm - 40)));
        const SpotPixels west = spotIn(skyWith(measured(cm + 40)));
        QVERIFY(centre.count > 0 && east.count > 0 && west.count > 0);
        QVERIFY(std::abs(east.meanX - centre.meanX) > 5);
        QVERIFY(std::abs((east.meanX + west.meanX) / 2 - centre.meanX) < 1.5);
        QCOMPARE(spotIn(skyWith(measured(cm + 180))).count, 0);
    }

    void dialogRefusesWhatItCannotUse_data()
    {
        QTest::addColumn<QString>("longitude");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("drift");
        QTest::addColumn<QString>("named");  // in the dialog's note
        QTest::addColumn<QString>("focused");
        QTest::newRow("longitude past 360") << "360.5"
                                            << "2026-12-01 21:00"
                                            << "0" << u16(u"経度") << "GrsLongitude";
        QTest::newRow("negative longitude") << "-1"
                                            << "2026-12-01 21:00"
                                            << "0" << u16(u"経度") << "GrsLongitude";
        QTest::newRow("no longitude") << ""
                                      << "2026-12-01 21:00"
                                      << "0" << u16(u"経度") << "GrsLongitude";
        QTest::newRow("unreadable instant") << "45.5"
                                            << "2026-12-32 21:00"
                                            << "0" << u16(u"測定日時") << "GrsTime";
        QTest::newRow("instant past 8500") << "45.5"
                                           << "9000-01-01"
                                           << "0" << u16(u"測定日時") << "GrsTime";
        QTest::newRow("drift beyond 360") << "45.5"
                                          << "2026-12-01 21:00"
                                          << "-360.1" << u16(u"ドリフト") << "GrsDrift";
        QTest::newRow("unreadable drift") << "45.5"
                                          << "2026-12-01 21:00"
                                          << "1,5" << u16(u"ドリフト") << "GrsDrift";
    }

    void dialogRefusesWhatItCannotUse()
    {
        QFETCH(QString, longitude);
        QFETCH(QString, time);
        QFETCH(QString, drift);
        QFETCH(QString, named);
        QFETCH(QString, focused);
        FormFixture f;
        const QString before = f.caption("Taikei");
        f.control<QPushButton>("GrsSetting")->click();
        auto* dialog = f.form->findChild<GrsDialog*>("GrsDialog");
        QVERIFY(dialog && dialog->isVisible());
        dialog->findChild<QLineEdit*>("GrsLongitude")->setText(longitude);
        dialog->findChild<QLineEdit*>("GrsTime")->setText(time);
        dialog->findChild<QLineEdit*>("GrsDrift")->setText(drift);
        dialog->findChild<QPushButton*>("GrsSave")->click();

        QVERIFY(dialog->isVisible());
        const QString note = dialog->findChild<QLabel*>("GrsNote")->text();
        QVERIFY2(note.startsWith(named), qPrintable(note));
        QCOMPARE(dialog->focusWidget()->objectName(), focused);
        QVERIFY(!settings::ReadStoredGrs().value);
        QCOMPARE(f.caption("Taikei"), before);
    }

    // Saved, the measurement is in the file and in the caption at once; 予想値に戻す,
    // answered はい, forgets it and brings the prediction back.
    void dialogStoresAndForgets()
    {
        FormFixture f;
        const QString predicted = f.caption("Taikei");
        f.control<QPushButton>("GrsSetting")->click();
        auto* dialog = f.form->findChild<GrsDialog*>("GrsDialog");
        dialog->findChild<QLineEdit*>("GrsLongitude")->setText(u16(u"４５．５"));
        dialog->findChild<QLineEdit*>("GrsTime")->setText("2024-03-01 21:00");
        dialog->findChild<QLineEdit*>("GrsDrift")->setText("");
        dialog->findChild<QPushButton*>("GrsSave")->click();
        QVERIFY(!dialog->isVisible());
        QVERIFY(f.caption("Taikei").contains(u16(u"(GRS実測経度 045.5)")));
        const settings::StoredGrs stored = settings::ReadStoredGrs();
        QVERIFY(stored.value && stored.ignored.empty());
        QCOMPARE(observer::MeasuredGrsText(*stored.value), "45.5@2024-03-01T21:00:00+09:00,0");

        // The closed dialog is gone once the window's loop has run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!f.form->findChild<GrsDialog*>("GrsDialog"));
        f.control<QPushButton>("GrsSetting")->click();
        dialog = f.form->findChild<GrsDialog*>("GrsDialog");
        QCOMPARE(dialog->findChild<QLineEdit*>("GrsTime")->text(), "2024-03-01 21:00:00");
        dialog->findChild<QPushButton*>("GrsPrediction")->click();
        answer(dialog, "GrsForgetYes");
        QVERIFY(!dialog->isVisible());
        QCOMPARE(f.caption("Taikei"), predicted);
        QVERIFY(!settings::ReadStoredGrs().value);
    }

    // 予想値に戻す asks first, window-modal, いいえ the default; every answer but はい keeps
    // the stored measurement, the caption and the dialog as they were.
    void forgettingAsksFirst_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("forgets");
        QTest::newRow("いいえ") << "GrsForgetNo" << false;
        QTest::newRow("Enter, the default") << "Return" << false;
        QTest::newRow("Esc") << "Escape" << false;
        QTest::newRow("はい") << "GrsForgetYes" << true;
    }

    void forgettingAsksFirst()
    {
        QFETCH(QString, answer);
        QFETCH(bool, forgets);
        QVERIFY(settings::StoreGrs(measured(120)));
        FormFixture f;
        const QString measuredCaption = f.caption("Taikei");
        f.control<QPushButton>("GrsSetting")->click();
        auto* dialog = f.form->findChild<GrsDialog*>("GrsDialog");
        dialog->findChild<QPushButton*>("GrsPrediction")->click();
        auto* question = dialog->findChild<QMessageBox*>("GrsForgetQuestion");
        QVERIFY(question && question->isVisible());
        QCOMPARE(question->windowModality(), Qt::WindowModal);
        QCOMPARE(question->text(), u16(u"保存した実測値を消去しますか？"));
        QCOMPARE(question->defaultButton()->text(), u16(u"いいえ"));
        // Asked, nothing is erased yet.
        QVERIFY(settings::ReadStoredGrs().value);

        if (answer == "Return" || answer == "Escape")
            QTest::keyClick(question, answer == "Return" ? Qt::Key_Return : Qt::Key_Escape);
        else
            question->findChild<QAbstractButton*>(answer)->click();
        QVERIFY(!question->isVisible());
        QCOMPARE(bool(settings::ReadStoredGrs().value), !forgets);
        QCOMPARE(dialog->isVisible(), !forgets);
        QCOMPARE(f.caption("Taikei") == measuredCaption, !forgets);
    }

    // With nothing stored there is nothing to lose: 予想値に戻す closes without a question.
    void nothingStoredNothingAsked()
    {
        FormFixture f;
        f.control<QPushButton>("GrsSetting")->click();
        auto* dialog = f.form->findChild<GrsDialog*>("GrsDialog");
        dialog->findChild<QPushButton*>("GrsPrediction")->click();
        QVERIFY(!dialog->findChild<QMessageBox*>("GrsForgetQuestion"));
        QVERIFY(!dialog->isVisible());
    }

    // A value that cannot be stored leaves the dialog open, its note naming the file and
    // what stood in the way, and the window as it was. Tests run as root, whom no permission
    // stops, so a file stands where the settings folder must be.
    void failedSaveIsNoted()
    {
        FormFixture f;
        const QString before = f.caption("Taikei");
        QVERIFY(QDir(settingsFolder()).removeRecursively());
        QFile blocking(settingsFolder());
        QVERIFY(blocking.open(QIODevice::WriteOnly));
        blocking.close();

        f.control<QPushButton>("GrsSetting")->click();
        auto* dialog = f.form->findChild<GrsDialog*>("GrsDialog");
        dialog->findChild<QLineEdit*>("GrsLongitude")->setText("45.5");
        dialog->findChild<QLineEdit*>("GrsTime")->setText("2024-03-01 21:00");
        dialog->findChild<QPushButton*>("GrsSave")->click();

        QVERIFY(dialog->isVisible());
        auto* note = dialog->findChild<QLabel*>("GrsNote");
        QVERIFY(note->isVisible());
        QVERIFY2(note->text().startsWith(u16(u"保存できませんでした（") + settingsFile()) &&
                     note->text().contains(settingsFolder() + " is a file"),
                 qPrintable(note->text()));
        QCOMPARE(f.caption("Taikei"), before);
        QVERIFY(!settings::ReadStoredGrs().value);
        dialog->reject();
    }

    // Whatever the file holds, the window opens on the prediction and the dialog says why,
    // reading the file again as the command line does: a file that can be read only in part
    // gives its measurement to neither.
    void damagedFileIsIgnored_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("why");  // in the note's brackets
        QTest::newRow("longitude out of range")
            << QByteArray("[General]\nMeasuredGrs=999@2026-12-01\n") << "is no measurement";
        QTest::newRow("no measurement")
            << QByteArray("[General]\nMeasuredGrs=GRS\n") << "is no measurement";
        QTest::newRow("drift out of range")
            << QByteArray("[General]\nMeasuredGrs=\"45@2026-12-01,400\"\n") << "is no measurement";
        QTest::newRow("not text") << QByteArray("[General]\nMeasuredGrs=@Rect(1 2 3 4)\n")
                                  << "is no text";
        QTest::newRow("readable only in part")
            << QByteArray("[General]\nMeasuredGrs=45.5@2024-03-01T21:00\n[Window\n")
            << "can be read only in part as settings, so none of its values is used";
    }

    void damagedFileIsIgnored()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, why);
        QFile settings(settingsFile());
        QVERIFY(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
        settings.write(file);
        settings.close();

        FormFixture f;
        QVERIFY(f.caption("Taikei").contains(u16(u"(GRS予想経度 ")));
        f.control<QPushButton>("GrsSetting")->click();
        auto* dialog = f.form->findChild<GrsDialog*>("GrsDialog");
        auto* note = dialog->findChild<QLabel*>("GrsNote");
        QVERIFY(note->isVisible());
        QVERIFY2(note->text().startsWith(u16(u"保存されていた値は読めない")) &&
                     note->text().contains(why),
                 qPrintable(note->text()));
        QVERIFY(dialog->findChild<QLineEdit*>("GrsLongitude")->text().isEmpty());
        dialog->reject();
        QVERIFY(!settings::ReadStoredGrs().value);
    }

    // Beside the figure it belongs to, clear of every other control, at every width.
    void buttonOverlapsNoControl_data()
    {
        QTest::addColumn<double>("width");  // twips
        QTest::newRow("design") << double(skyview::DesignWidth);
        QTest::newRow("narrow") << 6000.0;
        QTest::newRow("wide") << 26000.0;
    }

    void buttonOverlapsNoControl()
    {
        QFETCH(double, width);
        FormFixture f;
        toolkit::setWindowWidth(f.form.get(), width);
        auto* button = f.control<QPushButton>("GrsSetting");
        const QRect taikei = f.control("Taikei")->geometry();
        QVERIFY(button->isVisible());
        QVERIFY(button->geometry().top() >= taikei.bottom());
        QVERIFY(std::abs(button->geometry().right() - taikei.right()) < 10);
        for (QWidget* other : f.form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other != button && other->isVisible() && !other->isWindow())
                QVERIFY2(!other->geometry().intersects(button->geometry()),
                         qPrintable(other->objectName()));
        }
    }
};

QTEST_MAIN(GrsSettingTest)
#include "GrsSettingTest.moc"
