// Panning: with "画面移動" ticked, a left drag moves the sky's origin against the pointer
// and redraws, so the drawing follows the pointer; the magnified view keeps the new centre.

#include "app/MainForm.h"
#include "interaction/ViewMath.h"
#include "skyview/SceneMath.h"
#include "toolkit/Twips.h"

#include <QCheckBox>

void MainForm::Check1_Click()
{
    if (!Check1->isChecked()) {
        Picture1->setMousePointer(toolkit::PictureBox::DefaultPointer);
        DrawScene(currentJD);
    } else {
        Picture1->setMousePointer(toolkit::PictureBox::SizeNwsePointer);
    }
    selectionValid = false;
}

void MainForm::panView(float x, float y)
{
    Picture1->setScaleLeft(interaction::panned(Picture1->scaleLeft(), x, lastX));
    Picture1->setScaleTop(interaction::panned(Picture1->scaleTop(), y, lastY));
    // The strip under the sky follows sideways only.
    Picture2->setScaleLeft(Picture1->scaleLeft());
    lastX = skyview::roundLong(x);
    lastY = skyview::roundLong(y);
    DrawScene(currentJD);
    // Read after the redraw: a move handled inside it may have panned further.
    keepViewCentre(zoomFactor);
}

void MainForm::keepViewCentre(int32_t skyZoom)
{
    zoomCenterX =
        interaction::viewCentre(Picture1->scaleLeft(), toolkit::Width(Picture1), viewScale);
    // For the sky as laid out, less the shift the layout gives a maximized window's origin.
    const LaidOutSky sky = laidOutSky(skyZoom);
    const double top =
        double(Picture1->scaleTop()) - double((int64_t(zoomFactor) - 1) * sky.extraHalf);
    zoomCenterY = interaction::viewCentre(float(top), sky.height, viewScale);
}
