// The layout pass: every size follows the window width, and the height follows the width
// and the zoom. Each step stands alone: a size the window system refuses skips that step.

#include "app/MainForm.h"
#include "app/interaction/ZoomCaptions.h"
#include "skyview/SceneMath.h"
#include "toolkit/Twips.h"

#include <QPushButton>
#include <QRadioButton>

using skyview::halfOf;
using toolkit::Height;
using toolkit::Left;
using toolkit::Top;
using toolkit::Width;

namespace {

// Twips of the window taken by everything but the sky and the strip.
constexpr double OtherControlsHeight = 3800;
constexpr double StripHeight = 260;
constexpr double SkyLeft = 370;
// The sky is this much narrower than the window.
constexpr double SkyMargin = 1000;
// Jupiter stands a little above and left of the sky's middle.
constexpr int32_t CentreInset = 20;

}  // namespace

MainForm::LaidOutSky MainForm::laidOutSky(int32_t zoom) const
{
    const double skyHeight = Height(Picture1);
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return {skyHeight, 0};
    // Maximized, the window system gives the sky more height than the layout asks for.
    const double laidOut = double(skyview::windowHeightFor(baseHeight, viewScale, zoom)) -
                           StripHeight - OtherControlsHeight;
    return {laidOut, halfOf(skyHeight) - halfOf(laidOut)};
}

void MainForm::Form_Resize()
{
    // Size changes during start-up, before the base height is known, lay nothing out.
    if (baseHeight == 0)
        return;

    viewScale = skyview::viewScaleFor(toolkit::windowWidth(this));
    const float askedHeight = skyview::windowHeightFor(baseHeight, viewScale, zoomFactor);
    // Setting the height runs this pass again, nested; that one finds the height right.
    toolkit::setWindowHeight(this, askedHeight);

    toolkit::setWidth(Picture1, toolkit::windowWidth(this) - SkyMargin);
    toolkit::setLeft(Picture1, SkyLeft);
    toolkit::setHeight(Picture2, StripHeight);
    toolkit::setHeight(Picture1,
                       toolkit::windowHeight(this) - Height(Picture2) - OtherControlsHeight);
    toolkit::setWidth(Picture2, Width(Picture1));
    toolkit::setLeft(Picture2, Left(Picture1));
    toolkit::setTop(Picture2, Top(Picture1) + Height(Picture1));

    // The magnified view keeps its centre through a change of width. The centre is kept
    // divided by the scale, the sky's half is not: only the centre is scaled back.
    if (Command2->text() == interaction::wideViewCaption()) {
        const double s = viewScale;
        Picture1->setScaleLeft(float((s * zoomCenterX - halfOf(Width(Picture1))) * 1.01));
        // The centre is kept for the sky as laid out. Maximized, Jupiter's centre moves down
        // zoomFactor times the extra half, the sky's middle once: the origin follows by the
        // difference, so Jupiter keeps its place about the middle.
        const LaidOutSky sky = laidOutSky(zoomFactor);
        Picture1->setScaleTop(float((s * zoomCenterY - halfOf(sky.height)) * 0.99 +
                                    double((int64_t(zoomFactor) - 1) * sky.extraHalf)));
        Picture2->setScaleLeft(Picture1->scaleLeft());
    }

    bodyRadius = skyview::bodyRadii(moonRadiusRatio, viewScale, zoomFactor);
    centerX = halfOf(Width(Picture1)) - CentreInset;
    centerY = halfOf(Height(Picture1)) - CentreInset;

    // Compass labels around the sky, the note and the orientation buttons under the strip.
    const auto single = [](double twips) { return double(float(twips)); };
    toolkit::setTop(Label5,
                    single(Top(Picture1) + halfOf(Height(Picture1)) - halfOf(Height(Label5))));
    toolkit::setTop(Label6, Top(Label5));
    toolkit::setTop(Label4, single(Top(Picture2) + Height(Picture2)));
    toolkit::setTop(Label10, single(Top(Picture2) + Height(Picture2) + 100));
    toolkit::setTop(Option1[0], Top(Label4));
    toolkit::setTop(Option1[1], Top(Label4));
    toolkit::setLeft(Label5, single(Left(Picture1) - 280));
    toolkit::setLeft(Label6, single(Left(Picture1) + Width(Picture1) + 60));
    const double underSky = Left(Picture1) + halfOf(Width(Picture1)) - halfOf(Width(Label4)) + 20;
    toolkit::setLeft(Label4, single(underSky));
    // Measured from Label4's width: the note starts 2000 twips right of the compass label.
    toolkit::setLeft(Label10, single(underSky + 2000));

    // From the sky's width, not its right edge.
    toolkit::setLeft(Cexit, single(Width(Picture1) - Width(Cexit) + 300));
    toolkit::setLeft(Copysel, single(Width(Picture1) - Width(Copysel) + 300));

    DrawScene(currentJD);
}
