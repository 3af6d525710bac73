// How the window was left, brought back on the next start: its place and size, the
// telescope or binocular view, 影と食 and the night's list's place and size, each stored
// under a key of its own when the window closes. A copy started while another runs opens
// offset from it, so the two title bars stay apart; a list with no place of its own opens
// beside the window.

#include "app/MainForm.h"
#include "app/events/EventsWindow.h"
#include "settings/WindowMemory.h"
#include "toolkit/BesideWindow.h"
#include "toolkit/Twips.h"

#include <QCheckBox>
#include <QRadioButton>

namespace {

const QString MainWindowKey = QStringLiteral("MainWindowGeometry");
const QString EventsWindowKey = QStringLiteral("EventsWindowGeometry");
const QString BinocularsKey = QStringLiteral("Binoculars");
const QString ShadowsKey = QStringLiteral("Shadows");

// How far each copy already running moves a new one right and down: a title bar and more.
constexpr int CopyOffset = 40;

}  // namespace

void MainForm::rememberBetweenRuns() { remembering_ = true; }

void MainForm::restoreRemembered()
{
    if (const auto binoculars = settings::ReadChoice(BinocularsKey))
        Option1[*binoculars ? 0 : 1]->setChecked(true);
    if (const auto shadows = settings::ReadChoice(ShadowsKey))
        Shadows->setChecked(*shadows);
    // The restored width is the outer width the window was left at; the first frame keeps it.
    restoredGeometry_ = settings::RestoreGeometry(MainWindowKey, this);
    // Shown at the height its width asks, frame counted, the window needs no resize when the
    // window manager frames it.
    if (restoredGeometry_)
        toolkit::awaitFrameHeight(this, settings::StoredFrameHeight(MainWindowKey));
    const int others = settings::JoinRunningCopies();
    if (restoredGeometry_ || others > 0) {
        openingPlace_ = geometry().topLeft() + QPoint(others * CopyOffset, others * CopyOffset);
        // A place asked for by move(), as the design's is: a place restored alone is left to
        // the window manager's own choice. The frame is not known yet, so the first frame
        // sets a restored client's corner right.
        move(*openingPlace_);
    }
}

void MainForm::placeEventsWindow()
{
    if (!remembering_ || !settings::RestoreGeometry(EventsWindowKey, eventsWindow_))
        toolkit::placeBeside(eventsWindow_, this, eventlist::EventsWindow::ShortestHeight);
}

void MainForm::storeRemembered()
{
    settings::StoreGeometry(MainWindowKey, this);
    settings::StoreChoice(BinocularsKey, Option1[0]->isChecked());
    settings::StoreChoice(ShadowsKey, Shadows->isChecked());
    if (eventsWindow_)
        settings::StoreGeometry(EventsWindowKey, eventsWindow_);
    settings::LeaveRunningCopies();
}
