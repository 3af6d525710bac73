#include "toolkit/SpinBar.h"

#include "toolkit/FocusFrame.h"

#include <QPainter>

#include <algorithm>

namespace toolkit {

namespace {

// Qt's vertical scroll bar has its minimum at the top and its top arrow, Up key and
// upper track always move towards that minimum. With the larger form value at the top
// the Qt value runs the other way: qtValue = top + bottom - value, which is its own inverse.
int mirrored(int value, int16_t top, int16_t bottom)
{
    return top >= bottom ? top + bottom - value : value;
}

}  // namespace

SpinBar::SpinBar(int16_t top, int16_t bottom, int16_t initial, QWidget* parent)
    : QScrollBar(Qt::Vertical, parent)
    , top_(top)
    , bottom_(bottom)
{
    setRange(std::min(top, bottom), std::max(top, bottom));
    // A track click moves by one, as the arrows do; the page step also bounds a wheel notch.
    setSingleStep(1);
    setPageStep(1);
    // A scroll bar takes no focus by default, so the Up and Down keys would never reach it.
    setFocusPolicy(Qt::StrongFocus);
    // A dragged thumb changes the value once, where it is let go: every step of the drag
    // would otherwise start a carry or a recalculation of its own.
    setTracking(false);
    setValue(mirrored(std::clamp<int>(initial, minimum(), maximum()), top_, bottom_));
    connect(
        this, &QAbstractSlider::valueChanged, this, [this] { emit Change(); },
        Qt::DirectConnection);
}

int16_t SpinBar::spinValue() const { return int16_t(mirrored(value(), top_, bottom_)); }

void SpinBar::setSpinValue(int value)
{
    setValue(mirrored(std::clamp(value, minimum(), maximum()), top_, bottom_));
}

void SpinBar::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    // A scroll bar's style shows no focus, but this one takes it for the Up and Down keys.
    QPainter painter(this);
    drawFocusFrame(painter, *this);
}

}  // namespace toolkit
