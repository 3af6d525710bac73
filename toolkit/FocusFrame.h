#pragma once
// The style's focus frame for a control that paints itself and whose style draws none.

#include <QRect>

class QPainter;
class QWidget;

namespace toolkit {

// Draws the frame around the whole widget when it has the keyboard focus; the style
// decides how it looks, and whether it shows only after the focus moved by keyboard.
// Nothing is drawn inside keepClear (a picture's drawing area, say).
void drawFocusFrame(QPainter& painter, const QWidget& widget, const QRect& keepClear = {});

}  // namespace toolkit
