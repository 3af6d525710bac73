// The Shadows box: while it is ticked the sky shows the shadows in transit on Jupiter,
// darkens the eclipsed moons and puts the moons near the disk where the phenomena library
// finds them at the instant shown.

#include "app/MainForm.h"
#include "phenomena/Phenomena.h"
#include "skyview/PhenomenaReach.h"
#include "skyview/SceneMath.h"

#include <QCheckBox>

void MainForm::showPhenomena(const ephemeris::MoonSet& moons, bool telescope)
{
    shadowOnDisk = {};
    moonEclipsed = {};
    if (!Shadows->isChecked() || !phenomena::IsAccepted(currentJdUt))
        return;
    // Once per instant, and only when something can be near the disk: a redraw of the same
    // instant (a selection, a pan, a zoom, the box ticked again) reuses it.
    if (phenomenaJdUt_ != currentJdUt) {
        phenomenaJdUt_ = currentJdUt;
        phenomenaState_.reset();
        if (skyview::phenomenaWithinReach(moons))
            phenomenaState_ = phenomena::StateAt(currentJdUt);
    }
    if (!phenomenaState_)
        return;
    // One answer for the sky and the events list: the phenomena library's, at the UT shown,
    // on the disk's own frame, so a shadow or a moon at the limb is there at its listed instant.
    for (int i = 1; i <= 4; ++i) {
        const phenomena::MoonState& moon = (*phenomenaState_)[size_t(i - 1)];
        shadowOnDisk[i] = moon.shadowInTransit;
        moonEclipsed[i] = moon.eclipsed;
        const skyview::Offset shadow =
            skyview::projectOnDisk(moon.shadowX, moon.shadowY, telescope, viewScale);
        shadowX[i] = shadow.x;
        shadowY[i] = shadow.y;
        // Away from the disk the moon keeps the window's place; nearing it, it moves smoothly
        // to the library's.
        const double X = moons.X[size_t(i - 1)], Y = moons.Y[size_t(i - 1)];
        const double w = skyview::libraryPlaceWeight(X, Y);
        if (w == 0)
            continue;
        const skyview::Point own =
            skyview::place(X, Y, telescope, viewScale, skyview::TwipsPerRadius);
        const skyview::Point listed =
            skyview::place(moon.x, moon.y, telescope, viewScale, skyview::DiskTwipsPerRadius);
        bodyX[i] = skyview::roundLong((1 - w) * own.x + w * listed.x);
        bodyY[i] = skyview::roundLong((1 - w) * own.y + w * listed.y);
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
