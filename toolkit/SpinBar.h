#pragma once
// A vertical scroll bar used as a spin button: the larger value at the top, so the up
// arrow, the Up key and the track above the thumb add 1.

#include <QScrollBar>

#include <cstdint>

namespace toolkit {

class SpinBar : public QScrollBar {
    Q_OBJECT
public:
    // top: the value at the top end (the larger); bottom: the value at the bottom end.
    SpinBar(int16_t top, int16_t bottom, int16_t initial, QWidget* parent = nullptr);

    int16_t spinValue() const;
    // Out-of-range values are clamped. Change runs inside this call when the value changes.
    void setSpinValue(int value);
    int16_t topValue() const { return top_; }
    int16_t bottomValue() const { return bottom_; }

signals:
    void Change();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int16_t top_;
    int16_t bottom_;
};

}  // namespace toolkit
