#pragma once
// The dialog of the GRS button: the observer's measured GRS longitude, its instant (JST)
// and its drift, stored for the window and the command line alike, or the built-in
// prediction back. It stores before it closes; what it stored is read back by chosen().

#include "settings/ObserverSettings.h"
#include "app/dialogs/SettingDialog.h"

#include <optional>

class QLineEdit;

class GrsDialog : public settings::SettingDialog {
    Q_OBJECT
public:
    // Opens on what is stored: its value in the fields, or a note when it was ignored.
    GrsDialog(const settings::StoredGrs& stored, QWidget* parent);

    // The measurement now stored, nothing for the built-in prediction; valid once accepted.
    const std::optional<observer::MeasuredGrs>& chosen() const { return chosen_; }

private:
    // 保存: the fields read as --grs reads its parts; a fault is named in the note.
    void save();
    // 予想値に戻す: forgets the measurement once the observer answers はい to the question.
    void usePrediction();
    // Stores the value and closes, or says in the note that it could not be stored.
    void store(const std::optional<observer::MeasuredGrs>& value);

    QLineEdit* longitude_;
    QLineEdit* time_;
    QLineEdit* drift_;
    std::optional<observer::MeasuredGrs> chosen_;
};
