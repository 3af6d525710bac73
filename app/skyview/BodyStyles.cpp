// The look of the five bodies. Sizes are not to scale: the layout draws the moons four
// times their true size relative to Jupiter.

#include "app/MainForm.h"
#include "phenomena/GalileanMoons.h"
#include "phenomena/Geometry.h"
#include "skyview/DesignSizes.h"

void MainForm::FillBodyStyles()
{
    bodyRadius = skyview::BaseRadius;
    // The moons' radii as fractions of Jupiter's equatorial radius, Io to Callisto.
    using phenomena::JupiterEquatorialRadiusKm;
    using phenomena::MoonRadiusKm;
    moonRadiusRatio = {
        0, MoonRadiusKm[0] / JupiterEquatorialRadiusKm, MoonRadiusKm[1] / JupiterEquatorialRadiusKm,
        MoonRadiusKm[2] / JupiterEquatorialRadiusKm, MoonRadiusKm[3] / JupiterEquatorialRadiusKm};
    // 0x00BBGGRR: light orange, yellow, white, red, cyan.
    bodyColor = {skyview::JupiterColour, 0x00FFFF, 0xFFFFFF, 0x0000FF, 0xFFFF00};
    // Jupiter's flattening as the original picture rounds it (the spheroid's b/a is 0.935):
    // the window's pixels are pinned to it. The moons are round.
    bodyAspect = {0.94, 1.0, 1.0, 1.0, 1.0};
    moonLabel = {QString(), QString(QChar(0x2160)), QString(QChar(0x2161)), QString(QChar(0x2162)),
                 QString(QChar(0x2163))};
}
