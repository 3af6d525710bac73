#include "app/toolkit/Label.h"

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
    QString shown = caption;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));

    setText(shown);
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
