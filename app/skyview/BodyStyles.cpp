// The look of the five bodies. Sizes are not to scale: the layout draws the moons four
// times their true size relative to Jupiter.

#include "app/MainForm.h"
#include "skyview/DesignSizes.h"

namespace {

// Jupiter's equatorial radius, km; the moons' radii are kept as fractions of it.
constexpr double JupiterRadiusKm = 71492;

}  // namespace

void MainForm::FillBodyStyles()
{
    bodyRadius = skyview::BaseRadius;
    moonRadiusRatio = {0,
                       1821.6 / JupiterRadiusKm,   // Io
                       1560.8 / JupiterRadiusKm,   // Europa
                       2631.2 / JupiterRadiusKm,   // Ganymede
                       2410.3 / JupiterRadiusKm};  // Callisto
    // 0x00BBGGRR: light orange, yellow, white, red, cyan.
    bodyColor = {skyview::JupiterColour, 0x00FFFF, 0xFFFFFF, 0x0000FF, 0xFFFF00};
    // Jupiter's flattening; the moons are round.
    bodyAspect = {0.94, 1.0, 1.0, 1.0, 1.0};
    moonLabel = {QString(), QString(QChar(0x2160)), QString(QChar(0x2161)), QString(QChar(0x2162)),
                 QString(QChar(0x2163))};
}
