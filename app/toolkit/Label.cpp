#include "app/toolkit/Label.h"

#include "app/toolkit/LineBreaks.h"

#include <QPainter>
#include <QStyleOption>

namespace toolkit {

Label::Label(const QString& caption, QWidget* parent)
    : QLabel(parent)
{
    // A caption is never markup, whatever characters it holds.
    setTextFormat(Qt::PlainText);
    setCaption(caption);
}

Label::~Label() = default;

void Label::setCaption(const QString& caption)
{
    caption_ = caption;
    setText(lineBreaks(caption));
    if (autoSize_)
        adjustSize();
}

void Label::setAutoSize(bool on)
{
    autoSize_ = on;
    if (on)
        adjustSize();
}

const PlainTextLayout* Label::plainLayout() const
{
    // Anything QLabel adds around or to plain text (frames, margins, indents, wrapping,
    // selection, mnemonics) stays QLabel's own.
    const bool plain = textFormat() == Qt::PlainText && !wordWrap() && frameWidth() == 0 &&
                       margin() == 0 && indent() <= 0 && contentsMargins().isNull() && !buddy() &&
                       !(textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard));
    if (!plain || !PlainTextLayout::covers(text())) {
        layout_.reset();
        return nullptr;
    }
    // The painter's font: the label's, resolved for this widget's resolution.
    const QFont drawn(font(), this);
    if (!layout_ || laidText_ != text() || laidFont_ != drawn || laidDpi_ != logicalDpiY()) {
        layout_ = std::make_unique<PlainTextLayout>(text(), drawn, this);
        laidText_ = text();
        laidFont_ = drawn;
        laidDpi_ = logicalDpiY();
    }
    return layout_.get();
}

QSize Label::sizeHint() const
{
    ensurePolished();
    if (const PlainTextLayout* layout = plainLayout())
        return layout->size().expandedTo(minimumSize());
    return QLabel::sizeHint();
}

// Unwrapped text is as small as it is large.
QSize Label::minimumSizeHint() const
{
    ensurePolished();
    if (const PlainTextLayout* layout = plainLayout())
        return layout->size().expandedTo(minimumSize());
    return QLabel::minimumSizeHint();
}

void Label::paintEvent(QPaintEvent* event)
{
    const PlainTextLayout* layout = isEnabled() ? plainLayout() : nullptr;
    if (!layout) {
        QLabel::paintEvent(event);
        return;
    }
    // As the style draws an item's text: the pen of the foreground role, the label's alignment.
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    layout->draw(painter, contentsRect(), QStyle::visualAlignment(Qt::LeftToRight, alignment()));
}

} // namespace toolkit
