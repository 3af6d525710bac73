#pragma once
// Positions and sizes in twips, the unit the form is laid out in.
// Qt works in logical pixels; this is the one place that converts.

#include <QWidget>

#include <optional>

namespace toolkit {

constexpr int TwipsPerPixel = 15;

// Nearest logical pixel of a twips value (halves away from zero).
int toPixels(double twips);
double toTwips(int pixels);

// A child control's outer geometry (for a window, Left and Top are its frame's corner).
// A value set here reads back exactly while the widget still has the pixel geometry it
// produced; otherwise the pixel value × 15.
double Left(const QWidget* w);
double Top(const QWidget* w);
double Width(const QWidget* w);
double Height(const QWidget* w);
void setLeft(QWidget* w, double twips);
void setTop(QWidget* w, double twips);
// A negative size is refused, as the form's window system refuses it: false, nothing changes.
bool setWidth(QWidget* w, double twips);
bool setHeight(QWidget* w, double twips);
// All four in one geometry change; a negative width or height keeps that size.
void place(QWidget* w, double left, double top, double width, double height);

// The top-level window's outer size, frame included (the client size where no frame is drawn).
double windowWidth(const QWidget* window);
double windowHeight(const QWidget* window);
// Places the window's outer top-left corner on the screen; ignored while minimized or maximized.
void setWindowPosition(QWidget* window, double left, double top);
// Moves the window by the least that brings its outer rectangle inside its screen's
// available area (the task bar and panels excluded); where it is too large, its top-left
// corner goes to the area's. A window already inside stays where it is.
void keepWindowOnScreen(QWidget* window);
// The frame's top-left corner that does that for a frame inside an available area (pixels).
QPoint placedInside(const QRect& frame, const QRect& available);
// Both refused (false) while the window is minimized, maximized or full screen, and for a
// negative size.
bool setWindowWidth(QWidget* window, double twips);
// The height is fixed afterwards: dragging an edge cannot change it.
bool setWindowHeight(QWidget* window, double twips);
// The frame height setWindowHeight counts while the window system has not framed the window
// yet (none: no frame counted, as before). A window shown at its final height is not resized
// again once framed, a resize a busy window manager can lose to its own first placement.
void awaitFrameHeight(QWidget* window, std::optional<int> pixels);
// Lifts that fixed height, so the window system can give a maximized or full-screen window
// the whole height of the screen.
void releaseWindowHeight(QWidget* window);

}  // namespace toolkit
