#include "toolkit/TextField.h"

#include <QValidator>

namespace toolkit {

namespace {

// Refuses an edit by the user that makes the text longer than the limit. Text set by
// code is never refused: QLineEdit::setText resets the modified flag before it
// validates, while every keystroke and paste sets it. An over-long text set by code
// therefore stays, can be shortened, and cannot grow by typing.
class TypingLimit : public QValidator {
public:
    explicit TypingLimit(TextField* field)
        : QValidator(field)
        , field_(field)
        , length_(field->text().size())
    {
        connect(
            field, &QLineEdit::textChanged, this,
            [this](const QString& text) { length_ = text.size(); }, Qt::DirectConnection);
    }

    State validate(QString& input, int&) const override
    {
        const int limit = field_->typingLimit();
        const bool grows = input.size() > length_;
        if (limit > 0 && field_->isModified() && grows && input.size() > limit)
            return Invalid;
        return Acceptable;
    }

private:
    TextField* field_;
    qsizetype length_;  // the text's length after its last accepted change
};

}  // namespace

TextField::TextField(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new TypingLimit(this));
    connect(
        this, &QLineEdit::textChanged, this, [this] { emit Change(); }, Qt::DirectConnection);
}

void TextField::setTypingLimit(int characters) { limit_ = characters > 0 ? characters : 0; }

}  // namespace toolkit
