#include "app/dialogs/SettingDialog.h"

#include "settings/ObserverSettings.h"
#include "toolkit/Utf16.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace settings {

namespace {

using toolkit::u16;

template <typename T>
T* named(T* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

}  // namespace

SettingDialog::SettingDialog(QWidget* parent, const char* prefix, const QString& intro,
                             const QString& resetText, const char* resetName)
    : QDialog(parent)
{
    const QString names = QString::fromUtf8(prefix);
    if (parent)
        setFont(parent->font());  // a window takes none from its parent: the program's face
    auto* introduction = new QLabel(intro, this);
    introduction->setWordWrap(true);
    form_ = new QFormLayout;

    note_ = named(new QLabel(this), names + "Note");
    note_->setWordWrap(true);
    // Red through the palette: a style sheet would give the note the application's font.
    QPalette red = note_->palette();
    red.setColor(QPalette::WindowText, QColor(0xa0, 0x00, 0x00));
    note_->setPalette(red);
    note_->hide();
    auto* place = new QLabel(u16(u"保存先: ") + QString::fromStdString(SettingsLocation()), this);
    place->setTextInteractionFlags(Qt::TextSelectableByMouse);

    reset_ = named(new QPushButton(resetText, this), QString::fromUtf8(resetName));
    cancel_ = named(new QPushButton(u16(u"キャンセル"), this), names + "Cancel");
    save_ = named(new QPushButton(u16(u"保存"), this), names + "Save");
    save_->setDefault(true);
    cancel_->setToolTip(u16(u"何も保存せずに閉じます（Esc）"));
    save_->setToolTip(u16(u"入れた値を保存して閉じます（Enter）"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(reset_);
    buttons->addStretch();
    buttons->addWidget(cancel_);
    buttons->addWidget(save_);

    auto* column = new QVBoxLayout(this);
    column->addWidget(introduction);
    column->addLayout(form_);
    column->addWidget(note_);
    column->addWidget(place);
    column->addLayout(buttons);
    setMinimumWidth(460);

    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

QLineEdit* SettingDialog::field(const char* name, const QString& example, const char16_t* tip)
{
    auto* f = named(new QLineEdit(this), QString::fromUtf8(name));
    f->setPlaceholderText(example);
    f->setToolTip(u16(tip));
    f->setMinimumWidth(200);
    // The keyboard goes through the fields before the buttons, made first, as they stand.
    setTabOrder(f, reset_);
    setTabOrder(reset_, cancel_);
    setTabOrder(cancel_, save_);
    return f;
}

void SettingDialog::showFault(const QString& text)
{
    note_->setText(text);
    note_->show();
    adjustSize();  // room for the note's lines, the fields kept their height
}

void SettingDialog::clearNote() { note_->hide(); }

void SettingDialog::showIgnored(const QString& lead, const observer::Message& why)
{
    showFault(lead + u16(u"（") + QString::fromStdString(observer::English(why)) + u16(u"）。"));
}

bool SettingDialog::saidUnlessStored(bool stored)
{
    if (!stored)
        showFault(
            u16(u"保存できませんでした（") +
            QString::fromStdString(SettingsLocation() + ": " + observer::English(WhyNotStored())) +
            u16(u"）。"));
    return stored;
}

}  // namespace settings
