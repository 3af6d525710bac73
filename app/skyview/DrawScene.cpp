// The one entry point for redrawing the sky: moon offsets for the chosen orientation,
// then the five bodies painted back to front.

#include "app/MainForm.h"
#include "skyview/SceneMath.h"

#include <QRadioButton>

namespace {

// Day count origin of the ephemeris.
constexpr double EphemerisEpoch = 2415020;

}  // namespace

void MainForm::DrawScene(const double& jd)
{
    // Waiting input first; a close handled here leaves a window that must not be drawn into.
    if (!platform_->pumpEvents())
        return;

    // jd is currentJD itself: read after the pump so a handler run there is reflected.
    const double d = jd - EphemerisEpoch;
    const ephemeris::JupiterGeom geom = ephemeris::JupiterGeometry(d);
    const ephemeris::MoonSet moons = ephemeris::MoonPositions(d, geom);

    const bool telescope = Option1[1]->isChecked();
    const skyview::Offsets offsets = skyview::projectMoons(moons, telescope, viewScale);
    bodyX = offsets.x;
    bodyY = offsets.y;
    bodyX[0] = 0;
    bodyY[0] = 0;
    showPhenomena(telescope);
    // Before the first layout the moons sit on Jupiter; the drawing still needs a scale.
    if (viewScale == 0)
        viewScale = 1;

    // The window's orbital angles order the moons also where the phenomena library places
    // them: the theories differ by a fraction of a degree, and a moon changes sides only at
    // its elongation, far from the disk.
    const std::array<int32_t, 5> order = skyview::drawingOrder(skyview::depthKeys(moons));
    Picture1->cls();
    Picture2->cls();
    for (const int32_t k : order)
        DrawBody(k);
}
