// Seeded random sequences of user actions through the real widgets: typing, pasting, spin
// bars, every button and check box, resizes, zoom, selections, pans, nudges, copies, clock
// ticks and animations; the events window opened, closed (by Esc too), stepped night by night
// and its rows activated; the month's chart opened, stepped, clicked on a day and closed; the
// site dialog typed into, given a city, saved, reset and cancelled; the GRS dialog opened,
// typed into and cancelled; the About box; captures good and damaged dropped on the window.
// After every action what holds whatever the action was is checked: the spin bars agree with
// a valid instant in the fields, `result` shows that instant in UT (by Qt's date arithmetic), a
// one-unit step moves the instant by exactly that unit, the events list lies in its night and
// follows the night of the instant shown, an activated row's, a chart's click's and a dropped
// capture's instant is in the fields, every window and dialog closes when told, the site saved
// is the one stored and listed, and nothing else is ever stored.
//
// TAVORIN_FUZZ_SEED=n replays the one sequence n; otherwise TAVORIN_FUZZ_SEQUENCES sequences
// run from seed TAVORIN_FUZZ_FIRST (default 1), TAVORIN_FUZZ_ACTIONS actions each. A long
// run goes in processes of a batch each (tests/fuzz/run-batches.sh, `make fuzz`).

#include "app/chart/ChartWindow.h"
#include "app/dialogs/AboutDialog.h"
#include "app/dialogs/GrsDialog.h"
#include "app/events/EventsWindow.h"
#include "app/events/SiteDialog.h"
#include "capture/CaptureTimes.h"
#include "settings/StoredSetting.h"
#include "tests/fuzz/Drops.h"
#include "tests/fuzz/Instant.h"
#include "tests/fuzz/Night.h"
#include "tests/interaction/SkyMouse.h"
#include "tests/timecontrol/TimeControlSupport.h"
#include "toolkit/NumberText.h"
#include "toolkit/Twips.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>
#include <unistd.h>

extern "C" void __sanitizer_set_death_callback(void (*)(void)) __attribute__((weak));

using namespace fuzz;

namespace {

constexpr qint64 DefaultSequences = 100;
constexpr qint64 DefaultActions = 60;
// Sequences in one Qt Test data row, which names its seeds. Qt 6.4's watchdog (300 s) may time
// a process's rows together, so a long run is split into processes rather than rows.
constexpr qint64 Batch = 50;
// Pumps an animation may run before the test clicks it to a stop.
constexpr int LongestAnimation = 30;
// A button's shortcut shows it pressed and clicks it this long after the key (Qt's delay).
constexpr int ShortcutClickMs = 100;

qint64 envNumber(const char* name, qint64 fallback)
{
    bool ok = false;
    const qint64 n = qEnvironmentVariable(name).toLongLong(&ok);
    return ok ? n : fallback;
}

// A crash or a sanitizer's report ends the process before any test output: the seed is
// written out then, by a handler that only writes a prepared text.
char crashNote[128];

void writeCrashNote()
{
    const ssize_t written = write(STDERR_FILENO, crashNote, strlen(crashNote));
    (void)written;
}

void onFatalSignal(int signal)
{
    writeCrashNote();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// The headless platform can neither pass size hints on nor raise a window; saying so at every
// layout and every opening of the events window buries the log.
QtMessageHandler standardHandler = nullptr;

void quietHints(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.contains(QLatin1String("propagateSizeHints")) &&
        !message.contains(QLatin1String("does not support raise()")))
        standardHandler(type, context, message);
}

void noteSeed(qint64 seed)
{
    std::snprintf(crashNote, sizeof crashNote,
                  "\nfuzz: sequence %lld failed; replay with TAVORIN_FUZZ_SEED=%lld\n", seed, seed);
}

// The test's own settings folder, given as XDG_CONFIG_HOME before the application starts so
// that QSettings looks there: no user's setting is read, and the folder must stay empty.
QString settingsFolder()
{
    static const QTemporaryDir folder;
    return folder.path();
}

const QString Idle = u16(u"ｱﾆﾒｰｼｮﾝ");
const QString Wide = u16(u"広域");

struct Step {
    const char* bar;
    qint64 seconds;  // the unit; a day for the day bar
};
constexpr Step Steps[] = {
    {"VSsec", 1}, {"VSmin", 60}, {"VSh", 3600}, {"VSday", 86400}, {"VSmon", 0}};
const char* const Fields[] = {"Nen", "tuki", "Hi", "Jikoku", "Hun", "Byo"};

// Texts a user types or pastes: numbers in and out of range, signs, points, spaces, letters,
// exponents, line breaks, full-width digits, and texts far past any field's limit.
const char16_t* const Texts[] = {u"0",          u"1",           u"2",
                                 u"9",          u"12",          u"13",
                                 u"23",         u"24",          u"28",
                                 u"29",         u"30",          u"31",
                                 u"32",         u"59",          u"60",
                                 u"61",         u"99",          u"00",
                                 u"05",         u"-1",          u"-",
                                 u".",          u"-.",          u"5.5",
                                 u"0.5",        u"1.",          u" 7",
                                 u"7 ",         u" ",           u"a",
                                 u"x1",         u"1e3",         u"1\n",
                                 u"１２",       u"３１",        u"－３",
                                 u"2024",       u"1800",        u"1900",
                                 u"2000",       u"2200",        u"8500",
                                 u"8501",       u"-8500",       u"2147483647",
                                 u"2147483648", u"-2147483649", u"123456789012345678901234567890",
                                 u"0x1F",       u"+5",          u"٣"};

class Sequence {
public:
    explicit Sequence(quint64 seed) : rng_(seed)
    {
        // What a failed sequence stored must not reach the next one: each starts as if alone.
        QDir folder(settingsFolder());
        folder.removeRecursively();
        folder.mkpath(QStringLiteral("."));
        fx_ = std::make_unique<FormFixture>(randomInstant());
        sky_ = std::make_unique<SkyMouse>(*fx_);
    }

    // Runs the actions; the first broken invariant, described, or nothing.
    QString run(qint64 actions)
    {
        for (qint64 i = 0; i < actions; ++i) {
            if (i == actions - 1 && chance(0.2)) {
                closeAndPoke();
                return {};
            }
            const QString before = fx_->caption("result");
            const QStringList fieldsBefore = tc::fieldList(*fx_);
            const observing::NightDate nightBefore = listedNight();
            typed_ = secondWritten_ = nightMoved_ = false;
            expected_.reset();
            activated_.reset();
            failure_.clear();
            act();
            if (fx_->form->ending())
                return {};
            trail_ << QStringLiteral("  = ") + tc::fields(*fx_) + QStringLiteral(" [") +
                          tc::spins(*fx_) + u']' + nightNote();
            QString failure = check(before, fieldsBefore);
            if (failure.isEmpty())
                failure = failure_;
            if (failure.isEmpty())
                failure = checkEvents(nightBefore);
            if (!failure.isEmpty())
                return failure + QStringLiteral("\nlast actions:\n  ") +
                       trail_.join(QStringLiteral("\n  "));
        }
        return {};
    }

    qint64 actionsRun() const { return actions_; }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    template <typename T, size_t N>
    const T& choose(const T (&items)[N])
    {
        return items[pick(0, int(N) - 1)];
    }

    // Mostly the years observers use, some anywhere in the window's range, some at its edges
    // and at the ends of years and months.
    observer::CivilTime randomInstant()
    {
        const double r = std::uniform_real_distribution<double>(0, 1)(rng_);
        // 1799..1800 and 2200..2201: the ends of the years the events are listed for.
        const int edgeYears[] = {1, 2, 1582, 1799, 1800, 1900, 2000, 2100, 2200, 2201, 8499, 8500};
        const int year = r < 0.7 ? pick(1900, 2100) : r < 0.85 ? pick(1, 8500) : choose(edgeYears);
        const int month = pick(1, 12);
        const int days = QDate(year, month, 1).daysInMonth();
        observer::CivilTime t{year, month, pick(1, days), pick(0, 23), pick(0, 59), pick(0, 59)};
        if (chance(0.1))
            t = {year, 12, 31, 23, 59, 59};
        else if (chance(0.1))
            t = {year, 1, 1, 0, 0, 0};
        else if (chance(0.1))
            t = {year, month, days, pick(0, 1) * 23, pick(0, 1) * 59, pick(0, 1) * 59};
        else if (chance(0.03))  // a few nights' steps from an end of the events' years
            t = pick(0, 1) ? observer::CivilTime{1800, 1, pick(1, 5), pick(0, 23), 0, 0}
                           : observer::CivilTime{2200, 12, pick(26, 31), pick(0, 23), 0, 0};
        return t;
    }

    // The action in the trail a failure prints, with the fields and spin bars after each.
    void note(const QString& what)
    {
        ++actions_;
        trail_ << QString(depth_ ? "    " : "") + what;
        while (trail_.size() > 40)
            trail_.removeFirst();
    }

    // One user action, chosen with rough weights for how much each one reaches.
    void act()
    {
        const int r = pick(0, 128);
        if (r < 28)
            typeText();
        else if (r < 52)
            spinStep();
        else if (r < 56)
            spinClickAnywhere();
        else if (r < 59)
            spinDrag();
        else if (r < 62)
            clickButton("tday");
        else if (r < 66)
            animate();
        else if (r < 69)
            clickIndicator("RTime");
        else if (r < 71)
            clickIndicator(pick(0, 1) ? "Option2" : "Option3");
        else if (r < 74)
            clickIndicator(pick(0, 1) ? "Option1(0)" : "Option1(1)");
        else if (r < 77)
            resize();
        else if (r < 80)
            clickButton("Command2");
        else if (r < 82)
            slide();
        else if (r < 86)
            skyDrag();
        else if (r < 88)
            clickIndicator("Check1");
        else if (r < 91)
            nudge();
        else if (r < 93)
            clickButton("Copysel");
        else if (r < 97)
            tick();
        else if (r < 100)
            moveClock();
        else if (r < 103)
            clickShadows();
        else if (r < 105)
            openEvents();
        else if (r < 106)
            closeEvents();
        else if (r < 110)
            stepNights();
        else if (r < 114)
            activateRow();
        else if (r < 115)
            cancelGrsDialog();
        else if (r < 119)
            useChart();
        else if (r < 122)
            editSite();
        else if (r < 124)
            about();
        else if (r < 125)
            escapeList();
        else
            dropCapture();
    }

    void typeText()
    {
        const char* name = choose(Fields);
        toolkit::TextField* field = fx_->field(name);
        const QString text = u16(choose(Texts));
        typed_ = true;
        if (qstrcmp(name, "Byo") == 0)
            secondWritten_ = true;
        // Keys can only be typed for printable ASCII; the rest comes from the input method.
        const bool keyable = std::all_of(text.begin(), text.end(), [](QChar c) {
            return c.unicode() >= 0x20 && c.unicode() < 0x7F;
        });
        int how = pick(0, 4);
        if (!keyable && how < 2)
            how = 3;
        switch (how) {
        case 0:
            note(QStringLiteral("type %1 over %2").arg(text, name));
            tc::typeInto(field, text);
            break;
        case 1:
            note(QStringLiteral("type %1 after %2").arg(text, name));
            field->end(false);
            QTest::keyClicks(field, text);
            break;
        case 2: {
            const int n = pick(1, 3);
            note(QStringLiteral("backspace %1 in %2").arg(n).arg(name));
            field->end(false);
            for (int i = 0; i < n; ++i)
                QTest::keyClick(field, Qt::Key_Backspace);
            break;
        }
        case 3:
            note(QStringLiteral("commit %1 from the input method into %2").arg(text, name));
            tc::commitFromInputMethod(field, text);
            break;
        default:
            note(QStringLiteral("paste %1 into %2").arg(text, name));
            QGuiApplication::clipboard()->setText(text);
            if (chance(0.7))
                field->selectAll();
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            break;
        }
    }

    // Both exceptions of the fields settled: a valid instant, every spin bar at its field.
    std::optional<QDateTime> settledInstant() const
    {
        const auto instant = fieldInstant(*fx_);
        if (!instant || !barsDisagree(*instant, false).isEmpty())
            return std::nullopt;
        return instant;
    }

    void spinStep()
    {
        const Step& step = choose(Steps);
        toolkit::SpinBar* bar = fx_->spin(step.bar);
        const int direction = pick(0, 1) ? 1 : -1;
        const auto before = depth_ == 0 ? settledInstant() : std::nullopt;
        if (before && step.seconds == 86400)
            expected_ = before->addDays(direction);
        else if (before && step.seconds)
            expected_ = before->addSecs(direction * step.seconds);
        if (pick(0, 1)) {
            note(QStringLiteral("%1 arrow %2").arg(step.bar, direction > 0 ? "up" : "down"));
            tc::clickArrow(bar, direction);
        } else {
            note(QStringLiteral("%1 key %2").arg(step.bar, direction > 0 ? "Up" : "Down"));
            QTest::keyClick(bar, direction > 0 ? Qt::Key_Up : Qt::Key_Down);
        }
    }

    void spinClickAnywhere()
    {
        toolkit::SpinBar* bar = fx_->spin(choose(Steps).bar);
        const QPoint at(pick(0, bar->width() - 1), pick(0, bar->height() - 1));
        note(QStringLiteral("click %1 at %2,%3").arg(bar->objectName()).arg(at.x()).arg(at.y()));
        QTest::mouseClick(bar, Qt::LeftButton, {}, at);
    }

    void spinDrag()
    {
        toolkit::SpinBar* bar = fx_->spin(choose(Steps).bar);
        const QPoint from = spinBarPart(*bar, QStyle::SC_ScrollBarSlider).center();
        const QPoint to = from + QPoint(pick(-5, 5), pick(-80, 80));
        note(QStringLiteral("drag %1's thumb by %2").arg(bar->objectName()).arg(to.y() - from.y()));
        QTest::mousePress(bar, Qt::LeftButton, {}, from);
        QTest::mouseMove(bar, (from + to) / 2);
        QTest::mouseMove(bar, to);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, to);
    }

    void clickButton(const char* name)
    {
        note(QStringLiteral("click %1").arg(name));
        QTest::mouseClick(fx_->control<QPushButton>(name), Qt::LeftButton);
    }

    void clickIndicator(const char* name)
    {
        note(QStringLiteral("click %1").arg(name));
        // Ticking or unticking real time gives one more tick; a tick writes the second.
        if (qstrcmp(name, "RTime") == 0)
            secondWritten_ = true;
        tc::clickIndicator(fx_->control<QAbstractButton>(name));
    }

    // The animation runs until a second click stops it, with the user's other actions
    // handled at its pumps as they come.
    void animate()
    {
        note(QStringLiteral("animation"));
        secondWritten_ = true;  // starting it leaves real time, which ticks once more
        nightMoved_ = true;     // dates come and go at its pumps: the night is not judged
        auto* button = fx_->control<QPushButton>("Command1");
        int left = pick(1, LongestAnimation);
        fx_->platform->onPump = [this, &left](int) {
            if (depth_ > 0)
                return;
            ++depth_;
            if (--left == 0 && fx_->form->animating)
                clickButton("Command1");
            else if (chance(0.1))
                nestedAction();
            --depth_;
        };
        QTest::mouseClick(button, Qt::LeftButton);
        fx_->platform->onPump = nullptr;
    }

    // What a user does while the animation runs, the close box included.
    void nestedAction()
    {
        const int r = pick(0, 26);
        if (r < 6)
            typeText();
        else if (r < 11)
            spinStep();
        else if (r < 13)
            clickIndicator("RTime");
        else if (r < 15)
            clickButton("Command2");
        else if (r < 17)
            skyDrag();
        else if (r < 18)
            clickIndicator(pick(0, 1) ? "Option1(0)" : "Option1(1)");
        else if (r < 19)
            resize();
        else if (r < 20)
            clickShadows();
        else if (r < 21)
            openEvents();
        else if (r < 22)
            stepNights();
        else if (r < 23)
            activateRow();
        else if (r < 24)
            cancelGrsDialog();
        else if (r < 25)
            useChart();
        else if (r < 26)
            dropCapture();
        else
            clickButton("Cexit");
    }

    void resize()
    {
        MainForm* form = fx_->form.get();
        if (pick(0, 2)) {
            const double widths[] = {0,    15,    300,   1500,  4000, 7860,
                                     9000, 13100, 16000, 20000, 26000};
            const double twips = chance(0.5) ? choose(widths) : pick(-100, 26000);
            note(QStringLiteral("window width %1 twips").arg(twips));
            toolkit::setWindowWidth(form, twips);
        } else {
            const QSize size(pick(1, 1800), pick(1, 1000));
            note(QStringLiteral("resize to %1x%2").arg(size.width()).arg(size.height()));
            form->resize(size);
        }
    }

    void slide()
    {
        const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End};
        const Qt::Key key = choose(keys);
        note(QStringLiteral("slider key %1").arg(int(key), 0, 16));
        QTest::keyClick(fx_->control<QSlider>("Slider1"), key);
    }

    QPoint skyPoint()
    {
        const QSize area = sky_->sky->contentsRect().size();
        return {pick(-30, area.width() + 30), pick(-30, area.height() + 30)};
    }

    // A selection, or a pan when "画面移動" is ticked; now and then with the right button.
    void skyDrag()
    {
        const QPoint from = skyPoint();
        const QPoint to = skyPoint();
        const Qt::MouseButton button = chance(0.15) ? Qt::RightButton : Qt::LeftButton;
        note(QStringLiteral("sky drag %1,%2 to %3,%4 button %5")
                 .arg(from.x())
                 .arg(from.y())
                 .arg(to.x())
                 .arg(to.y())
                 .arg(int(button)));
        sky_->press(from, button);
        for (int i = pick(0, 3); i > 0; --i)
            sky_->move(skyPoint());
        sky_->move(to);
        sky_->release(to, button);
    }

    void nudge()
    {
        const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_A};
        const Qt::Key key = choose(keys);
        const Qt::KeyboardModifiers shift = chance(0.3) ? Qt::ShiftModifier : Qt::NoModifier;
        note(QStringLiteral("sky key %1 shift %2").arg(int(key), 0, 16).arg(shift ? 1 : 0));
        QTest::keyClick(sky_->sky, key, shift);
    }

    void tick()
    {
        if (!fx_->control<QTimer>("Timer1")->isActive())
            return moveClock();
        note(QStringLiteral("timer tick"));
        secondWritten_ = true;
        fx_->form->Timer1_Timer();
    }

    void moveClock()
    {
        const observer::CivilTime t = randomInstant();
        note(QStringLiteral("clock to %1").arg(tc::text(t)));
        fx_->platform->setNow(t);
    }

    // 影と食: a click on an enabled box turns it over; on a disabled one it does nothing.
    void clickShadows()
    {
        auto* box = fx_->control<QCheckBox>("Shadows");
        const bool enabled = box->isEnabled();
        const bool ticked = box->isChecked();
        note(QStringLiteral("click Shadows (%1)").arg(enabled ? "enabled" : "disabled"));
        tc::clickIndicator(box);
        if (depth_ == 0 && box->isChecked() != (enabled ? !ticked : ticked))
            failure_ = QStringLiteral("a click on the %1 影と食 left it %2")
                           .arg(enabled ? "enabled" : "disabled", ticked ? "ticked" : "unticked");
    }

    eventlist::EventsWindow* eventsWindow()
    {
        if (!events_)
            events_ = fx_->form->findChild<eventlist::EventsWindow*>("EventsWindow");
        return events_;
    }

    // The night listed; none before the window first opens.
    observing::NightDate listedNight()
    {
        eventlist::EventsWindow* window = eventsWindow();
        return window ? window->night() : observing::NightDate{0, 0, 0};
    }

    QString nightNote()
    {
        eventlist::EventsWindow* window = eventsWindow();
        if (!window)
            return {};
        return QStringLiteral(" night %1%2")
            .arg(dateOf(window->night()).toString(Qt::ISODate),
                 window->isVisible() ? "" : " (closed)");
    }

    void openEvents()
    {
        clickButton("Events");
        if (depth_ == 0 && (!eventsWindow() || !eventsWindow()->isVisible()))
            failure_ = QStringLiteral("衛星現象 opened no events window");
    }

    void closeEvents()
    {
        eventlist::EventsWindow* window = eventsWindow();
        if (!window || !window->isVisible())
            return openEvents();
        note(QStringLiteral("close the events window"));
        window->close();
    }

    // A night's step or several, now and then a run of them towards an end of the years
    // listed; where a button is disabled its click must do nothing.
    void stepNights()
    {
        eventlist::EventsWindow* window = eventsWindow();
        if (!window || !window->isVisible())
            return openEvents();
        nightMoved_ = true;
        const int direction = pick(0, 1) ? 1 : -1;
        const char* name = direction > 0 ? "NextNight" : "PreviousNight";
        auto* button = window->findChild<QPushButton*>(name);
        const int times = chance(0.2) ? pick(4, 12) : pick(1, 2);
        note(QStringLiteral("click %1 %2 times").arg(name).arg(times));
        for (int i = 0; i < times && !fx_->form->ending(); ++i) {
            const observing::NightDate before = window->night();
            const bool enabled = button->isEnabled();
            QTest::mouseClick(button, Qt::LeftButton);
            if (depth_ > 0 || !failure_.isEmpty())
                continue;
            const observing::NightDate after = window->night();
            if (!enabled && after != before)
                failure_ = QStringLiteral("the disabled %1 moved the night from %2 to %3");
            else if (enabled && (dateOf(after) != dateOf(before).addDays(direction) ||
                                 !observing::IsListed(after)))
                failure_ = QStringLiteral("%1 moved the night from %2 to %3");
            if (!failure_.isEmpty())
                failure_ = failure_.arg(name, dateOf(before).toString(Qt::ISODate),
                                        dateOf(after).toString(Qt::ISODate));
        }
    }

    // A row of the list activated by Enter or a double click, as the list's description says.
    void activateRow()
    {
        eventlist::EventsWindow* window = eventsWindow();
        if (!window || !window->isVisible())
            return openEvents();
        auto* list = window->findChild<QTreeWidget*>("EventsList");
        if (list->topLevelItemCount() == 0)
            return stepNights();
        QTreeWidgetItem* item = list->topLevelItem(pick(0, list->topLevelItemCount() - 1));
        const QString text = item->text(0);
        const observing::NightDate night = window->night();
        list->setCurrentItem(item);
        if (pick(0, 1)) {
            note(QStringLiteral("Enter on the row %1").arg(text));
            QTest::keyClick(list, Qt::Key_Return);
        } else {
            note(QStringLiteral("double click the row %1").arg(text));
            list->scrollToItem(item);
            const QPoint at = list->visualItemRect(item).center();
            // A double click reaches the list as a click and then the second press.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        }
        if (depth_ == 0)
            activated_ = Activated{text, night};
    }

    // The GRS dialog opened, perhaps typed into, and cancelled in one of the three ways; a
    // cancelled dialog stores nothing and changes nothing.
    void cancelGrsDialog()
    {
        const QString resultBefore = fx_->caption("result");
        clickButton("GrsSetting");
        GrsDialog* dialog = nullptr;
        for (GrsDialog* d : fx_->form->findChildren<GrsDialog*>())
            dialog = d->isVisible() ? d : dialog;
        if (!dialog) {
            failure_ = QStringLiteral("GRS… opened no dialog");
            return;
        }
        // No line breaks: Enter in a field would press 保存.
        const char* const texts[] = {"45.5", "2026-12-01 21:00", "1.5", "0", "-3", "400", "x"};
        for (const char* name : {"GrsLongitude", "GrsTime", "GrsDrift"}) {
            if (chance(0.5))
                continue;
            const char* text = choose(texts);
            note(QStringLiteral("type %1 into %2").arg(text, name));
            auto* field = dialog->findChild<QLineEdit*>(name);
            field->selectAll();
            QTest::keyClicks(field, QString::fromLatin1(text));
        }
        cancel(dialog, "Grs");
        if (failure_.isEmpty() && depth_ == 0 && fx_->caption("result") != resultBefore)
            failure_ = QStringLiteral("a cancelled GRS dialog changed the result");
    }

    template <typename T>
    static T* visibleChild(const QObject* root, const char* name)
    {
        for (T* child : root->findChildren<T*>(QString::fromLatin1(name)))
            if (child->isVisible())
                return child;
        return nullptr;
    }

    // The window made the active one, as a user's click on it does, for the keys that only
    // the active window's shortcuts take. Waiting pumps the events: a clock tick may come.
    bool activate(QWidget* window)
    {
        secondWritten_ = true;
        window->activateWindow();
        QApplication::setActiveWindow(window);
        return QTest::qWaitForWindowActive(window, 1000);
    }

    // Anything in the settings folder but the settings file with the site alone in it.
    QString storedBesidesTheSite() const
    {
        const QString file = settings::StoredSetting(QStringLiteral("Site")).location();
        QDirIterator entries(settingsFolder(),
                             QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            const QFileInfo entry(entries.next());
            if (entry.isDir() && file.startsWith(entry.absoluteFilePath() + u'/'))
                continue;
            if (entry.absoluteFilePath() != QFileInfo(file).absoluteFilePath())
                return entry.absoluteFilePath();
        }
        for (const QString& key : QSettings(file, QSettings::IniFormat).allKeys()) {
            if (key != u"Site")
                return QStringLiteral("the key ") + key;
        }
        return {};
    }

    // 月間図…: the month's chart from the night's list, stepped by its buttons and by
    // PageUp/PageDown, clicked on a day, closed with Esc.
    void useChart()
    {
        eventlist::EventsWindow* window = eventsWindow();
        if (!window || !window->isVisible())
            return openEvents();
        note(QStringLiteral("click Chart"));
        QTest::mouseClick(window->findChild<QPushButton*>("Chart"), Qt::LeftButton);
        auto* chart = window->findChild<chart::ChartWindow*>("ChartWindow");
        if (!chart || !chart->isVisible()) {
            failure_ = QStringLiteral("月間図… opened no chart");
            return;
        }
        for (int i = pick(1, 4); i > 0 && failure_.isEmpty() && !fx_->form->ending(); --i) {
            const int r = pick(0, 6);
            if (r < 3)
                stepMonth(chart, pick(0, 1) ? 1 : -1, r == 2);
            else if (r < 6)
                clickDay(chart);
            else
                return escapeChart(chart);
        }
    }

    // A month's step by a button or its key; a disabled one does nothing. A key's click lands
    // a moment after the key, as a user sees the button pressed: the step waits for that click
    // itself, not for a new month, which a clock tick may bring first; a click left waiting
    // would land in a later action and be judged as that action's doing.
    void stepMonth(chart::ChartWindow* chart, int direction, bool byKey)
    {
        const char* name = direction > 0 ? "NextMonth" : "PrevMonth";
        const char* otherName = direction > 0 ? "PrevMonth" : "NextMonth";
        auto* button = chart->findChild<QPushButton*>(name);
        if (byKey && !activate(chart))
            return;
        // Read after the activation, whose wait a clock tick may fall in.
        const chart::Month before = chart->month();
        const bool enabled = button->isEnabled();
        const QStringList fieldsBefore = tc::fieldList(*fx_);
        QSignalSpy clicks(button, &QAbstractButton::clicked);
        QSignalSpy others(chart->findChild<QPushButton*>(otherName), &QAbstractButton::clicked);
        if (byKey) {
            note(direction > 0 ? QStringLiteral("PageDown in the chart")
                               : QStringLiteral("PageUp in the chart"));
            QTest::keyClick(chart, direction > 0 ? Qt::Key_PageDown : Qt::Key_PageUp);
            // A disabled button's key is given the time its click would take, to see none come.
            (void)QTest::qWaitFor([&] { return !clicks.isEmpty(); },
                                  enabled ? 5000 : 2 * ShortcutClickMs);
        } else {
            note(QStringLiteral("click %1").arg(name));
            QTest::mouseClick(button, Qt::LeftButton);
        }
        if (fx_->form->ending())
            return;
        if (clicks.size() != (enabled ? 1 : 0) || !others.isEmpty()) {
            failure_ = QStringLiteral("%1 (%2) clicked %1 %3 times and %4 %5 times")
                           .arg(name, enabled ? "enabled" : "disabled")
                           .arg(clicks.size())
                           .arg(otherName)
                           .arg(others.size());
            return;
        }
        // A clock tick while the key's click waited may have brought the instant's month.
        if (depth_ > 0 || before.year < 1 || tc::fieldList(*fx_) != fieldsBefore)
            return;
        const QDate first(before.year, before.month, 1);
        const QDate expected = enabled ? first.addMonths(direction) : first;
        const chart::Month after = chart->month();
        if (after.year != expected.year() || after.month != expected.month())
            failure_ = QStringLiteral("%1 (%2) moved the chart from %3-%4 to %5-%6")
                           .arg(name, enabled ? "enabled" : "disabled")
                           .arg(before.year)
                           .arg(before.month)
                           .arg(after.year)
                           .arg(after.month);
    }

    // A click anywhere on the chart: one on a day of a month charted types that day's hour,
    // and the chart keeps its month; any other click types nothing.
    void clickDay(chart::ChartWindow* chart)
    {
        auto* canvas = chart->findChild<QWidget*>("ChartCanvas");
        const QPoint at(pick(0, canvas->width() - 1), pick(0, canvas->height() - 1));
        chart->findChild<QScrollArea*>("ChartScroll")->ensureVisible(at.x(), at.y());
        const chart::Month month = chart->month();
        const QStringList before = tc::fieldList(*fx_);
        note(QStringLiteral("click the chart of %1-%2 at %3,%4")
                 .arg(month.year)
                 .arg(month.month)
                 .arg(at.x())
                 .arg(at.y()));
        QTest::mouseClick(canvas, Qt::LeftButton, {}, at);
        const QStringList after = tc::fieldList(*fx_);
        if (depth_ > 0 || after == before)
            return;
        const auto t = fieldInstant(*fx_);
        if (!chart::IsCharted(month) || !t || t->date().year() != month.year ||
            t->date().month() != month.month || t->time().minute() != 0 ||
            t->time().second() != 0 || tc::fieldList(*fx_) != fieldTexts(*t))
            failure_ = QStringLiteral("a click on the chart of %1-%2 typed %3")
                           .arg(month.year)
                           .arg(month.month)
                           .arg(tc::fields(*fx_));
        else if (!(chart->month() == month))
            failure_ = QStringLiteral("a click on a day moved the chart from %1-%2")
                           .arg(month.year)
                           .arg(month.month);
    }

    void escapeChart(chart::ChartWindow* chart)
    {
        if (!activate(chart))
            return;
        note(QStringLiteral("Escape in the chart"));
        QTest::keyClick(chart->findChild<QWidget*>("NextMonth"), Qt::Key_Escape);
        if (depth_ == 0 && chart->isVisible())
            failure_ = QStringLiteral("Esc left the chart open");
    }

    // The site stored now: its text, nothing when none is.
    static std::optional<QString> storedSite()
    {
        return settings::StoredSetting(QStringLiteral("Site")).read().text;
    }

    // 観測地…: the dialog given a city or typed into, then saved, reset or cancelled. A site
    // saved is the one stored and the one the list's title names; a refused one stays to be
    // cancelled; 既定に戻す forgets the site; a cancel changes nothing.
    void editSite()
    {
        eventlist::EventsWindow* window = eventsWindow();
        if (!window || !window->isVisible())
            return openEvents();
        const std::optional<QString> before = storedSite();
        note(QStringLiteral("click SiteSetting"));
        QTest::mouseClick(window->findChild<QPushButton*>("SiteSetting"), Qt::LeftButton);
        auto* dialog = visibleChild<eventlist::SiteDialog>(window, "SiteDialog");
        if (!dialog) {
            failure_ = QStringLiteral("観測地… opened no dialog");
            return;
        }
        if (chance(0.5)) {
            auto* cities = dialog->findChild<QComboBox*>("SiteCity");
            const int presses = pick(1, cities->count());
            note(QStringLiteral("Down %1 times in SiteCity").arg(presses));
            for (int i = 0; i < presses; ++i)
                QTest::keyClick(cities, Qt::Key_Down);
        }
        const char16_t* const numbers[] = {u"35.5", u"-33.87", u"151.21", u"0",  u"90",
                                           u"-180", u"91",     u"-181",   u"x",  u"",
                                           u"1,2",  u"３５",   u"1e2",    u" 7 "};
        const char16_t* const names[] = {u"", u"大阪", u"Sydney", u"a, b", u"tab\there"};
        for (const char* name : {"SiteLatitude", "SiteLongitude", "SiteName"}) {
            if (chance(0.5))
                continue;
            const QString text =
                u16(qstrcmp(name, "SiteName") == 0 ? choose(names) : choose(numbers));
            note(QStringLiteral("type %1 into %2").arg(text, name));
            auto* field = dialog->findChild<QLineEdit*>(name);
            tc::commitFromInputMethod(field, text);
        }
        const auto text = [&](const char* name) {
            return dialog->findChild<QLineEdit*>(name)->text();
        };
        const QString latitude = text("SiteLatitude"), longitude = text("SiteLongitude");
        // As the dialog reads its fields: a comma would split them otherwise.
        std::optional<observer::Site> typed;
        if (!latitude.contains(u',') && !longitude.contains(u','))
            typed = observer::ReadSite(
                        (latitude + u',' + longitude + u',' + text("SiteName")).toStdString())
                        .value;
        const int how = pick(0, 4);
        if (how == 0) {
            note(QStringLiteral("click SiteSave"));
            QTest::mouseClick(dialog->findChild<QPushButton*>("SiteSave"), Qt::LeftButton);
            if (depth_ > 0)
                return cancel(dialog, "Site");
            if (typed && dialog->isVisible())
                failure_ = QStringLiteral("the site %1 was refused").arg(text("SiteLatitude"));
            else if (!typed && !dialog->isVisible())
                failure_ = QStringLiteral("a site that is none was saved");
            else if (typed && storedSite() != QString::fromStdString(observer::SiteText(*typed)))
                failure_ = QStringLiteral("the site saved is not the one stored");
            else if (typed &&
                     !window->windowTitle().contains(QString::fromStdString(
                         typed->name.empty() ? observer::SiteDescription(*typed) : typed->name)))
                failure_ = QStringLiteral("the list's title %1 names another site than the one "
                                          "saved")
                               .arg(window->windowTitle());
            else if (!typed && storedSite() != before)
                failure_ = QStringLiteral("a refused site changed the one stored");
            return cancel(dialog, "Site");
        }
        if (how == 1) {
            note(QStringLiteral("click SiteDefault"));
            QTest::mouseClick(dialog->findChild<QPushButton*>("SiteDefault"), Qt::LeftButton);
            if (depth_ == 0 && (dialog->isVisible() || storedSite()))
                failure_ = QStringLiteral("既定に戻す left a site stored or the dialog open");
            return;
        }
        cancel(dialog, "Site");
        if (depth_ == 0 && failure_.isEmpty() && storedSite() != before)
            failure_ = QStringLiteral("a cancelled site dialog changed the site stored");
    }

    // A setting's dialog cancelled in one of the three ways, when it is still open: its
    // キャンセル (named after prefix, "GrsCancel"), Esc or the close box.
    void cancel(QDialog* dialog, const char* prefix)
    {
        if (!dialog->isVisible())
            return;
        const QString cancelName = QString::fromLatin1(prefix) + QStringLiteral("Cancel");
        switch (pick(0, 2)) {
        case 0:
            note(QStringLiteral("click ") + cancelName);
            QTest::mouseClick(dialog->findChild<QPushButton*>(cancelName), Qt::LeftButton);
            break;
        case 1:
            note(QStringLiteral("Escape in %1").arg(dialog->objectName()));
            QTest::keyClick(dialog, Qt::Key_Escape);
            break;
        default:
            note(QStringLiteral("close %1").arg(dialog->objectName()));
            dialog->close();
            break;
        }
        if (dialog->isVisible())
            failure_ =
                QStringLiteral("%1 stayed open after it was cancelled").arg(dialog->objectName());
    }

    // F1 from the main window or the night's list, and the About box closed again.
    void about()
    {
        eventlist::EventsWindow* list = eventsWindow();
        QWidget* from = list && list->isVisible() && chance(0.5) ? static_cast<QWidget*>(list)
                                                                 : fx_->form.get();
        if (!activate(from))
            return;
        note(QStringLiteral("F1 in %1").arg(from->objectName()));
        QTest::keyClick(from, Qt::Key_F1);
        QPointer<AboutDialog> box = visibleChild<AboutDialog>(fx_->form.get(), "AboutDialog");
        if (!box) {
            failure_ = QStringLiteral("F1 opened no About box");
            return;
        }
        if (pick(0, 1)) {
            note(QStringLiteral("Escape in the About box"));
            QTest::keyClick(box, Qt::Key_Escape);
        } else {
            note(QStringLiteral("click AboutClose"));
            QTest::mouseClick(box->findChild<QPushButton*>("AboutClose"), Qt::LeftButton);
        }
        if (box && box->isVisible())
            failure_ = QStringLiteral("the About box stayed open");
    }

    void escapeList()
    {
        eventlist::EventsWindow* window = eventsWindow();
        if (!window || !window->isVisible())
            return openEvents();
        if (!activate(window))
            return;
        note(QStringLiteral("Escape on the night's list"));
        QTest::keyClick(window->findChild<QTreeWidget*>("EventsList"), Qt::Key_Escape);
        if (window->isVisible())
            failure_ = QStringLiteral("Esc left the night's list open");
    }

    // A capture dragged onto the window and let go: one with a time puts its mid-time in the
    // fields to the second, one without leaves them; a note tells what is wrong, and is closed.
    void dropCapture()
    {
        const QStringList files = dropFiles();
        const QString path = files[pick(0, int(files.size()) - 1)];
        note(QStringLiteral("drop %1").arg(QFileInfo(path).fileName()));
        const capture::CaptureReading reading = capture::ReadCapture(path.toStdString());
        const QStringList before = tc::fieldList(*fx_);
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at(pick(0, fx_->form->width() - 1), pick(0, fx_->form->height() - 1));
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(fx_->form.get(), &enter);
        if (!enter.isAccepted()) {
            failure_ = QStringLiteral("the window refused the drag of a file");
            return;
        }
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(fx_->form.get(), &dropped);
        QPointer<QMessageBox> box = visibleChild<QMessageBox>(fx_->form.get(), "CaptureMessage");
        if (depth_ == 0 && !fx_->form->ending()) {
            QStringList expected = before;
            if (reading.times) {
                const observer::CivilTime t =
                    observer::JstOf(capture::NearestSecond(reading.times->mid));
                expected = QStringList{QString::number(t.year),   QString::number(t.month),
                                       QString::number(t.day),    QString::number(t.hour),
                                       QString::number(t.minute), QString::number(t.second)};
            }
            const bool noted = !reading.times || !reading.times->warnings.empty();
            if (tc::fieldList(*fx_) != expected)
                failure_ = QStringLiteral("the drop left the fields at %1, not %2")
                               .arg(tc::fields(*fx_), expected.join(u' '));
            else if (bool(box) != noted)
                failure_ = noted ? QStringLiteral("a capture's fault or warning was not told")
                                 : QStringLiteral("a capture without a warning was noted");
        }
        if (!box)
            return;
        if (pick(0, 1)) {
            note(QStringLiteral("Escape in the note"));
            QTest::keyClick(box, Qt::Key_Escape);
        } else {
            note(QStringLiteral("click OK in the note"));
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        }
        if (box && box->isVisible())
            failure_ = QStringLiteral("the capture's note stayed open");
    }

    // Closing ends everything under way; what a late event reaches must do nothing harmful.
    void closeAndPoke()
    {
        note(QStringLiteral("close"));
        if (pick(0, 1))
            clickButton("Cexit");
        else
            fx_->form->close();
        fx_->spin("VSsec")->setSpinValue(pick(-1, 60));
        fx_->field("Hi")->setText(QStringLiteral("40"));
        fx_->form->Timer1_Timer();
        fx_->form->Command1_Click();
    }

    // The spin bars that do not hold their fields' values, save where they need not: the
    // second's while a second was written without it, the minute's in real time.
    QString barsDisagree(const QDateTime& t, bool withExceptions) const
    {
        const std::pair<const char*, int> bars[] = {{"VSmon", t.date().month()},
                                                    {"VSday", t.date().day()},
                                                    {"VSh", t.time().hour()},
                                                    {"VSmin", t.time().minute()},
                                                    {"VSsec", t.time().second()}};
        QStringList wrong;
        for (auto [name, value] : bars) {
            if (fx_->spin(name)->spinValue() == value)
                continue;
            if (withExceptions && qstrcmp(name, "VSsec") == 0 && secondLags_)
                continue;
            if (withExceptions && qstrcmp(name, "VSmin") == 0 &&
                fx_->control<QCheckBox>("RTime")->isChecked())
                continue;
            wrong << QStringLiteral("%1 %2").arg(name).arg(fx_->spin(name)->spinValue());
        }
        return wrong.join(u", ");
    }

    bool barAtEdge() const
    {
        for (const char* name : {"VSsec", "VSmin"}) {
            const int v = fx_->spin(name)->spinValue();
            if (v < 0 || v > 59)
                return true;
        }
        return false;
    }

    // What holds of the settings, the events list and an activated row after any action.
    QString checkEvents(observing::NightDate nightBefore)
    {
        const MainForm& form = *fx_->form;
        if (const QString stored = storedBesidesTheSite(); !stored.isEmpty())
            return QStringLiteral("%1 was stored in %2").arg(stored, settingsFolder());
        if (form.measuredGrs)
            return QStringLiteral("a measured GRS longitude is used with none stored");
        eventlist::EventsWindow* window = eventsWindow();
        if (!window)
            return {};
        const observing::NightDate night = window->night();
        const QString nightText = dateOf(night).toString(Qt::ISODate);

        // Every row in the night, in time order, to the nearest second.
        auto* list = window->findChild<QTreeWidget*>("EventsList");
        const auto [from, to] = nightSpan(night);
        const double halfSecond = 0.5 / 86400;
        double last = from - halfSecond;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QString text = list->topLevelItem(i)->text(0);
            const auto t = rowInstant(text);
            const double jd = t ? julianDayOf(*t) : 0;
            if (!t || jd < last || jd > to + halfSecond)
                return QStringLiteral("the list of the night of %1 has a row at %2 out of place")
                    .arg(nightText, text);
            last = jd;
        }

        if (activated_) {
            const auto t = rowInstant(activated_->text);
            if (tc::fieldList(*fx_) != fieldTexts(*t))
                return QStringLiteral("the row %1 was activated but the fields show %2")
                    .arg(activated_->text, tc::fields(*fx_));
            if (std::abs(form.currentJdUt - julianDayOf(*t)) * 86400 > 1e-3)
                return QStringLiteral("the row %1 was activated but the window shows JD %2")
                    .arg(activated_->text)
                    .arg(form.currentJdUt, 0, 'f', 6);
            if (night != activated_->night)
                return QStringLiteral("activating the row %1 moved the list from the night of %2")
                    .arg(activated_->text, dateOf(activated_->night).toString(Qt::ISODate));
        }

        // The list follows the night of the instant shown: it holds the instant unless the
        // night buttons moved it since the instant last passed into another night; until
        // then the night the buttons chose stays, or the instant's own comes back.
        const observing::NightDate holding = nightHolding(form.currentJdUt);
        if (nightMoved_)
            browsed_ = true;
        else if (holding != instantNight_)
            browsed_ = false;
        instantNight_ = holding;
        // Qt's calendar has no year 0: before year 1 its dates are a year from the window's.
        if (nightMoved_ || holding.year < 1 || nightHolds(night, form.currentJdUt) ||
            (browsed_ && night == nightBefore))
            return {};
        return QStringLiteral("the instant shown, JD %1 in the night of %2, lies outside the "
                              "night listed, %3")
            .arg(form.currentJdUt, 0, 'f', 6)
            .arg(dateOf(holding).toString(Qt::ISODate), nightText);
    }

    QString check(const QString& resultBefore, const QStringList& fieldsBefore)
    {
        MainForm& form = *fx_->form;
        const QString fields = tc::fields(*fx_);
        if (form.animating || fx_->control<QPushButton>("Command1")->text() != Idle)
            return QStringLiteral("an animation is left running after the action");
        if ((fx_->control<QPushButton>("Command2")->text() == Wide) != form.zoomed)
            return QStringLiteral("the zoom button's caption does not tell the zoom state");

        if (expected_ && expected_->date().year() >= 1) {
            const auto after = fieldInstant(*fx_, std::numeric_limits<qint64>::max());
            if (!after || fieldsText(*after) != fieldsText(*expected_))
                return QStringLiteral("a one-unit step gave %1, not %2")
                    .arg(fields, fieldsText(*expected_));
        }

        secondLags_ = secondLags_ || secondWritten_;
        const auto instant = fieldInstant(*fx_);
        if (!instant)
            return {};
        const QString wrongBars = barsDisagree(*instant, true);
        if (!wrongBars.isEmpty())
            return QStringLiteral("fields %1 but spin bars %2").arg(fields, wrongBars);
        if (fx_->spin("VSsec")->spinValue() == instant->time().second())
            secondLags_ = false;

        // A bar left at an edge value withholds the recalculations of the larger units (the
        // second's bar keeps its own value, so an edge it was left at stays).
        const auto line = universalTimeLine(*instant);
        if (!line || barAtEdge())
            return {};
        const QString shown = fx_->caption("result");
        if (shown.section(QChar(13), 0, 0) == *line) {
            resultLags_ = false;
            return {};
        }
        // Typing may end without a recalculation (a valid second; a keystroke's own cascade
        // recalculates before the next one lands); then the result stays behind until
        // something recalculates.
        // Kept: the same number in every field, whatever spaces its text gained or lost (a
        // field rewritten with its own value, as 今日の日付 does, recalculates nothing).
        const QStringList fieldsNow = tc::fieldList(*fx_);
        const bool fieldsKept =
            fieldsNow.size() == fieldsBefore.size() &&
            std::equal(fieldsNow.begin(), fieldsNow.end(), fieldsBefore.begin(),
                       [](const QString& a, const QString& b) {
                           return toolkit::readNumber(a) == toolkit::readNumber(b);
                       });
        if (typed_ || (resultLags_ && fieldsKept && shown == resultBefore)) {
            resultLags_ = true;
            return {};
        }
        return QStringLiteral("fields %1 but result \"%2\", not \"%3\"").arg(fields, shown, *line);
    }

    std::mt19937_64 rng_;
    std::unique_ptr<FormFixture> fx_;
    std::unique_ptr<SkyMouse> sky_;
    QStringList trail_;
    qint64 actions_ = 0;
    int depth_ = 0;               // > 0 inside an action run at an animation's pump
    bool typed_ = false;          // this action typed or pasted into a field
    bool secondWritten_ = false;  // this action may have written the second without its bar
    bool secondLags_ = false;     // VSsec may differ from the second until they meet again
    bool resultLags_ = false;     // result shows an instant typing has since changed
    bool nightMoved_ = false;     // the night buttons or an animation ran in this action
    bool browsed_ = false;  // the buttons moved the list since the instant's night last changed
    observing::NightDate instantNight_{0, 0,
                                       0};  // the night holding the instant after the last action
    std::optional<QDateTime> expected_;     // a one-unit step's instant
    struct Activated {
        QString text;  // the row's first column
        observing::NightDate night;
    };
    std::optional<Activated> activated_;  // this action activated a row
    QString failure_;                     // what this action itself saw go wrong
    QPointer<eventlist::EventsWindow> events_;
};

}  // namespace

class EventSequenceTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsFolder())); }

private slots:
    void initTestCase()
    {
        QVERIFY2(!settingsFolder().isEmpty(), "no temporary folder for the settings");
        for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
            std::signal(signal, onFatalSignal);
        if (__sanitizer_set_death_callback)
            __sanitizer_set_death_callback(writeCrashNote);
        standardHandler = qInstallMessageHandler(quietHints);
    }

    // One row a batch of seeds.
    void sequencesKeepTheirInvariants_data()
    {
        QTest::addColumn<qint64>("first");
        QTest::addColumn<qint64>("count");
        const qint64 replay = envNumber("TAVORIN_FUZZ_SEED", -1);
        const qint64 first = replay >= 0 ? replay : envNumber("TAVORIN_FUZZ_FIRST", 1);
        const qint64 count =
            replay >= 0 ? 1 : envNumber("TAVORIN_FUZZ_SEQUENCES", DefaultSequences);
        for (qint64 seed = first; seed < first + count; seed += Batch) {
            const qint64 n = std::min(Batch, first + count - seed);
            QTest::addRow("seeds %lld-%lld", seed, seed + n - 1) << seed << n;
        }
    }

    void sequencesKeepTheirInvariants()
    {
        QFETCH(qint64, first);
        QFETCH(qint64, count);
        const qint64 actions = envNumber("TAVORIN_FUZZ_ACTIONS", DefaultActions);
        // The whole batch runs, so one failure hides none of the others.
        QStringList replays;
        for (qint64 seed = first; seed < first + count; ++seed) {
            noteSeed(seed);
            Sequence sequence{quint64(seed)};
            const QString failure = sequence.run(actions);
            if (failure.isEmpty()) {
                ++passed_;
                actions_ += sequence.actionsRun();
                continue;
            }
            // The trail is longer than a test message may be: it goes to the log whole.
            std::fprintf(stderr, "sequence %lld: %s\n", seed, qPrintable(failure));
            replays << QStringLiteral("TAVORIN_FUZZ_SEED=%1").arg(seed);
        }
        QVERIFY2(replays.isEmpty(),
                 qPrintable(QStringLiteral("%1 of %2 sequences failed; replay with %3")
                                .arg(replays.size())
                                .arg(count)
                                .arg(replays.join(QStringLiteral(", ")))));
    }

    void cleanupTestCase() { qInfo("%lld sequences passed, %lld actions", passed_, actions_); }

private:
    qint64 passed_ = 0;
    qint64 actions_ = 0;
};

QTEST_MAIN(EventSequenceTest)
#include "EventSequenceTest.moc"
