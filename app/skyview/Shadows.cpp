// The Shadows box: while it is ticked the sky is drawn in Jupiter's disk's frame, every moon
// where the phenomena library finds it at the instant shown, the shadows that reach the disk
// black on it and the eclipsed moons dark.

#include "app/MainForm.h"
#include "phenomena/Phenomena.h"
#include "skyview/SceneMath.h"

#include <QCheckBox>

void MainForm::showPhenomena(bool telescope)
{
    shadowOnDisk = {};
    moonEclipsed = {};
    diskFrame = Shadows->isChecked() && phenomena::IsAccepted(currentJdUt);
    if (!diskFrame)
        return;
    // Once per instant: a redraw of the same instant (a selection, a pan, a zoom, the box
    // ticked again) reuses it.
    if (!phenomenaState_ || phenomenaJdUt_ != currentJdUt) {
        phenomenaJdUt_ = currentJdUt;
        phenomenaState_ = phenomena::StateAt(currentJdUt);
    }
    // One answer for the sky, the events list and the month's chart: the phenomena library's,
    // at the UT shown, in the disk's frame, so that distances on the sky are Jupiter's radii.
    const int64_t z = zoomFactor;
    for (int i = 1; i <= 4; ++i) {
        const phenomena::MoonState& moon = (*phenomenaState_)[size_t(i - 1)];
        const skyview::Offset place = skyview::projectOnDisk(moon.x, moon.y, telescope, viewScale);
        bodyX[i] = place.x;
        bodyY[i] = place.y;
        moonEclipsed[i] = moon.eclipsed;
        if (!moon.sunward)
            continue;
        const skyview::Offset shadow =
            skyview::projectOnDisk(moon.shadowX, moon.shadowY, telescope, viewScale);
        shadowX[i] = shadow.x;
        shadowY[i] = shadow.y;
        // Drawn, clipped to the disk, while any of it as drawn (the moon's size) is on it.
        shadowOnDisk[i] = !skyview::offDisk(double(z * shadow.x), double(z * shadow.y),
                                            bodyRadius[i], bodyRadius[0], bodyAspect[0]);
    }
}

void MainForm::Shadows_Click() { DrawScene(currentJD); }

void MainForm::offerShadowsFor(double jdUt)
{
    const bool accepted = phenomena::IsAccepted(jdUt);
    // Said once per change: every recalculation passes here, and each new tool tip is an event.
    if (accepted == Shadows->isEnabled() && !Shadows->toolTip().isEmpty())
        return;
    Shadows->setEnabled(accepted);
    Shadows->setToolTip(
        accepted ? QString::fromUtf16(u"木星面を通過中の衛星の影を黒く、木星の影に入った（食の）"
                                      u"衛星を輪郭だけで描きます。")
                 : QString::fromUtf16(u"影と食は %1年から %2年までの日時についてだけ描けます。")
                       .arg(phenomena::FirstYear)
                       .arg(phenomena::LastYear));
}
