// The today action: today's date into the date fields; hour, minute and second stay.

#include "app/MainForm.h"
#include "toolkit/NumberText.h"

#include <limits>
#include <utility>

void MainForm::tday_Click()
{
    if (ending())
        return;
    const observer::CivilTime today = platform_->now();
    // Each write may recalculate and pump; a close handled there ends the action.
    const std::pair<toolkit::TextField*, int32_t> dates[] = {
        {Nen, today.year}, {tuki, today.month}, {Hi, today.day}};
    for (auto [field, value] : dates) {
        if (ending())
            return;
        field->setText(QString::number(value));
    }

    // The spin bars take the floors of the fields (in real time the minute bar moves only
    // here). A field that holds no number leaves its bar alone.
    const std::pair<toolkit::SpinBar*, toolkit::TextField*> bars[] = {
        {VSmin, Hun}, {VSh, Jikoku}, {VSday, Hi}, {VSmon, tuki}};
    for (auto [bar, text] : bars) {
        const auto floor = toolkit::readFloor(text->text());
        if (ending())
            return;
        if (floor && *floor >= std::numeric_limits<int16_t>::min() &&
            *floor <= std::numeric_limits<int16_t>::max())
            bar->setSpinValue(*floor);
    }
}
