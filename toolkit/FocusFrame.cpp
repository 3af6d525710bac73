#include "toolkit/FocusFrame.h"

#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

namespace toolkit {

void drawFocusFrame(QPainter& painter, const QWidget& widget, const QRect& keepClear)
{
    if (!widget.hasFocus())
        return;
    painter.save();
    painter.setClipRegion(QRegion(widget.rect()) - QRegion(keepClear));
    QStyleOptionFocusRect option;
    option.initFrom(&widget);
    option.backgroundColor = widget.palette().color(QPalette::Window);
    widget.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &widget);
    painter.restore();
}

}  // namespace toolkit
