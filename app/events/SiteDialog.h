#pragma once
// The dialog of the events window's 観測地… button: the observer's latitude, longitude and
// name, typed or picked from a few Japanese cities, stored for the window and the command
// line alike, or the default site back. It stores before it closes; what it stored is read
// back by chosen().

#include "app/dialogs/SettingDialog.h"
#include "settings/ObserverSettings.h"

#include <optional>

class QLineEdit;

namespace eventlist {

class SiteDialog : public settings::SettingDialog {
    Q_OBJECT
public:
    // Opens on what is stored: its value in the fields, or a note when it was ignored.
    SiteDialog(const settings::StoredSite& stored, QWidget* parent);

    // The site now stored, nothing for the default; valid once accepted.
    const std::optional<observer::Site>& chosen() const { return chosen_; }

private:
    // 保存: the fields read as --site reads its parts; a fault is named in the note.
    void save();
    // Stores the site (nothing: the default) and closes, or says in the note why it could not.
    void store(const std::optional<observer::Site>& site);

    QLineEdit* latitude_;
    QLineEdit* longitude_;
    QLineEdit* name_;
    std::optional<observer::Site> chosen_;
};

}  // namespace eventlist
