// The rubber band on the sky: the left button drags a dotted rectangle drawn by inverting
// pixels, so it moves without a redraw; the release keeps it as the selection that a copy
// uses, the right button forgets it, and the arrow keys nudge it by one twip.

#include "app/MainForm.h"
#include "skyview/SceneMath.h"

#include <QCheckBox>

using skyview::roundLong;

namespace {

constexpr int LeftButton = 1;
constexpr int RightButton = 2;

constexpr int KeyLeft = 37;
constexpr int KeyUp = 38;
constexpr int KeyRight = 39;
constexpr int KeyDown = 40;

// One twip further, stopping at the end of the Long range rather than wrapping round.
void nudge(int32_t& coordinate, int step)
{
    if ((step < 0 && coordinate > INT32_MIN) || (step > 0 && coordinate < INT32_MAX))
        coordinate += step;
}

}  // namespace

void MainForm::DrawBand(int32_t cornerX, int32_t cornerY)
{
    // The band changes the pen only for itself: the bodies drawn later keep solid outlines.
    const int width = Picture1->drawWidth();
    const int style = Picture1->drawStyle();
    const int fill = Picture1->fillStyle();
    const int mode = Picture1->drawMode();
    Picture1->setDrawWidth(1);
    Picture1->setDrawStyle(toolkit::PictureBox::DottedLine);
    Picture1->setFillStyle(toolkit::PictureBox::TransparentFill);
    Picture1->setDrawMode(toolkit::PictureBox::Invert);
    Picture1->line(false, float(selX1), float(selY1), false, float(cornerX), float(cornerY),
                   std::nullopt, toolkit::PictureBox::BoxStyle::Box);
    Picture1->setDrawMode(mode);
    Picture1->setFillStyle(fill);
    Picture1->setDrawStyle(style);
    Picture1->setDrawWidth(width);
}

void MainForm::Picture1_MouseDown(int button, int /*shift*/, float x, float y)
{
    lastX = roundLong(x);
    lastY = roundLong(y);
    if (button == LeftButton) {
        DrawScene(currentJD);  // takes away any band drawn before
        selX1 = roundLong(x);
        selY1 = roundLong(y);
        bandX = roundLong(double(x) + 1);
        bandY = roundLong(y);
        DrawBand(bandX, bandY);
        selecting = true;
    } else if (button == RightButton) {
        selectionValid = false;  // the band stays until the release
    }
}

void MainForm::Picture1_MouseMove(int button, int /*shift*/, float x, float y)
{
    if (button == LeftButton && Check1->isChecked()) {
        panView(x, y);
        return;
    }
    if (!selecting)
        return;
    DrawBand(bandX, bandY);
    DrawBand(roundLong(x), roundLong(y));
    bandX = roundLong(x);
    bandY = roundLong(y);
}

void MainForm::Picture1_MouseUp(int button, int /*shift*/, float x, float y)
{
    if (button == LeftButton) {
        selX2 = roundLong(x);
        selY2 = roundLong(y);
        selectionValid = true;
        selecting = false;
    } else if (button == RightButton) {
        selectionValid = false;
        DrawScene(currentJD);
    }
}

void MainForm::Picture1_KeyDown(int keyCode, int /*shift*/)
{
    // The anchor and the band's corner move; the end point of the selection stays.
    switch (keyCode) {
    case KeyLeft:
        nudge(selX1, -1);
        nudge(bandX, -1);
        break;
    case KeyUp:
        nudge(selY1, -1);
        nudge(bandY, -1);
        break;
    case KeyRight:
        nudge(selX1, +1);
        nudge(bandX, +1);
        break;
    case KeyDown:
        nudge(selY1, +1);
        nudge(bandY, +1);
        break;
    default: break;
    }
    if (selectionValid) {
        DrawScene(currentJD);
        DrawBand(bandX, bandY);
    }
}
