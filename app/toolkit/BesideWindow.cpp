#include "app/toolkit/BesideWindow.h"

#include "app/toolkit/Twips.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstdint>

namespace toolkit {

namespace {

int64_t overlapArea(const QRect& a, const QRect& b)
{
    const QRect common = a.intersected(b);
    return int64_t(common.width()) * common.height();
}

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
    const std::array<QRect, 4> sides{
        QRect(QPoint(anchor.right() + 1, top), frame),
        QRect(QPoint(anchor.left() - frame.width(), top), frame),
        QRect(QPoint(left, anchor.bottom() + 1), frame),
        QRect(QPoint(left, anchor.top() - frame.height()), frame),
    };
    for (const QRect& side : sides) {
        if (available.contains(side))
            return side;
    }
    const int roomBelow = available.bottom() - anchor.bottom();
    const int roomAbove = anchor.top() - available.top();
    if (std::max(roomBelow, roomAbove) >= std::min(shortestHeight, frame.height())) {
        if (roomBelow >= roomAbove)
            return QRect(left, anchor.bottom() + 1, frame.width(), roomBelow);
        return QRect(left, available.top(), frame.width(), roomAbove);
    }
    // No room: each side brought inside the area, the one that hides the least of the anchor.
    QRect best;
    int64_t leastCovered = INT64_MAX;
    for (const QRect& side : sides) {
        const QRect inside(placedInside(side, available), frame);
        if (const int64_t covered = overlapArea(inside, anchor); covered < leastCovered) {
            leastCovered = covered;
            best = inside;
        }
    }
    return best;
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
