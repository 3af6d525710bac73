// The window's manners, headless: how it was left comes back on the next start (and a
// damaged, off-screen or absent state gives today's window), Ctrl+Q quits, F1 opens the
// About box, Esc closes the night's list and every dialog, and every control has a tip.
// The settings live in a folder of this test's own.

#include "app/dialogs/AboutDialog.h"
#include "app/dialogs/GrsDialog.h"
#include "app/events/EventsWindow.h"
#include "app/events/SiteDialog.h"
#include "settings/StoredSetting.h"
#include "tests/support/FormFixture.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTreeWidget>

namespace {

// A window as the program makes it: remembering, shown, active.
std::unique_ptr<MainForm> programWindow()
{
    auto form = std::make_unique<MainForm>(
        std::make_unique<FakePlatform>(observer::CivilTime{2024, 3, 1, 21, 0, 0}));
    form->rememberBetweenRuns();
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        qFatal("the window did not become active");
    return form;
}

template <typename T>
T* visible(const QObject* root, const char* name)
{
    for (T* child : root->findChildren<T*>(QString::fromUtf8(name)))
        if (child->isVisible())
            return child;
    return nullptr;
}

// The faces a label's text is drawn in, as Qt lays it out in the label's font (lower case:
// the font file and the font database spell a family differently).
QSet<QString> facesOf(const QLabel* label)
{
    QTextLayout layout(label->text(), label->font());
    layout.beginLayout();
    layout.createLine().setLineWidth(1e6);
    layout.endLayout();
    QSet<QString> faces;
    for (const QGlyphRun& run : layout.glyphRuns())
        faces << run.rawFont().familyName().toLower();
    return faces;
}

}  // namespace

class WindowMannersTest : public QObject {
    Q_OBJECT

    QTemporaryDir settings_;

private slots:
    void initTestCase()
    {
        QVERIFY(settings_.isValid());
        qputenv("XDG_CONFIG_HOME", settings_.path().toUtf8());
    }

    void init() { QDir(settings_.path()).removeRecursively(); }

    // Moved, widened, binoculars and 影と食 off, the list moved: all of it comes back.
    void howItWasLeftComesBack()
    {
        // Inside the headless screen, 800 x 600, so that nothing has to bring it back on.
        const QRect place(40, 30, 700, 0);
        QRect leftAt, listAt;
        {
            auto form = programWindow();
            form->move(place.topLeft());
            form->resize(place.width(), form->height());
            form->findChild<QRadioButton*>("Option1(0)")->click();
            form->findChild<QAbstractButton*>("Shadows")->click();
            form->findChild<QAbstractButton*>("Events")->click();
            auto* list = form->findChild<eventlist::EventsWindow*>();
            list->setGeometry(600, 400, 700, 300);
            leftAt = form->geometry();
            listAt = list->geometry();
            form->close();
        }
        auto form = programWindow();
        QCOMPARE(form->geometry(), leftAt);
        QVERIFY(form->findChild<QRadioButton*>("Option1(0)")->isChecked());
        QVERIFY(!form->findChild<QAbstractButton*>("Shadows")->isChecked());
        form->findChild<QAbstractButton*>("Events")->click();
        QCOMPARE(form->findChild<eventlist::EventsWindow*>()->geometry(), listAt);
    }

    // Nothing stored, a damaged text, a place on no screen, an unreadable file: the window
    // opens as a window that remembers nothing does, options included.
    void withoutAUsableStateTheWindowIsTodays_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("absent") << ""
                                << "";
        QTest::newRow("not base64") << "MainWindowGeometry"
                                    << "%%% no geometry";
        QTest::newRow("not a geometry") << "MainWindowGeometry"
                                        << "AAAA";
        QTest::newRow("choice not a choice") << "Binoculars"
                                             << "yes";
        QTest::newRow("unreadable file") << ""
                                         << "[General\n\x01\x02";
    }

    void withoutAUsableStateTheWindowIsTodays()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        FormFixture today;
        const QRect todays = today.form->geometry();
        today.form.reset();
        const QString file = settings::StoredSetting("x").location();
        if (!key.isEmpty()) {
            QVERIFY(settings::StoredSetting(key).write(text));
        } else if (!text.isEmpty()) {
            QDir().mkpath(QFileInfo(file).absolutePath());
            QFile damaged(file);
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            damaged.write(text.toLatin1());
        }
        auto form = programWindow();
        QCOMPARE(form->geometry(), todays);
        QVERIFY(form->findChild<QRadioButton*>("Option1(1)")->isChecked());
        QVERIFY(form->findChild<QAbstractButton*>("Shadows")->isChecked());
    }

    // A file that can be read only in part stays as it is while the window opens and
    // closes, so the measurement in it is still there for the GRS dialog to note.
    void aDamagedFileIsLeftForTheObserver()
    {
        const QString file = settings::StoredSetting("x").location();
        QDir().mkpath(QFileInfo(file).absolutePath());
        const QByteArray damaged("[General]\nMeasuredGrs=45.5@2026-12-01\n[Window\n");
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(f.write(damaged), damaged.size());
        }
        {
            auto form = programWindow();
            form->findChild<QAbstractButton*>("GrsSetting")->click();
            auto* grs = visible<GrsDialog>(form.get(), "GrsDialog");
            QVERIFY(grs);
            QVERIFY(grs->findChild<QLabel*>("GrsNote")->isVisible());
            grs->reject();
            form->close();
        }
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), damaged);
        QVERIFY(QFile::remove(file));
    }

    // A place left on a screen that is gone: the window opens on a screen.
    void offScreenComesBackOnAScreen()
    {
        {
            auto form = programWindow();
            form->move(20000, 20000);
            form->close();
        }
        auto form = programWindow();
        QVERIFY(form->screen()->availableGeometry().intersects(form->frameGeometry()));
    }

    // Ctrl+Q, from the main window or the night's list, ends the program as 終了 does.
    void ctrlQQuits()
    {
        auto form = programWindow();
        QTest::keyClick(form.get(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!form->isVisible());
        QVERIFY(form->ending());
    }

    // F1 opens the About box, window-modal over the window it is pressed in, with the version,
    // the licence and the manuals.
    void f1OpensAbout_data()
    {
        QTest::addColumn<bool>("inTheList");
        QTest::newRow("main window") << false;
        QTest::newRow("night's list") << true;
    }

    void f1OpensAbout()
    {
        QFETCH(bool, inTheList);
        auto form = programWindow();
        QWidget* pressedIn = form.get();
        if (inTheList) {
            form->findChild<QAbstractButton*>("Events")->click();
            pressedIn = form->findChild<eventlist::EventsWindow*>();
            // The platform's window is active a moment before the application says so.
            QTRY_COMPARE(QApplication::activeWindow(), pressedIn);
        }
        QTest::keyClick(pressedIn, Qt::Key_F1);
        auto* about = visible<AboutDialog>(form.get(), "AboutDialog");
        QVERIFY(about);
        QCOMPARE(about->parentWidget(), pressedIn);
        QCOMPARE(about->windowTitle(), u16(u"Tavorin について"));
        QCOMPARE(about->windowModality(), Qt::WindowModal);
        QString text;
        for (const QLabel* label : about->findChildren<QLabel*>())
            text += label->text() + u'\n';
        // Run from the build tree, as this test is: the README and man page that are there.
        const Manuals manuals = ManualsFor(QCoreApplication::applicationDirPath());
        QVERIFY(!manuals.installed);
        for (const QString& part : {QStringLiteral("0.1.0"), QStringLiteral("GPL-3.0-or-later"),
                                    manuals.readme, "man -l " + manuals.manPage}) {
            QVERIFY2(text.contains(part), qPrintable(text));
        }
        QVERIFY2(QFileInfo(manuals.readme).isFile(), qPrintable(manuals.readme));
        QVERIFY2(QFileInfo(manuals.manPage).isFile(), qPrintable(manuals.manPage));
        QTest::keyClick(about, Qt::Key_Escape);
        QVERIFY(!about->isVisible());
    }

    // The README and man page named for a program installed into a prefix are those beside
    // it there; for one copied where none are, where the build installs them.
    void aboutNamesTheInstalledManuals_data()
    {
        QTest::addColumn<bool>("besideIt");
        QTest::newRow("installed into a prefix") << true;
        QTest::newRow("no manuals beside it") << false;
    }

    void aboutNamesTheInstalledManuals()
    {
        QFETCH(bool, besideIt);
        QTemporaryDir prefix;
        QVERIFY(QDir(prefix.path()).mkpath("bin"));
        const QString readme = prefix.filePath("share/doc/tavorin/README.md");
        if (besideIt) {
            QVERIFY(QDir(prefix.path()).mkpath("share/doc/tavorin"));
            QFile file(readme);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const Manuals manuals = ManualsFor(prefix.filePath("bin"));
        QVERIFY(manuals.installed);
        if (besideIt) {
            QCOMPARE(manuals.readme, readme);
            QCOMPARE(manuals.manPage, prefix.filePath("share/man/man1/tavorin.1.gz"));
        } else {
            QVERIFY2(!manuals.readme.startsWith(prefix.path()) &&
                         manuals.readme.endsWith("/share/doc/tavorin/README.md"),
                     qPrintable(manuals.readme));
            QVERIFY2(manuals.manPage.endsWith("/man1/tavorin.1.gz"), qPrintable(manuals.manPage));
        }
    }

    // Esc closes the night's list and each dialog, as キャンセル: nothing is stored.
    void escapeCloses()
    {
        auto form = programWindow();
        form->findChild<QAbstractButton*>("GrsSetting")->click();
        auto* grs = visible<GrsDialog>(form.get(), "GrsDialog");
        QVERIFY(grs);
        QTest::keyClick(grs->findChild<QLineEdit*>("GrsLongitude"), Qt::Key_Escape);
        QVERIFY(!grs->isVisible());

        form->findChild<QAbstractButton*>("Events")->click();
        auto* list = form->findChild<eventlist::EventsWindow*>();
        QVERIFY(QTest::qWaitForWindowActive(list));
        list->findChild<QAbstractButton*>("SiteSetting")->click();
        auto* site = visible<eventlist::SiteDialog>(list, "SiteDialog");
        QVERIFY(site);
        QTest::keyClick(site->findChild<QComboBox*>("SiteCity"), Qt::Key_Escape);
        QVERIFY(!site->isVisible());
        QVERIFY(list->isVisible());
        list->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(list));
        QTest::keyClick(list->findChild<QTreeWidget*>("EventsList"), Qt::Key_Escape);
        QVERIFY(!list->isVisible());
        QVERIFY(form->isVisible());
        QVERIFY(!QFile::exists(settings::StoredSetting("x").location()) ||
                !settings::StoredSetting("MeasuredGrs").read().text);
    }

    // The night's line and the red note of each dialog, digits and all, in the one face of
    // the program's windows.
    void linesInTheWindowsFace_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("the night's line") << "NightSky";
        QTest::newRow("GRS…'s note") << "GrsNote";
        QTest::newRow("観測地…'s note") << "SiteNote";
    }

    void linesInTheWindowsFace()
    {
        QFETCH(QString, line);
        auto form = programWindow();
        form->findChild<QAbstractButton*>("Events")->click();
        auto* list = form->findChild<eventlist::EventsWindow*>();
        QVERIFY(list);
        QWidget* window = list;
        if (line == "GrsNote") {
            form->findChild<QAbstractButton*>("GrsSetting")->click();
            window = visible<GrsDialog>(form.get(), "GrsDialog");
            QVERIFY(window);
            window->findChild<QLineEdit*>("GrsLongitude")->setText("400");
            window->findChild<QAbstractButton*>("GrsSave")->click();
        } else if (line == "SiteNote") {
            list->findChild<QAbstractButton*>("SiteSetting")->click();
            window = visible<eventlist::SiteDialog>(list, "SiteDialog");
            QVERIFY(window);
            window->findChild<QLineEdit*>("SiteLatitude")->setText("91");
            window->findChild<QAbstractButton*>("SiteSave")->click();
        }
        const auto* label = window->findChild<QLabel*>(line);
        QVERIFY(label && label->isVisible());
        // Times after kana (日の入り 16:41) and numbers among them (0 から 360).
        QVERIFY2(label->text().contains(QRegularExpression(u16(u"[ぁ-ん] ?[0-9]"))),
                 qPrintable(label->text()));
        const QString face = QFontInfo(form->font()).family().toLower();
        QCOMPARE(facesOf(label), QSet<QString>{face});
    }

    // Every control of the window, the list and the dialogs says what it does.
    void everyControlHasATip()
    {
        auto form = programWindow();
        form->findChild<QAbstractButton*>("Events")->click();
        auto* list = form->findChild<eventlist::EventsWindow*>();
        form->findChild<QAbstractButton*>("GrsSetting")->click();
        list->findChild<QAbstractButton*>("SiteSetting")->click();
        QWidgetList windows{form.get(), list, visible<GrsDialog>(form.get(), "GrsDialog"),
                            visible<eventlist::SiteDialog>(list, "SiteDialog"),
                            new AboutDialog(form.get())};
        for (QWidget* window : windows) {
            QVERIFY(window);
            for (QWidget* w : window->findChildren<QWidget*>()) {
                const bool control = qobject_cast<QAbstractButton*>(w) ||
                                     qobject_cast<QLineEdit*>(w) ||
                                     qobject_cast<QAbstractSlider*>(w) ||
                                     qobject_cast<QComboBox*>(w) || qobject_cast<QTreeWidget*>(w);
                if (control && w->focusPolicy() != Qt::NoFocus &&
                    !w->parent()->inherits("QComboBox"))
                    QVERIFY2(!w->toolTip().isEmpty(), qPrintable(w->objectName()));
            }
        }
    }
};

QTEST_MAIN(WindowMannersTest)
#include "WindowMannersTest.moc"
