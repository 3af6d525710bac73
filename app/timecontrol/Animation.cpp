// The animation: a minute or an hour per step, for at most 4801 steps, pumping events
// once a step so the window stays usable and a second click can stop it.

#include "app/MainForm.h"
#include "app/timecontrol/AnimationCaptions.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int32_t LastStep = 4800;
constexpr int SlowPauseMs = 5;
constexpr int FastPauseMs = 50;

}  // namespace

void MainForm::Command1_Click()
{
    if (ending())
        return;
    RTime->setChecked(false);  // leaving real time gives one more tick at once
    if (ending())
        return;
    if (animating) {
        Command1->setText(timecontrol::startAnimationCaption());
        animating = false;
        return;
    }

    Command1->setText(timecontrol::stopAnimationCaption());
    animating = true;
    for (int32_t i = 0; i <= LastStep; ++i) {
        if (Option2->isChecked()) {
            VSmin->setSpinValue(VSmin->spinValue() + 1);
            if (!platform_->pumpEvents())
                return;
            platform_->sleep(SlowPauseMs);
        } else if (Option3->isChecked()) {
            VSh->setSpinValue(VSh->spinValue() + 1);
            if (!platform_->pumpEvents())
                return;
            platform_->sleep(FastPauseMs);
        }
        // Whoever stopped the loop has set the caption.
        if (!animating || ending())
            return;
    }
    Command1->setText(timecontrol::startAnimationCaption());
    animating = false;
}
