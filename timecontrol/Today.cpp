// The today action: today's date into the date fields; hour, minute and second stay.

#include "app/MainForm.h"
#include "app/toolkit/NumberText.h"

#include <limits>

void MainForm::tday_Click()
{
    if (ending())
        return;
    const toolkit::DateTime today = platform_->now();
    Nen->setText(QString::number(today.year));
    tuki->setText(QString::number(today.month));
    Hi->setText(QString::number(today.day));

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
