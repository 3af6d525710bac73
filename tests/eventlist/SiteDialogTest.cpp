// The observer's site in the events window: the dialog picks a city or takes typed figures,
// refuses what --site would refuse, stores what it accepts and the list and its night line
// change at once; 既定に戻す forgets it; a damaged settings file is ignored with a note, and a
// failed save leaves the dialog open. The settings live in a folder of this test's own.

#include "app/events/EventsWindow.h"
#include "app/events/SiteDialog.h"
#include "settings/ObserverSettings.h"
#include "tests/support/FormFixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

// The events window of 22 December 2026, 21:00 JST, and its site dialog opened.
struct WithSiteDialog : FormFixture {
    WithSiteDialog() : FormFixture({2026, 12, 22, 21, 0, 0})
    {
        control<QPushButton>("Events")->click();
        window = form->findChild<eventlist::EventsWindow*>("EventsWindow");
        window->findChild<QPushButton*>("SiteSetting")->click();
        for (auto* d : window->findChildren<eventlist::SiteDialog*>("SiteDialog"))
            dialog = d->isVisible() ? d : dialog;
    }
    QString nightLine() const { return window->findChild<QLabel*>("NightSky")->text(); }
    QString altitudes() const
    {
        QString text;
        auto* list = window->findChild<QTreeWidget*>("EventsList");
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            text += list->topLevelItem(i)->text(4) + u' ';
        return text;
    }
    QLineEdit* edit(const char* name) const { return dialog->findChild<QLineEdit*>(name); }
    QPushButton* button(const char* name) const { return dialog->findChild<QPushButton*>(name); }
    QLabel* note() const { return dialog->findChild<QLabel*>("SiteNote"); }
    eventlist::EventsWindow* window = nullptr;
    eventlist::SiteDialog* dialog = nullptr;
};

}  // namespace

class SiteDialogTest : public QObject {
    Q_OBJECT

    QTemporaryDir settings_;

    QString settingsFile() const { return QString::fromStdString(settings::SettingsLocation()); }
    QString settingsFolder() const { return QFileInfo(settingsFile()).absolutePath(); }

private slots:
    void initTestCase()
    {
        // Before anything reads a setting: Qt keeps the folder it first finds.
        QVERIFY(settings_.isValid());
        qputenv("XDG_CONFIG_HOME", settings_.path().toUtf8());
        QVERIFY(settingsFile().startsWith(settings_.path()));
    }

    void init() { QVERIFY(settings::StoreSite(std::nullopt)); }

    // The folder comes back whatever a test blocked it with.
    void cleanup()
    {
        if (QFileInfo(settingsFolder()).isFile())
            QVERIFY(QFile::remove(settingsFolder()));
        QVERIFY(QDir().mkpath(settingsFolder()));
    }

    // Window-modal, with the window's handlers going on: no loop of its own.
    void opensWindowModalOnTheDefault()
    {
        WithSiteDialog fx;
        QVERIFY(fx.dialog);
        QCOMPARE(fx.dialog->windowModality(), Qt::WindowModal);
        QVERIFY(fx.nightLine().endsWith(u16(u"観測地: 東京, 35.6895 N, 139.6917 E（既定）")));
        QVERIFY(fx.edit("SiteLatitude")->text().isEmpty());
        QVERIFY(!fx.note()->isVisible());
        fx.button("SiteCancel")->click();
        QVERIFY(!fx.dialog->isVisible());
        QVERIFY(!settings::ReadStoredSite().value);
    }

    // A city picked fills the fields; saved, it is in the file as --site reads it, and the
    // night line and the altitudes are the city's at once.
    void pickedCityIsStoredAndShown()
    {
        WithSiteDialog fx;
        const QString tokyoAltitudes = fx.altitudes();
        auto* cities = fx.dialog->findChild<QComboBox*>("SiteCity");
        QCOMPARE(cities->count(), 8);
        cities->setCurrentIndex(cities->findText(u16(u"那覇")));
        QCOMPARE(fx.edit("SiteLatitude")->text(), "26.2125");
        QCOMPARE(fx.edit("SiteLongitude")->text(), "127.6811");
        QCOMPARE(fx.edit("SiteName")->text(), u16(u"那覇"));
        fx.button("SiteSave")->click();
        QVERIFY(!fx.dialog->isVisible());
        const settings::StoredSite stored = settings::ReadStoredSite();
        QVERIFY(stored.value && stored.ignored.empty());
        QCOMPARE(observer::SiteText(*stored.value), u16(u"26.2125,127.6811,那覇").toStdString());
        QVERIFY2(fx.nightLine().endsWith(u16(u"観測地: 那覇, 26.2125 N, 127.6811 E")),
                 qPrintable(fx.nightLine()));
        QVERIFY(fx.altitudes() != tokyoAltitudes);
        QVERIFY(fx.window->windowTitle().contains(u16(u"（那覇）")));

        // Opened again, the dialog shows what is stored; 既定に戻す forgets it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fx.window->findChild<QPushButton*>("SiteSetting")->click();
        auto* again = fx.window->findChild<eventlist::SiteDialog*>("SiteDialog");
        QCOMPARE(again->findChild<QLineEdit*>("SiteName")->text(), u16(u"那覇"));
        again->findChild<QPushButton*>("SiteDefault")->click();
        QVERIFY(!settings::ReadStoredSite().value);
        QVERIFY(fx.nightLine().endsWith(u16(u"（既定）")));
        QCOMPARE(fx.altitudes(), tokyoAltitudes);
    }

    // Opened on a stored city, the city is shown picked; on any other site its line is the
    // site, and chosen again after a city it puts the stored figures back.
    void opensOnTheStoredSite_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a city") << u16(u"43.0642,141.3469,札幌") << u16(u"札幌");
        QTest::newRow("the last city") << u16(u"26.2125,127.6811,那覇") << u16(u"那覇");
        QTest::newRow("a city's place, another name")
            << u16(u"43.0642,141.3469,自宅") << u16(u"自宅, 43.0642 N, 141.3469 E");
        QTest::newRow("no city, no name") << u16(u"-33.5,151.25") << u16(u"33.5 S, 151.25 E");
    }

    void opensOnTheStoredSite()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        const observer::SiteReading site = observer::ReadSite(stored.toStdString());
        QVERIFY(site.value && settings::StoreSite(site.value));
        WithSiteDialog fx;
        auto* cities = fx.dialog->findChild<QComboBox*>("SiteCity");
        QCOMPARE(cities->currentText(), shown);
        QCOMPARE(fx.edit("SiteName")->text(), QString::fromStdString(site.value->name));
        const QString latitude = fx.edit("SiteLatitude")->text();
        const QString longitude = fx.edit("SiteLongitude")->text();
        const int picked = cities->currentIndex();
        cities->setCurrentIndex(picked == 1 ? 2 : 1);
        cities->setCurrentIndex(picked);
        QCOMPARE(fx.edit("SiteLatitude")->text(), latitude);
        QCOMPARE(fx.edit("SiteLongitude")->text(), longitude);
        QCOMPARE(fx.edit("SiteName")->text(), QString::fromStdString(site.value->name));
        fx.button("SiteSave")->click();
        QCOMPARE(settings::ReadStoredSite().value, site.value);
    }

    void refusesWhatItCannotUse_data()
    {
        QTest::addColumn<QString>("latitude");
        QTest::addColumn<QString>("longitude");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("named");  // in the note
        QTest::addColumn<QString>("focused");
        QTest::newRow("latitude past 90") << "90.5"
                                          << "135"
                                          << "" << u16(u"緯度") << "SiteLatitude";
        QTest::newRow("no latitude") << ""
                                     << "135"
                                     << "" << u16(u"緯度") << "SiteLatitude";
        QTest::newRow("a comma in the latitude") << "34,69"
                                                 << "135"
                                                 << "" << u16(u"緯度") << "SiteLatitude";
        QTest::newRow("longitude past 180") << "34.69"
                                            << "-180.5"
                                            << "" << u16(u"経度") << "SiteLongitude";
        QTest::newRow("unreadable longitude") << "34.69"
                                              << "east"
                                              << "" << u16(u"経度") << "SiteLongitude";
        QTest::newRow("a tab in the name")
            << "34.69"
            << "135.5" << u16(u"大\t阪") << u16(u"名前") << "SiteName";
    }

    void refusesWhatItCannotUse()
    {
        QFETCH(QString, latitude);
        QFETCH(QString, longitude);
        QFETCH(QString, name);
        QFETCH(QString, named);
        QFETCH(QString, focused);
        WithSiteDialog fx;
        const QString before = fx.nightLine();
        fx.edit("SiteLatitude")->setText(latitude);
        fx.edit("SiteLongitude")->setText(longitude);
        fx.edit("SiteName")->setText(name);
        fx.button("SiteSave")->click();
        QVERIFY(fx.dialog->isVisible());
        QVERIFY2(fx.note()->text().startsWith(named), qPrintable(fx.note()->text()));
        QCOMPARE(fx.dialog->focusWidget()->objectName(), focused);
        QVERIFY(!settings::ReadStoredSite().value);
        QCOMPARE(fx.nightLine(), before);
        fx.dialog->reject();
    }

    // Whatever the file holds, the window uses the default and the dialog says why, reading
    // the file again as the command line does: a file that can be read only in part gives
    // its site to neither.
    void damagedFileIsIgnored_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("why");  // in the note's brackets
        QTest::newRow("latitude out of range")
            << QByteArray("[General]\nSite=\"95,135\"\n") << "is no site";
        QTest::newRow("no site") << QByteArray("[General]\nSite=Tokyo\n") << "is no site";
        QTest::newRow("not text") << QByteArray("[General]\nSite=@Rect(1 2 3 4)\n") << "is no text";
        QTest::newRow("readable only in part")
            << QByteArray("[Window\n[General]\nSite=\"34.69,135.5\"\n")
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

        WithSiteDialog fx;
        QVERIFY(fx.nightLine().endsWith(u16(u"（既定）")));
        QVERIFY(fx.note()->isVisible());
        QVERIFY2(fx.note()->text().startsWith(u16(u"保存されていた観測地は読めない")) &&
                     fx.note()->text().contains(why),
                 qPrintable(fx.note()->text()));
        QVERIFY(fx.edit("SiteLatitude")->text().isEmpty());
        fx.dialog->reject();
        QVERIFY(!settings::ReadStoredSite().value);
    }

    // A site that cannot be stored leaves the dialog open, its note naming the file and
    // what stood in the way, and the window as it was. Tests run as root, whom no permission
    // stops, so a file stands where the settings folder must be.
    void failedSaveIsNoted()
    {
        WithSiteDialog fx;
        const QString before = fx.nightLine();
        QVERIFY(QDir(settingsFolder()).removeRecursively());
        QFile blocking(settingsFolder());
        QVERIFY(blocking.open(QIODevice::WriteOnly));
        blocking.close();

        fx.edit("SiteLatitude")->setText("34.69");
        fx.edit("SiteLongitude")->setText("135.5");
        fx.button("SiteSave")->click();
        QVERIFY(fx.dialog->isVisible());
        QVERIFY(fx.note()->isVisible());
        QVERIFY2(fx.note()->text().startsWith(u16(u"保存できませんでした（") + settingsFile()) &&
                     fx.note()->text().contains(settingsFolder() + " is a file"),
                 qPrintable(fx.note()->text()));
        QCOMPARE(fx.nightLine(), before);
        QVERIFY(!settings::ReadStoredSite().value);
        fx.dialog->reject();
    }
};

QTEST_MAIN(SiteDialogTest)
#include "SiteDialogTest.moc"
