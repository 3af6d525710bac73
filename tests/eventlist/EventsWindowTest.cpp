// The events window as the main window opens it: the night holding the instant shown, row by
// row with the altitudes for the site, those that cannot be seen greyed or left out; the
// night's line of sunset, sunrise and Jupiter; the nights before and after; the instant's
// night followed; a row activated by Enter or a double click typed into the six fields; and
// closed with the main window.

#include "app/events/EventsWindow.h"
#include "cli/Commands.h"
#include "observer/Site.h"
#include "observing/Instants.h"
#include "observing/Night.h"
#include "observing/Terms.h"
#include "tests/support/FormFixture.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QTreeWidget>

#include <cstdio>
#include <map>

Q_DECLARE_METATYPE(observing::NightDate)

namespace {

// 22 December 2026, 21:00 JST, unless another instant is given.
struct WithEvents : FormFixture {
    explicit WithEvents(observer::CivilTime now = {2026, 12, 22, 21, 0, 0}) : FormFixture(now)
    {
        control<QPushButton>("Events")->click();
        window = form->findChild<eventlist::EventsWindow*>("EventsWindow");
        list = window ? window->findChild<QTreeWidget*>("EventsList") : nullptr;
    }
    QStringList fields() const
    {
        QStringList texts;
        for (const char* name : {"Nen", "tuki", "Hi", "Jikoku", "Hun", "Byo"})
            texts << field(name)->text();
        return texts;
    }
    eventlist::EventsWindow* window = nullptr;
    QTreeWidget* list = nullptr;
};

QString twoDigits(int n) { return QString::number(n).rightJustified(2, u'0'); }

const phenomena::Site Tokyo = observer::DefaultSite().place;

// The rows the window lists for the night at the default site with the predicted GRS, as
// the tests' empty settings leave it.
std::vector<observing::Row> listedRows(observing::NightDate night)
{
    static const ephemeris::GrsTable table = [] {
        ephemeris::GrsTable t{};
        ephemeris::FillGrsTable(t);
        return t;
    }();
    return observing::RowsOf(night, Tokyo, observing::ListedGrs{&table, std::nullopt});
}

// The CSV rows, without the header, `tavorin ARGUMENTS --csv` prints for the night.
QList<QStringList> commandRows(QStringList arguments, observing::NightDate night)
{
    const observing::NightSpan span = observing::SpanOf(night);
    const auto jst = [](double jdUt) {
        return QString::fromStdString(observing::JstStampOf(jdUt));
    };
    arguments << "--from" << jst(span.fromJdUt) << "--to" << jst(span.toJdUt) << "--csv";
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    cli::Run(QStringList{"tavorin"} + arguments, {stdin, out, err});
    std::fclose(err);
    std::rewind(out);
    QByteArray text;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;)
        text.append(buffer, qsizetype(n));
    std::fclose(out);
    QList<QStringList> rows;
    for (const QByteArray& line : text.split('\n').mid(1))
        if (!line.isEmpty())
            rows << QString::fromUtf8(line).split(u',');
    return rows;
}

// The JST stamps of the rows `tavorin events --visible` and `tavorin mutual --visible` keep
// in the night, an event's instant, a mutual event's maximum; and of the minutes `tavorin
// transits` gives (with the arguments grs) at which Jupiter and the Sun stand within the limits.
QSet<QString> visibleByTheCommand(observing::NightDate night, const QStringList& grs = {})
{
    QSet<QString> stamps;
    for (const QStringList& row : commandRows({"events", "--visible"}, night))
        stamps << row[0];
    for (const QStringList& row : commandRows({"mutual", "--visible"}, night))
        stamps << row[1];
    const observing::SkyTracks tracks;
    for (const QStringList& row : commandRows(QStringList{"transits"} + grs, night)) {
        const observer::Instant at = observer::ReadTime(row[0].toStdString()).instant;
        if (observing::CanBeSeen(observing::AltitudesAt(tracks, Tokyo, observing::JdUtOf(at)),
                                 observing::SeeingLimits{}))
            stamps << row[0];
    }
    return stamps;
}

// A night of the season with four mutual events, two of them in Jupiter's shadow at 2 and 3 JST.
const observing::NightDate MutualNight{2026, 12, 20};

// "2026-12-22 21:07:41" as the command writes it: "2026-12-22T21:07:41+09:00".
QString commandStamp(const QString& listed)
{
    return QString(listed).replace(u' ', u'T') + "+09:00";
}

// The row is drawn greyed: every column in the disabled text colour.
bool greyed(const QTreeWidget* list, const QTreeWidgetItem* item)
{
    const QColor disabled = list->palette().color(QPalette::Disabled, QPalette::Text);
    for (int column = 0; column < item->columnCount(); ++column)
        if (item->foreground(column).color() != disabled)
            return false;
    return true;
}

}  // namespace

class EventsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void listsTheNightOfTheDateShown()
    {
        WithEvents fx;
        QVERIFY(fx.window && fx.list);
        QVERIFY(fx.window->isVisible());
        QVERIFY(!fx.window->isModal());
        QVERIFY(fx.form->isEnabled());
        const auto rows = listedRows({2026, 12, 22});
        QCOMPARE(fx.list->topLevelItemCount(), int(rows.size()));
        for (int i = 0; i < fx.list->topLevelItemCount(); ++i) {
            const observing::Row& row = rows[size_t(i)];
            const QTreeWidgetItem* item = fx.list->topLevelItem(i);
            if (row.mutual || row.grs)
                continue;  // as their own tests list them
            QCOMPARE(item->text(0), QString("%1-%2-%3 %4:%5:%6")
                                        .arg(row.jst.year)
                                        .arg(twoDigits(row.jst.month), twoDigits(row.jst.day),
                                             twoDigits(row.jst.hour), twoDigits(row.jst.minute),
                                             twoDigits(row.jst.second)));
            QCOMPARE(item->text(1), QString::fromUtf8(observing::MoonNameOf(row.moon)));
            QCOMPARE(item->text(2), QString::fromUtf8(observing::EventTermOf(row.kind)));
            QCOMPARE(item->text(3), QString::fromLatin1(phenomena::CodeOf(row.kind)));
        }
        QVERIFY(!fx.list->accessibleName().isEmpty());
    }

    void nightsBeforeAndAfterAndTheDateFollowed()
    {
        WithEvents fx;
        fx.window->findChild<QPushButton*>("NextNight")->click();
        QVERIFY(fx.window->night() == (observing::NightDate{2026, 12, 23}));
        QCOMPARE(fx.list->topLevelItemCount(), int(listedRows({2026, 12, 23}).size()));
        fx.window->findChild<QPushButton*>("PreviousNight")->click();
        fx.window->findChild<QPushButton*>("PreviousNight")->click();
        QVERIFY(fx.window->night() == (observing::NightDate{2026, 12, 21}));
        // A new time on the same date leaves the night chosen; another date is followed.
        fx.field("Hun")->setText("30");
        QVERIFY(fx.window->night() == (observing::NightDate{2026, 12, 21}));
        fx.field("Hi")->setText("31");
        QVERIFY(fx.window->night() == (observing::NightDate{2026, 12, 31}));
        fx.field("Hi")->setText("32");  // carried into January
        QVERIFY(fx.window->night() == (observing::NightDate{2027, 1, 1}));
    }

    // From a date in another month and year, so every field changes.
    void activatedRowSetsTheFields_data()
    {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("Enter") << false;
        QTest::newRow("double click") << true;
    }

    void activatedRowSetsTheFields()
    {
        QFETCH(bool, doubleClick);
        WithEvents fx;
        fx.field("Nen")->setText("2025");
        fx.field("tuki")->setText("3");
        fx.field("Hi")->setText("31");
        QVERIFY(fx.window->night() == (observing::NightDate{2025, 3, 31}));
        fx.window->showNight({2026, 12, 31});
        const auto rows = listedRows({2026, 12, 31});
        QVERIFY(rows.size() > 2);
        const int pick = int(rows.size()) - 1;  // past midnight: New Year's Day
        QTreeWidgetItem* item = fx.list->topLevelItem(pick);
        fx.list->setCurrentItem(item);
        if (doubleClick) {
            QVERIFY(QTest::qWaitForWindowExposed(fx.window));
            fx.list->scrollToItem(item);
            const QPoint at = fx.list->visualItemRect(item).center();
            // A double click reaches the list as a click and then the second press.
            QTest::mouseClick(fx.list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(fx.list->viewport(), Qt::LeftButton, {}, at);
        } else {
            QTest::keyClick(fx.list, Qt::Key_Return);
        }
        const observer::CivilTime& t = rows[size_t(pick)].jst;
        QCOMPARE(t.year, 2027);
        QCOMPARE(fx.fields(), QStringList({QString::number(t.year), QString::number(t.month),
                                           QString::number(t.day), QString::number(t.hour),
                                           QString::number(t.minute), QString::number(t.second)}));
        // The recalculation ran: the sky shows the row's instant, to the second.
        QVERIFY(std::abs(fx.form->currentJdUt - rows[size_t(pick)].jdUt) * 86400 <= 0.5 + 1e-3);
        QCOMPARE(fx.spin("VSday")->spinValue(), int16_t(t.day));
        // The row's date is the next day, but its instant is in the night listed: it stays.
        QVERIFY(fx.window->night() == (observing::NightDate{2026, 12, 31}));
    }

    // A night of the season: its mutual events are those `tavorin mutual` prints for it, each
    // at its maximum among the other phenomena in time order, with its pair, type, drop and
    // code, greyed exactly when --visible leaves it out (Jupiter hiding it counts).
    void mutualEventsStandAmongThePhenomena()
    {
        WithEvents fx;
        fx.window->showNight(MutualNight);
        const QList<QStringList> mutual = commandRows({"mutual"}, MutualNight);
        const QSet<QString> visible = visibleByTheCommand(MutualNight);
        QVERIFY(mutual.size() >= 2);
        const QRegularExpression code("^[1-4][oe][1-4]$");
        QList<QStringList> listed;
        bool hiddenInTheDark = false;
        QString previous;
        for (int i = 0; i < fx.list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = fx.list->topLevelItem(i);
            QVERIFY(previous <= item->text(0));
            previous = item->text(0);
            if (!code.match(item->text(3)).hasMatch())
                continue;
            const QStringList& row = mutual.value(listed.size());
            listed << row;
            QCOMPARE(commandStamp(item->text(0)), row[1]);
            QCOMPARE(item->text(3), row[6]);
            QCOMPARE(item->text(1), QString::fromStdString(observing::MutualPairOf(
                                        *listedRows(MutualNight)[size_t(i)].mutual)));
            QVERIFY2(item->text(2).contains(" " + row[7] + " ") &&
                         item->text(2).endsWith(u16(u"減光 ") + row[9] + "%"),
                     qPrintable(item->text(2)));
            QCOMPARE(greyed(fx.list, item), !visible.contains(row[1]));
            // The tooltip gives the contacts, in JST.
            QVERIFY(item->toolTip(0).contains(row[0].mid(11, 8)) &&
                    item->toolTip(0).contains(row[2].mid(11, 8)));
            hiddenInTheDark = hiddenInTheDark || (!row[10].isEmpty() && row[11].toDouble() >= 10 &&
                                                  row[12].toDouble() <= -6);
        }
        QCOMPARE(listed, mutual);
        QVERIFY(hiddenInTheDark);
    }

    // The GRS's transits among the rows: the minutes `tavorin transits` gives for the night,
    // from the prediction and then from a measurement the main window hands over, each
    // greyed as the altitudes at its minute say and activated like the other rows.
    void grsTransitsAreTheCommandsMinutes()
    {
        WithEvents fx;
        const observing::NightDate night{2026, 12, 22};
        const auto listed = [&] {
            QStringList stamps;
            for (int i = 0; i < fx.list->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* item = fx.list->topLevelItem(i);
                if (item->text(3) != "GRS")
                    continue;
                // The GRS and its transit in the observers' words, else the stamp is marked.
                const bool worded =
                    item->text(1) == u16(u"大赤斑") && item->text(2) == u16(u"南中");
                stamps << commandStamp(item->text(0)) + (worded ? "" : " unworded");
            }
            return stamps;
        };
        const auto byTheCommand = [&](const QStringList& grs) {
            QStringList stamps;
            for (const QStringList& row : commandRows(QStringList{"transits"} + grs, night))
                stamps << row[0];
            return stamps;
        };
        const QStringList predicted = listed();
        QCOMPARE(predicted, byTheCommand({}));
        QVERIFY(predicted.size() >= 2);  // 9 h 56 min apart: two or three a night

        const char* measurement = "45.5@2026-12-01T21:00,1.5";
        fx.window->useGrs(observer::ReadMeasuredGrs(measurement).value);
        const QStringList measured = listed();
        QCOMPARE(measured, byTheCommand({"--grs", measurement}));
        QVERIFY(measured != predicted);

        const QSet<QString> visible = visibleByTheCommand(night, {"--grs", measurement});
        int index = -1;
        for (int i = 0; i < fx.list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = fx.list->topLevelItem(i);
            if (item->text(3) != "GRS")
                continue;
            QCOMPARE(greyed(fx.list, item), !visible.contains(commandStamp(item->text(0))));
            index = i;
        }
        QTreeWidgetItem* item = fx.list->topLevelItem(index);
        fx.list->setCurrentItem(item);
        QTest::keyClick(fx.list, Qt::Key_Return);
        QCOMPARE(fx.fields().join(u' '),
                 QDateTime::fromString(commandStamp(item->text(0)), Qt::ISODate)
                     .toOffsetFromUtc(9 * 3600)
                     .toString("yyyy M d H m s"));
    }

    // カレンダーに書き出す… writes the rows listed, a VEVENT each, with the UIDs the commands'
    // --ics files give the same events, so that a calendar updates rather than doubles them.
    void calendarExportHoldsTheRowsUnderTheCommandsUids()
    {
        WithEvents fx;
        fx.window->showNight(MutualNight);  // phenomena, mutual events and the GRS
        QTemporaryDir dir;
        const QString file = dir.filePath("night.ics");
        auto* button = fx.window->findChild<QPushButton*>("ExportCalendar");
        QVERIFY(button);
        QCOMPARE(button->text(), u16(u"カレンダーに書き出す…"));
        button->click();
        auto* dialog = fx.window->findChild<QFileDialog*>("ExportCalendarDialog");
        QVERIFY(dialog && dialog->isVisible());
        dialog->selectFile(file);
        QMetaObject::invokeMethod(dialog, "accept");
        const auto uidsOf = [](const QString& path) {
            QFile f(path);
            QSet<QString> uids;
            int events = 0;
            if (f.open(QIODevice::ReadOnly)) {
                for (const QByteArray& line : f.readAll().split('\n')) {
                    if (line.startsWith("UID:"))
                        uids << QString::fromUtf8(line.mid(4).trimmed());
                    events += line.startsWith("BEGIN:VEVENT");
                }
            }
            return std::pair{uids, events};
        };
        const auto [listed, events] = uidsOf(file);
        QCOMPARE(events, fx.list->topLevelItemCount());
        QCOMPARE(int(listed.size()), events);

        const observing::NightSpan span = observing::SpanOf(MutualNight);
        const QString from = QString::fromStdString(observing::JstStampOf(span.fromJdUt));
        const QString to = QString::fromStdString(observing::JstStampOf(span.toJdUt - 1.0 / 86400));
        QSet<QString> byTheCommands;
        for (const char* command : {"events", "mutual", "transits"}) {
            const QString path = dir.filePath(QString(command) + ".ics");
            std::FILE* out = std::tmpfile();
            QCOMPARE(cli::Run({"tavorin", command, "--from", from, "--to", to, "--ics", path},
                              {stdin, out, stderr}),
                     cli::Done);
            std::fclose(out);
            byTheCommands += uidsOf(path).first;
        }
        QCOMPARE(listed, byTheCommands);
    }

    // A mutual event's row activated types its maximum into the fields.
    void activatedMutualRowTypesItsMaximum()
    {
        WithEvents fx;
        fx.window->showNight(MutualNight);
        const auto rows = listedRows(MutualNight);
        const auto mutual = std::find_if(rows.rbegin(), rows.rend(),
                                         [](const observing::Row& row) { return row.mutual; });
        QVERIFY(mutual != rows.rend());
        const int pick = int(rows.rend() - mutual) - 1;
        fx.list->setCurrentItem(fx.list->topLevelItem(pick));
        QTest::keyClick(fx.list, Qt::Key_Return);
        const observer::CivilTime& t = mutual->jst;
        QCOMPARE(fx.fields(), QStringList({QString::number(t.year), QString::number(t.month),
                                           QString::number(t.day), QString::number(t.hour),
                                           QString::number(t.minute), QString::number(t.second)}));
        QVERIFY(std::abs(fx.form->currentJdUt - mutual->mutual->maxJdUt) * 86400 <= 0.5 + 1e-3);
    }

    // On the first and the last nights the button past the end is disabled, and the title
    // names the years listed.
    void stepsStopAtTheYearsListed_data()
    {
        QTest::addColumn<observing::NightDate>("night");
        QTest::addColumn<bool>("previous");
        QTest::addColumn<bool>("next");
        QTest::newRow("the first night") << observing::NightDate{1800, 1, 1} << false << true;
        QTest::newRow("the day after it") << observing::NightDate{1800, 1, 2} << true << true;
        QTest::newRow("the last night") << observing::NightDate{2200, 12, 31} << true << false;
    }

    void stepsStopAtTheYearsListed()
    {
        QFETCH(observing::NightDate, night);
        QFETCH(bool, previous);
        QFETCH(bool, next);
        WithEvents fx;
        fx.window->showNight(night);
        QVERIFY(fx.list->topLevelItemCount() > 0);
        QCOMPARE(fx.window->findChild<QPushButton*>("PreviousNight")->isEnabled(), previous);
        QCOMPARE(fx.window->findChild<QPushButton*>("NextNight")->isEnabled(), next);
        const QString title = fx.window->findChild<QLabel*>("NightTitle")->text();
        QCOMPARE(title.contains("1800") && title.contains("2200"), !(previous && next));
    }

    // The altitudes are those `tavorin events` prints, and a row is greyed exactly when the
    // command's --visible leaves it out; ticked, 見える現象のみ keeps the others alone.
    void altitudesGreyingAndTheFilterAgreeWithTheCommand()
    {
        WithEvents fx;
        const observing::NightDate night{2026, 12, 22};
        const QSet<QString> visible = visibleByTheCommand(night);
        const auto rows = listedRows(night);
        auto* only = fx.window->findChild<QCheckBox*>("VisibleOnly");
        QVERIFY(only && !only->isChecked());
        QCOMPARE(only->text(), u16(u"見える現象のみ"));
        QCOMPARE(fx.list->headerItem()->text(4), u16(u"木星高度"));
        QCOMPARE(fx.list->headerItem()->text(5), u16(u"太陽高度"));
        QCOMPARE(fx.list->topLevelItemCount(), int(rows.size()));
        int seen = 0;
        for (int i = 0; i < fx.list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = fx.list->topLevelItem(i);
            const observing::SkyAltitudes sky =
                observing::AltitudesAt(observing::SkyTracks{}, Tokyo, rows[size_t(i)].jdUt);
            QCOMPARE(item->text(4), QString::fromStdString(observing::DegreesText(sky.jupiter)));
            QCOMPARE(item->text(5), QString::fromStdString(observing::DegreesText(sky.sun)));
            const bool canBeSeen = visible.contains(commandStamp(item->text(0)));
            QCOMPARE(greyed(fx.list, item), !canBeSeen);
            seen += canBeSeen;
        }
        // The night shows both kinds, or the comparison proves nothing.
        QVERIFY(seen > 0 && seen < fx.list->topLevelItemCount());

        only->click();
        QCOMPARE(fx.list->topLevelItemCount(), seen);
        for (int i = 0; i < fx.list->topLevelItemCount(); ++i) {
            QVERIFY(visible.contains(commandStamp(fx.list->topLevelItem(i)->text(0))));
            QVERIFY(!greyed(fx.list, fx.list->topLevelItem(i)));
        }
        // Stepping keeps the filter: the next night shows its visible rows alone.
        fx.window->findChild<QPushButton*>("NextNight")->click();
        QCOMPARE(fx.list->topLevelItemCount(), int(visibleByTheCommand({2026, 12, 23}).size()));
        only->click();
        QCOMPARE(fx.list->topLevelItemCount(), int(listedRows({2026, 12, 23}).size()));
    }

    // The line above the list: sunset, sunrise and Jupiter's rise, transit and set as
    // `tavorin night` finds them for the night, each at its JST to the nearest minute, in
    // time order, then the site, said to be the default.
    void nightLineNamesTheCommandsCrossings_data()
    {
        QTest::addColumn<observing::NightDate>("night");
        QTest::newRow("winter") << observing::NightDate{2026, 12, 25};
        QTest::newRow("summer") << observing::NightDate{2027, 7, 10};
    }

    void nightLineNamesTheCommandsCrossings()
    {
        QFETCH(observing::NightDate, night);
        WithEvents fx;
        fx.window->showNight(night);
        const observing::Night sky =
            observing::NightFrom(Tokyo, observing::NightStartOn(night.year, night.month, night.day),
                                 observing::SeeingLimits{});
        const std::map<std::string, QString> terms = {{"sunset", u16(u"日の入り")},
                                                      {"sunrise", u16(u"日の出")},
                                                      {"jupiter_rise", u16(u"木星の出")},
                                                      {"jupiter_transit", u16(u"木星の南中")},
                                                      {"jupiter_set", u16(u"木星の入り")}};
        QStringList expected;
        for (const observing::NightRow& row : sky.rows) {
            if (!terms.count(row.event))
                continue;
            QDateTime t = QDateTime::fromString(
                QString::fromStdString(observing::JstStampOf(row.jdUt)), Qt::ISODate);
            t = t.addSecs(30).toOffsetFromUtc(9 * 3600);
            expected << terms.at(row.event) + u' ' + t.toString("H:mm");
        }
        QVERIFY(expected.size() >= 3);
        expected << u16(u"観測地: 東京, 35.6895 N, 139.6917 E（既定）");
        QCOMPARE(fx.window->findChild<QLabel*>("NightSky")->text(), expected.join(u16(u"　")));
    }

    // The window opens on the night holding the instant shown: before noon, the night that
    // began the day before.
    void opensOnTheNightHoldingTheInstant_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("hour");
        QTest::addColumn<observing::NightDate>("night");
        QTest::newRow("02:00 on the 26th") << 26 << 2 << observing::NightDate{2026, 12, 25};
        QTest::newRow("11:59 on the 26th") << 26 << 11 << observing::NightDate{2026, 12, 25};
        QTest::newRow("12:00 on the 26th") << 26 << 12 << observing::NightDate{2026, 12, 26};
        QTest::newRow("01:00 on New Year's Day") << 32 << 1 << observing::NightDate{2026, 12, 31};
    }

    void opensOnTheNightHoldingTheInstant()
    {
        QFETCH(int, day);
        QFETCH(int, hour);
        QFETCH(observing::NightDate, night);
        const bool newYear = day == 32;
        WithEvents fx({newYear ? 2027 : 2026, newYear ? 1 : 12, newYear ? 1 : day, hour,
                       hour == 11 ? 59 : 0, 0});
        QVERIFY(fx.window->night() == night);
        QCOMPARE(fx.list->topLevelItemCount(), int(listedRows(night).size()));
    }

    // The rule of follow, step by step: "i DAY HH:MM" a new instant in December 2026,
    // "n" and "p" the night buttons; after each step the night listed is the one given.
    void followsTheNightOfTheInstant_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<int>>("nights");  // December's day after each step
        QTest::newRow("an instant in the next night")
            << QStringList{"i 22 21:00", "i 23 13:00"} << QList<int>{22, 23};
        QTest::newRow("past midnight, the same night")
            << QStringList{"i 22 21:00", "i 23 02:00", "i 23 11:59"} << QList<int>{22, 22, 22};
        QTest::newRow("browsing holds while the instant stays in its night")
            << QStringList{"i 22 21:00", "n", "n", "i 22 23:00", "i 23 03:00", "p"}
            << QList<int>{22, 23, 24, 24, 24, 23};
        QTest::newRow("an instant in another night ends the browsing")
            << QStringList{"i 22 21:00", "p", "i 23 12:30", "n"} << QList<int>{22, 21, 23, 24};
        QTest::newRow("back to the browsed night's own instant")
            << QStringList{"i 22 21:00", "n", "i 23 20:00", "p", "i 23 21:00"}
            << QList<int>{22, 23, 23, 22, 22};
        // The date written before the time of day: the instant passes through another
        // night on its way, and the list ends on the last instant's night.
        QTest::newRow("date before time")
            << QStringList{"i 22 21:00", "n", "i 25 21:00", "i 25 02:00"}
            << QList<int>{22, 23, 25, 24};
        QTest::newRow("date before time, back into the browsed night's instant")
            << QStringList{"i 22 21:00", "n", "n", "i 23 21:00", "i 23 02:00"}
            << QList<int>{22, 23, 24, 23, 22};
    }

    void followsTheNightOfTheInstant()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<int>, nights);
        WithEvents fx;
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const QStringList words = steps[i].split(u' ');
            if (words[0] == "i") {
                const QTime time = QTime::fromString(words[2], "HH:mm");
                const QDateTime jst(QDate(2026, 12, words[1].toInt()), time, QTimeZone(9 * 3600));
                fx.window->follow(2440587.5 + double(jst.toSecsSinceEpoch()) / 86400);
            } else {
                fx.window->findChild<QPushButton*>(words[0] == "n" ? "NextNight" : "PreviousNight")
                    ->click();
            }
            QVERIFY2(fx.window->night() == (observing::NightDate{2026, 12, nights[i]}),
                     qPrintable(steps.mid(0, i + 1).join(", ") +
                                QString(": the night of the %1th").arg(fx.window->night().day)));
        }
    }

    void closesWithTheMainWindow()
    {
        WithEvents fx;
        QVERIFY(fx.window->isVisible());
        fx.form->close();
        QVERIFY(!fx.window->isVisible());
    }
};

QTEST_MAIN(EventsWindowTest)
#include "EventsWindowTest.moc"
