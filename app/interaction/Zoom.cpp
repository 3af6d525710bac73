// Zoom and wide view: the button switches between the whole sky and a view magnified by
// the slider's 2 to 6 times around Jupiter; the slider only chooses for the next zoom.

#include "app/MainForm.h"
#include "app/interaction/ZoomCaptions.h"
#include "interaction/ViewMath.h"
#include "skyview/SceneMath.h"
#include "toolkit/LineBreaks.h"
#include "toolkit/Twips.h"

#include <QPushButton>
#include <QSlider>

QString MainForm::zoomLabelText() const
{
    return QString::number(sliderZoom) + QString::fromUtf16(u"倍");
}

QString MainForm::zoomToolTip() const
{
    return toolkit::lineBreaks(
        QString::fromUtf16(u"画面を選択してください。") + QChar(13) +
        QString::fromUtf16(u"選択後、このボタンをクリックすると選択した領域の中心が画面の中心に"
                           u"なるように約") +
        QString::number(sliderZoom) + QString::fromUtf16(u"倍の大きさに拡大します。"));
}

void MainForm::Slider1_Change()
{
    sliderZoom = Slider1->value();
    Label9->setCaption(zoomLabelText());
    Command2->setToolTip(zoomToolTip());
}

void MainForm::Command2_Click()
{
    if (ending())
        return;
    if (Command2->text() == interaction::magnifyCaption() && !zoomed) {
        zoomFactor = sliderZoom;
        // From the wide sky as laid out: maximized, Jupiter stands the extra half lower, and
        // the origin too, as the layout moves it.
        const LaidOutSky wide = laidOutSky(1);
        const interaction::Origin origin = interaction::zoomOrigin(
            zoomFactor, sliderZoom, centerX, centerY - wide.extraHalf, wide.height, viewScale);
        Picture1->setScaleLeft(origin.left);
        Picture1->setScaleTop(
            float(double(origin.top) + double((int64_t(zoomFactor) - 1) * wide.extraHalf)));
        Picture2->setScaleLeft(Picture1->scaleLeft());
        Picture2->setScaleTop(0);
        Command2->setText(interaction::wideViewCaption());
        zoomed = true;
        // Measured on the sky as it stands, before the window is laid out for the zoom.
        keepViewCentre(1);
    } else {
        zoomFactor = 1;
        Picture1->setScaleLeft(0);
        Picture1->setScaleTop(0);
        Picture2->setScaleLeft(0);
        Picture2->setScaleTop(0);
        toolkit::setWidth(Picture1, baseWidth);
        toolkit::setHeight(Picture1, baseHeight);
        Command2->setText(interaction::magnifyCaption());
        zoomed = false;
        zoomCenterX = 0;
        zoomCenterY = 0;
    }
    Form_Resize();
    if (zoomed)
        keepJupiterInView();
    DrawScene(currentJD);
}

void MainForm::keepJupiterInView()
{
    // The origin formula was made for skies the layout can lay out; in a window too narrow
    // for the wide sky it misses Jupiter, and the view is centred on it, kept as a pan keeps it.
    auto* sky = Picture1;
    const double w = toolkit::Width(sky), h = toolkit::Height(sky);
    const int64_t x = int64_t(zoomFactor) * centerX, y = int64_t(zoomFactor) * centerY;
    if (interaction::diskShown(double(x) - sky->scaleLeft(), double(y) - sky->scaleTop(),
                               bodyRadius[0], w, h))
        return;
    sky->setScaleLeft(float(x - skyview::halfOf(w)));
    sky->setScaleTop(float(y - skyview::halfOf(h)));
    Picture2->setScaleLeft(sky->scaleLeft());
    keepViewCentre(zoomFactor);
}
