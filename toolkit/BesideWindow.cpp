#include "toolkit/BesideWindow.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <array>
#include <utility>

namespace toolkit {

namespace {

// The frame's share of the outer size: borders and title bar.
QSize frameExtra(const QWidget* framed) { return framed->frameGeometry().size() - framed->size(); }

}  // namespace

QRect besideFrame(const QRect& anchor, QSize frame, int shortestHeight, const QRect& available)
{
    frame = frame.boundedTo(available.size());
    // Beside the anchor's side, level with its top or left edge as far as the area allows.
    const int top =
        std::clamp(anchor.top(), available.top(), available.bottom() + 1 - frame.height());
    const int left =
        std::clamp(anchor.left(), available.left(), available.right() + 1 - frame.width());
    // Next to the anchor, or as near it as the area reaches where it lies off the area.
    const int rightOf = std::max(anchor.right() + 1, available.left());
    const int leftOf = std::min(anchor.left(), available.right() + 1) - frame.width();
    const int belowOf = std::max(anchor.bottom() + 1, available.top());
    const int aboveOf = std::min(anchor.top(), available.bottom() + 1);
    const std::array<QRect, 4> sides{
        QRect(QPoint(rightOf, top), frame),
        QRect(QPoint(leftOf, top), frame),
        QRect(QPoint(left, belowOf), frame),
        QRect(QPoint(left, aboveOf - frame.height()), frame),
    };
    for (const QRect& side : sides) {
        if (available.contains(side))
            return side;
    }
    // Shortened below or above, where there is more room.
    QRect below(left, belowOf, frame.width(), available.bottom() + 1 - belowOf);
    QRect above(left, available.top(), frame.width(), aboveOf - available.top());
    if (above.height() > below.height())
        std::swap(below, above);
    for (const QRect& shortened : {below, above}) {
        if (shortened.height() >= std::min(shortestHeight, frame.height()) &&
            available.contains(shortened))
            return shortened;
    }
    // No room: flush with the area's edges on the sides that cover the fewest columns and
    // rows of the anchor.
    const auto covered = [](int from, int length, int anchorFrom, int anchorLength) {
        return std::max(0, std::min(from + length, anchorFrom + anchorLength) -
                               std::max(from, anchorFrom));
    };
    const int rightmost = available.right() + 1 - frame.width();
    const int lowest = available.bottom() + 1 - frame.height();
    const int x = covered(rightmost, frame.width(), anchor.left(), anchor.width()) <=
                          covered(available.left(), frame.width(), anchor.left(), anchor.width())
                      ? rightmost
                      : available.left();
    const int y = covered(lowest, frame.height(), anchor.top(), anchor.height()) <=
                          covered(available.top(), frame.height(), anchor.top(), anchor.height())
                      ? lowest
                      : available.top();
    return QRect(QPoint(x, y), frame);
}

void placeBeside(QWidget* window, const QWidget* anchor, int shortestHeight)
{
    const QScreen* screen = anchor->screen();
    if (!screen)
        return;
    const QSize extra = frameExtra(anchor);
    const QRect frame = besideFrame(anchor->frameGeometry(), window->size() + extra,
                                    shortestHeight + extra.height(), screen->availableGeometry());
    window->resize(frame.size() - extra);
    // Before the window is shown, move() places its frame.
    window->move(frame.topLeft());
}

void fillScreenHeight(QWidget* window, const QWidget* anchor)
{
    if (const QScreen* screen = anchor->screen())
        window->resize(window->width(),
                       screen->availableGeometry().height() - frameExtra(anchor).height());
}

}  // namespace toolkit
