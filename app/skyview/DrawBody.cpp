// One body of the sky view: Jupiter with its belts, facing the Earth the Great Red Spot,
// and the moons' shadows on it, cut by the limb; a moon as a small disk with its numeral in
// the strip under the sky, an eclipsed one as its outline.

#include "app/MainForm.h"
#include "skyview/SceneMath.h"
#include "toolkit/Twips.h"

#include <QRadioButton>

#include <cmath>

namespace {

constexpr uint32_t BeltColor = 0x000080;
constexpr uint32_t SpotColor = 0x0000FF;
constexpr uint32_t OutlineAfter = 0xFFFFFF;  // the next moon's outline
constexpr uint32_t ShadowColor = 0x000000;
// The label's left edge stands this far left of its moon's centre.
constexpr double LabelShift = 80;
// This many twips clear of the limb a drawing touches no pixel the clip to the disk would
// cut: clipping, which costs as much as the rest of the redraw, is left to what is at the limb.
constexpr double ClearOfLimb = 2 * toolkit::TwipsPerPixel;

}  // namespace

void MainForm::clipToDisk(bool on)
{
    if (on)
        Picture1->clipToEllipse(float(double(int64_t(zoomFactor) * centerX)),
                                float(double(int64_t(zoomFactor) * centerY)), float(bodyRadius[0]),
                                float(bodyAspect[0]));
    else
        Picture1->unclip();
}

bool MainForm::atLimb(double x, double y, double r) const
{
    return !skyview::onDisk(x, y, r + ClearOfLimb, bodyRadius[0], bodyAspect[0]);
}

void MainForm::drawShadows()
{
    const int64_t z = zoomFactor;
    bool clipped = false;
    for (int i = 1; i <= 4; ++i) {
        if (!shadowOnDisk[i])
            continue;
        // On the disk only: a shadow at the limb is cut by it.
        const bool cut = atLimb(double(z * shadowX[i]), double(z * shadowY[i]), bodyRadius[i]);
        if (cut != clipped) {
            clipToDisk(cut);
            clipped = cut;
        }
        Picture1->setFillColor(ShadowColor);
        Picture1->setForeColor(ShadowColor);
        // Enlarged as the moon is drawn.
        Picture1->circle(false, float(double(z * (int64_t(centerX) + shadowX[i]))),
                         float(double(z * (int64_t(centerY) + shadowY[i]))), float(bodyRadius[i]));
    }
    if (clipped)
        clipToDisk(false);
}

void MainForm::DrawBody(int32_t k)
{
    // Long products in 64 bits: a huge window or zoom must not overflow them.
    const int64_t z = zoomFactor;
    const double s = viewScale;
    const auto scaled = [&](int64_t twips) { return s * double(z * twips); };

    Picture1->setFillColor(bodyColor[k]);
    // An eclipsed moon has no sunlight to show: its outline alone.
    Picture1->setFillStyle(moonEclipsed[k] ? toolkit::PictureBox::TransparentFill
                                           : toolkit::PictureBox::SolidFill);
    Picture1->setCurrentX(float(double(z * centerX)));
    Picture1->setCurrentY(float(double(z * centerY)));
    if (k == 0)
        Picture1->setForeColor(skyview::JupiterColour);  // also the spot's outline
    Picture1->circle(true, float(double(z * bodyX[k])), float(double(z * bodyY[k])),
                     float(bodyRadius[k]), float(bodyAspect[k]));

    if (k == 0) {
        // The belts are deliberately off-centre: 160 to the left, 140 to the right.
        Picture1->line(true, float(-scaled(160)), float(scaled(30)), true, float(scaled(300)),
                       float(scaled(20)), BeltColor, toolkit::PictureBox::BoxStyle::FilledBox);
        Picture1->line(true, float(-scaled(300)), float(-scaled(70)), true, float(scaled(300)),
                       float(-scaled(20)), BeltColor, toolkit::PictureBox::BoxStyle::FilledBox);

        Picture1->setFillColor(SpotColor);
        const double delta = cmII - grsLong;
        if (skyview::spotFacesEarth(delta)) {
            const skyview::Step at = skyview::spotOffset(delta, bodyRadius[0], viewScale,
                                                         zoomFactor, Option1[1]->isChecked());
            const double spotRadius = double(bodyRadius[0]) * 0.25;
            // In the disk's frame the spot near the limb is cut by it, as a shadow is.
            const bool cut =
                diskFrame &&
                atLimb(double(Picture1->currentX()) + at.x - double(z * centerX),
                       double(Picture1->currentY()) + at.y - double(z * centerY), spotRadius);
            if (cut)
                clipToDisk(true);
            Picture1->circle(true, float(at.x), float(at.y), float(spotRadius), 0.8f);
            if (cut)
                clipToDisk(false);
        }
        drawShadows();
    }

    Picture1->setForeColor(OutlineAfter);

    if (k >= 1) {
        Picture2->setCurrentX(float(double(Picture1->currentX()) - LabelShift));
        Picture2->setCurrentY(0);
        Picture2->print(moonLabel[k]);
    }
}
