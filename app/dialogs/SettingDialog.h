#pragma once
// The frame of a dialog that edits one stored setting: an introduction, the dialog's own
// fields, a note for what went wrong, where the value is kept, and the buttons to go back to
// the built-in value, cancel or save. A value is stored before the dialog closes.

#include "observer/Message.h"

#include <QDialog>

class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace settings {

class SettingDialog : public QDialog {
    Q_OBJECT
protected:
    // The controls are named after prefix ("Grs": GrsNote, GrsCancel, GrsSave) and the reset
    // button as resetName says; キャンセル rejects, as Esc does.
    SettingDialog(QWidget* parent, const char* prefix, const QString& intro,
                  const QString& resetText, const char* resetName);

    // A text field of the form, with an example shown while it is empty and a tool tip.
    QLineEdit* field(const char* name, const QString& example, const char16_t* tip);

    // The note, shown: a fault in what was typed, or why the stored value is not used (lead
    // followed by the reason in brackets).
    void showFault(const QString& text);
    void showIgnored(const QString& lead, const observer::Message& why);
    // The note hidden: what it said no longer holds.
    void clearNote();
    // Whether the value was stored; when not, the note says what stood in the way.
    bool saidUnlessStored(bool stored);

    QFormLayout* form_;
    QPushButton* reset_;
    QPushButton* save_;

private:
    QPushButton* cancel_;
    QLabel* note_;
};

}  // namespace settings
