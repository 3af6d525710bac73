// The Shadows box: while it is ticked the sky shows the shadows in transit on Jupiter and
// darkens the eclipsed moons, as the phenomena library finds them at the instant shown.

#include "app/MainForm.h"
#include "phenomena/Phenomena.h"
#include "skyview/SceneMath.h"

#include <QCheckBox>

void MainForm::showPhenomena(bool telescope)
{
    shadowOnDisk = {};
    moonEclipsed = {};
    if (!Shadows->isChecked() || !phenomena::IsAccepted(currentJdUt))
        return;
    // One answer for the sky and the events list: the phenomena library's, at the UT shown.
    const std::array<phenomena::MoonState, 4> states = phenomena::StateAt(currentJdUt);
    for (int i = 1; i <= 4; ++i) {
        const phenomena::MoonState& moon = states[size_t(i - 1)];
        shadowOnDisk[i] = moon.shadowInTransit;
        moonEclipsed[i] = moon.eclipsed;
        const skyview::Offset at =
            skyview::project(moon.shadowX, moon.shadowY, telescope, viewScale);
        shadowX[i] = at.x;
        shadowY[i] = at.y;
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
