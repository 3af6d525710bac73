#include "toolkit/Label.h"

#include "toolkit/LineBreaks.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOption>

namespace toolkit {

Label::Label(const QString& caption, QWidget* parent) : QLabel(parent)
{
    // A caption is never markup, whatever characters it holds.
    setTextFormat(Qt::PlainText);
    setCaption(caption);
}

Label::~Label() = default;

void Label::setCaption(const QString& caption)
{
    caption_ = caption;
    const QString broken = lineBreaks(caption);
    if (broken != text_) {
        text_ = broken;
        // QLabel's own text may stay empty: screen readers take the caption from here.
        setAccessibleName(text_);
        if (drawsItself() && text().isEmpty()) {
            std::unique_ptr<PlainTextLayout> before = std::move(layout_);
            const PlainTextLayout& after = plainLayout(before.get());
            update(before ? after.changedFrom(*before, contentsRect(), alignment())
                          : QRegion(rect()));
            updateGeometry();
        } else {
            handOver();
        }
    }
    if (autoSize_)
        adjustSize();
}

void Label::setAutoSize(bool on)
{
    autoSize_ = on;
    if (on)
        adjustSize();
}

bool Label::drawsItself() const
{
    // Frames, margins, indents, wrapping, selection and mnemonics stay QLabel's own.
    return textFormat() == Qt::PlainText && !wordWrap() && frameWidth() == 0 && margin() == 0 &&
           indent() <= 0 && contentsMargins().isNull() && !buddy() &&
           !(textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard)) &&
           PlainTextLayout::covers(text_);
}

// Called from the size hints and the paint too, since QLabel's properties may have changed
// since the caption was set: the caption's owner is settled before either is asked.
void Label::handOver() const
{
    auto* self = const_cast<Label*>(this);
    if (drawsItself()) {
        if (!text().isEmpty()) {
            self->QLabel::setText(QString());
            self->update();
        }
    } else {
        layout_.reset();
        self->QLabel::setText(text_);
    }
}

const PlainTextLayout& Label::plainLayout(const PlainTextLayout* before) const
{
    // The painter's font: the label's, resolved for this widget's resolution.
    const QFont drawn(font(), this);
    if (!layout_ || laidText_ != text_ || laidFont_ != drawn || laidDpi_ != logicalDpiY()) {
        const PlainTextLayout* from = before ? before : layout_.get();
        std::unique_ptr<PlainTextLayout> next;
        if (from && laidFont_ == drawn && laidDpi_ == logicalDpiY())
            next = PlainTextLayout::withDigitsOf(*from, text_);
        layout_ = next ? std::move(next) : std::make_unique<PlainTextLayout>(text_, drawn, this);
        laidText_ = text_;
        laidFont_ = drawn;
        laidDpi_ = logicalDpiY();
    }
    return *layout_;
}

QSize Label::sizeHint() const
{
    ensurePolished();
    handOver();
    if (drawsItself())
        return plainLayout().size().expandedTo(minimumSize());
    return QLabel::sizeHint();
}

// Unwrapped text is as small as it is large.
QSize Label::minimumSizeHint() const
{
    ensurePolished();
    handOver();
    if (drawsItself())
        return plainLayout().size().expandedTo(minimumSize());
    return QLabel::minimumSizeHint();
}

void Label::paintEvent(QPaintEvent* event)
{
    handOver();
    if (!drawsItself()) {
        QLabel::paintEvent(event);
        return;
    }
    // As the style draws an item's text: the pen of the foreground role in the colour group
    // of the label's state, the label's alignment.
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    plainLayout().draw(painter, contentsRect(),
                       QStyle::visualAlignment(Qt::LeftToRight, alignment()), event->rect());
}

}  // namespace toolkit
