#include "app/toolkit/Label.h"

#include "app/toolkit/LineBreaks.h"

namespace toolkit {

Label::Label(const QString& caption, QWidget* parent)
    : QLabel(parent)
{
    // A caption is never markup, whatever characters it holds.
    setTextFormat(Qt::PlainText);
    setCaption(caption);
}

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

} // namespace toolkit
