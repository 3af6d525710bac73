// The main window's side of the events window: the button that opens it, the instant it
// follows, and the instant of an activated row typed into the six date-time fields.

#include "app/MainForm.h"
#include "app/events/EventsWindow.h"

#include <QPushButton>
#include <QRadioButton>

void MainForm::Events_Click()
{
    if (!eventsWindow_) {
        eventsWindow_ = new eventlist::EventsWindow(this);
        connect(eventsWindow_, &eventlist::EventsWindow::instantChosen, this,
                &MainForm::showEventInstant);
        // The chart turns with the sky.
        connect(Option1[1], &QRadioButton::toggled, eventsWindow_,
                &eventlist::EventsWindow::useOrientation);
        placeEventsWindow();
    }
    eventsWindow_->useOrientation(Option1[1]->isChecked());
    eventsWindow_->follow(currentJdUt);
    eventsWindow_->show();
    eventsWindow_->raise();
    eventsWindow_->activateWindow();
}

void MainForm::followNight()
{
    if (eventsWindow_ && !typingEventInstant_)
        eventsWindow_->follow(currentJdUt);
}

void MainForm::showEventInstant(const observer::CivilTime& jst)
{
    // The list keeps its night while the fields pass through the dates on the way.
    typingEventInstant_ = true;
    // Through the fields' own handlers, larger units first, as a user would type them.
    const std::pair<toolkit::TextField*, int32_t> fields[] = {
        {Nen, jst.year}, {tuki, jst.month}, {Hi, jst.day}, {Jikoku, jst.hour}, {Hun, jst.minute}};
    for (auto [field, value] : fields) {
        if (!ending())
            field->setText(QString::number(value));
    }
    // A typed second waits for the next recalculation; the second's bar writes it and
    // recalculates, even when it already stands there.
    if (!ending())
        settleSpinBar(VSsec, int16_t(jst.second), &MainForm::VSsec_Change);
    typingEventInstant_ = false;
    if (eventsWindow_ && !ending())
        eventsWindow_->follow(currentJdUt);
}
