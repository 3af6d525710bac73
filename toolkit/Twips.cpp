#include "toolkit/Twips.h"

#include <QScreen>

#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

// Each coordinate set in twips is remembered next to the widget, so a design value
// survives the rounding to whole pixels while the widget keeps that pixel value.
constexpr const char* LeftKey = "tavorinTwipsLeft";
constexpr const char* TopKey = "tavorinTwipsTop";
constexpr const char* WidthKey = "tavorinTwipsWidth";
constexpr const char* HeightKey = "tavorinTwipsHeight";
constexpr const char* OuterWidthKey = "tavorinTwipsOuterWidth";
constexpr const char* OuterHeightKey = "tavorinTwipsOuterHeight";
constexpr const char* AwaitedFrameKey = "tavorinAwaitedFrameHeight";

double readBack(const QWidget* w, const char* key, int pixels)
{
    const QVariant stored = w->property(key);
    if (stored.isValid()) {
        const double twips = stored.toDouble();
        if (toPixels(twips) == pixels)
            return twips;
    }
    return toTwips(pixels);
}

bool isValidSize(double twips) { return twips >= 0 && std::isfinite(twips); }

// A window keeps at least a pixel inside its frame, as window systems do: Qt cannot paint
// into a window with no width or height (its backing store has no image to paint on).
constexpr int LeastClientPixels = 1;

bool isMinimizedOrMaximized(const QWidget* window)
{
    return (window->windowState() &
            (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) != 0;
}

}  // namespace

int toPixels(double twips)
{
    if (!std::isfinite(twips))
        return 0;
    // Qt's own geometry limit keeps the conversion to int defined for any input.
    const double pixels = std::round(twips / TwipsPerPixel);
    return int(std::clamp(pixels, -double(QWIDGETSIZE_MAX), double(QWIDGETSIZE_MAX)));
}

double toTwips(int pixels) { return double(pixels) * TwipsPerPixel; }

double Left(const QWidget* w) { return readBack(w, LeftKey, w->x()); }
double Top(const QWidget* w) { return readBack(w, TopKey, w->y()); }
double Width(const QWidget* w) { return readBack(w, WidthKey, w->width()); }
double Height(const QWidget* w) { return readBack(w, HeightKey, w->height()); }

// The value is stored before the geometry changes: a move or resize event handler that
// reads the geometry back must already see it.
void setLeft(QWidget* w, double twips)
{
    if (!std::isfinite(twips))
        return;
    w->setProperty(LeftKey, twips);
    w->move(toPixels(twips), w->y());
}

void setTop(QWidget* w, double twips)
{
    if (!std::isfinite(twips))
        return;
    w->setProperty(TopKey, twips);
    w->move(w->x(), toPixels(twips));
}

bool setWidth(QWidget* w, double twips)
{
    if (!isValidSize(twips))
        return false;
    w->setProperty(WidthKey, twips);
    w->resize(toPixels(twips), w->height());
    return true;
}

bool setHeight(QWidget* w, double twips)
{
    if (!isValidSize(twips))
        return false;
    w->setProperty(HeightKey, twips);
    w->resize(w->width(), toPixels(twips));
    return true;
}

void place(QWidget* w, double left, double top, double width, double height)
{
    QRect r = w->geometry();
    if (std::isfinite(left)) {
        w->setProperty(LeftKey, left);
        r.moveLeft(toPixels(left));
    }
    if (std::isfinite(top)) {
        w->setProperty(TopKey, top);
        r.moveTop(toPixels(top));
    }
    if (isValidSize(width)) {
        w->setProperty(WidthKey, width);
        r.setWidth(toPixels(width));
    }
    if (isValidSize(height)) {
        w->setProperty(HeightKey, height);
        r.setHeight(toPixels(height));
    }
    // One geometry change, so a resize handler sees the whole new rectangle once.
    w->setGeometry(r);
}

double windowWidth(const QWidget* window)
{
    return readBack(window, OuterWidthKey, window->frameGeometry().width());
}

double windowHeight(const QWidget* window)
{
    return readBack(window, OuterHeightKey, window->frameGeometry().height());
}

void setWindowPosition(QWidget* window, double left, double top)
{
    if (!std::isfinite(left) || !std::isfinite(top) || isMinimizedOrMaximized(window))
        return;
    window->setProperty(LeftKey, left);
    window->setProperty(TopKey, top);
    // A window's move() places its frame, not its client area.
    window->move(toPixels(left), toPixels(top));
}

QPoint placedInside(const QRect& frame, const QRect& available)
{
    // The right and bottom edges first, so a frame larger than the area keeps its
    // top-left corner (and the title bar) in view.
    int x = std::min(frame.x(), available.x() + available.width() - frame.width());
    int y = std::min(frame.y(), available.y() + available.height() - frame.height());
    return {std::max(x, available.x()), std::max(y, available.y())};
}

void keepWindowOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen || isMinimizedOrMaximized(window))
        return;
    const QRect frame = window->frameGeometry();
    const QPoint corner = placedInside(frame, screen->availableGeometry());
    if (corner != frame.topLeft())
        window->move(corner);
}

bool setWindowWidth(QWidget* window, double twips)
{
    if (!isValidSize(twips) || isMinimizedOrMaximized(window))
        return false;
    const int frame = window->frameGeometry().width() - window->width();
    window->setProperty(OuterWidthKey, twips);
    window->resize(std::max(LeastClientPixels, toPixels(twips) - frame), window->height());
    return true;
}

bool setWindowHeight(QWidget* window, double twips)
{
    if (!isValidSize(twips) || isMinimizedOrMaximized(window))
        return false;
    int frame = window->frameGeometry().height() - window->height();
    if (frame == 0)
        frame = window->property(AwaitedFrameKey).toInt();
    window->setProperty(OuterHeightKey, twips);
    // Lifting the old fixed height first lets the new one be larger; setFixedHeight then
    // pins minimum and maximum together, so the bottom edge cannot be dragged.
    window->setMaximumHeight(QWIDGETSIZE_MAX);
    window->setFixedHeight(std::max(LeastClientPixels, toPixels(twips) - frame));
    return true;
}

void awaitFrameHeight(QWidget* window, std::optional<int> pixels)
{
    window->setProperty(AwaitedFrameKey, pixels ? QVariant(*pixels) : QVariant());
}

void releaseWindowHeight(QWidget* window)
{
    window->setMinimumHeight(0);
    window->setMaximumHeight(QWIDGETSIZE_MAX);
}

}  // namespace toolkit
