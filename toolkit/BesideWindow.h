#pragma once
// Where a window the program opens goes: beside the window it belongs to, wholly on that
// window's screen, covering it only where the screen leaves no room.

#include <QRect>

class QWidget;

namespace toolkit {

// The frame (pixels) of the given size, shortened to no less than shortestHeight when that
// lets it stand below or above, placed beside the anchor's frame inside the available area:
// to the right, else the left, else below, else above, the first where it fits whole; else
// below or above shortened; else the place inside the area that covers the least of it.
QRect besideFrame(const QRect& anchor, QSize frame, int shortestHeight, const QRect& available);

// Places and sizes a window not yet shown beside anchor, on anchor's screen. The window
// manager has not framed it yet: it is given the frame anchor has. No shorter than
// shortestHeight (client pixels), or its own height.
void placeBeside(QWidget* window, const QWidget* anchor, int shortestHeight);
// A window not yet shown made as tall as anchor's screen leaves room for, frame included.
void fillScreenHeight(QWidget* window, const QWidget* anchor);

}  // namespace toolkit
