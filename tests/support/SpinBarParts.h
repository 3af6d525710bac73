#pragma once
// Where the style draws a part of a spin bar (an arrow, the thumb, the track), so that
// clicks land on it in any style.

#include "toolkit/SpinBar.h"

#include <QRect>
#include <QStyle>
#include <QStyleOptionSlider>

inline QRect spinBarPart(const toolkit::SpinBar& bar, QStyle::SubControl part)
{
    QStyleOptionSlider opt;
    opt.initFrom(&bar);
    opt.orientation = bar.orientation();
    opt.minimum = bar.minimum();
    opt.maximum = bar.maximum();
    opt.sliderPosition = bar.sliderPosition();
    opt.sliderValue = bar.value();
    opt.singleStep = bar.singleStep();
    opt.pageStep = bar.pageStep();
    opt.upsideDown = bar.invertedAppearance();
    opt.subControls = QStyle::SC_All;
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, &bar);
}
