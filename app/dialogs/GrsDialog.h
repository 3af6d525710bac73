#pragma once
// The dialog of the GRS button: the observer's measured GRS longitude, its instant (JST)
// and its drift, typed or fitted from the measurement log's GRS rows as `tavorin log fit GRS`
// fits them, stored for the window and the command line alike, or the built-in prediction
// back; the log's drift chart in a window of its own. It stores before it closes; what it
// stored is read back by chosen().

#include "app/dialogs/SettingDialog.h"
#include "log/DriftFit.h"
#include "observer/Instant.h"
#include "settings/ObserverSettings.h"

#include <QPointer>

#include <optional>

class DriftWindow;
class QLabel;
class QLineEdit;

class GrsDialog : public settings::SettingDialog {
    Q_OBJECT
public:
    // Opens on what is stored: its value in the fields, or a note when it was ignored. The
    // fit's longitude "now" is at the present given.
    GrsDialog(const settings::StoredGrs& stored, observer::Instant present, QWidget* parent);

    // The measurement now stored, nothing for the built-in prediction; valid once accepted.
    const std::optional<observer::MeasuredGrs>& chosen() const { return chosen_; }

private:
    // 保存: the fields read as --grs reads its parts; a fault is named in the note.
    void save();
    // 予想値に戻す: forgets the measurement once the observer answers はい to the question.
    void usePrediction();
    // Stores the value and closes, or says in the note that it could not be stored.
    void store(const std::optional<observer::MeasuredGrs>& value);
    // 記録から求める: the fit of the log's GRS rows in the fields, ready to save, and what it
    // rests on beside them.
    void fitFromLog();
    // ドリフトの図: the fit's chart in its window, beside the main window.
    void openDriftChart();
    // The fit of the log's GRS rows in System II, or nothing with the note saying why.
    std::optional<drift::Fit> logFit();

    QLineEdit* longitude_;
    QLineEdit* time_;
    QLineEdit* drift_;
    QLabel* fitted_;
    observer::Instant present_;
    QPointer<DriftWindow> chart_;
    std::optional<observer::MeasuredGrs> chosen_;
};
