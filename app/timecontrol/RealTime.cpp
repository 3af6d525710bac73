// Real-time mode: the timer copies the clock into all six fields just under once a second.

#include "app/MainForm.h"
#include "app/timecontrol/AnimationCaptions.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

#include <utility>

void MainForm::Timer1_Timer()
{
    if (ending())
        return;
    tday_Click();
    const observer::CivilTime now = platform_->now();
    // A write recalculates and pumps: a close handled there ends the tick.
    const std::pair<toolkit::TextField*, int32_t> times[] = {
        {Jikoku, now.hour}, {Hun, now.minute}, {Byo, now.second}};
    for (auto [field, value] : times) {
        if (ending())
            return;
        field->setText(QString::number(value));
    }
    if (!ending())
        Recalc();
}

void MainForm::RTime_Click()
{
    if (ending())
        return;
    Timer1->stop();
    if (RTime->isChecked())
        Timer1->start();
    Timer1_Timer();
    if (ending())
        return;
    Command1->setText(timecontrol::startAnimationCaption());
    // A running animation loop ends at its next check.
    animating = false;
}
