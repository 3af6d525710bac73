#pragma once
// One of the program's stored settings: a single text under one key, kept with QSettings in
// the platform's own place for an application's settings (on Linux
// $XDG_CONFIG_HOME/Tavorin/Tavorin.conf, ~/.config/Tavorin/Tavorin.conf when that is
// unset). Each value is one key, and QSettings rewrites the file whole under a lock file,
// merging what it reads there afresh, so two programs writing at once leave whole values,
// never a mix of two. A file that can be read only in part is damaged as a whole: no value
// of it is read, and the next value written replaces it.

#include <QString>

#include <optional>

namespace settings {

class StoredSetting {
public:
    explicit StoredSetting(QString key);

    // Where the value is kept: a file, or on Windows a registry path.
    QString location() const;

    // What stands in the way of the value, when something does.
    enum class Fault {
        None,
        Damaged,   // the file cannot be read whole as settings: none of its values is read
        Folder,    // a folder stands where the file has to be
        Unopened,  // the file cannot be opened
        NotText,   // the value under the key is no text
    };

    struct Reading {
        std::optional<QString> text;  // nothing when no value is stored or one is in the way
        Fault fault = Fault::None;
    };
    // Every reading of the same file answers alike, however often the process reads it.
    Reading read() const;

    // Stores the text, or forgets it given nothing; true once the place, read afresh,
    // holds exactly that.
    bool write(const std::optional<QString>& text) const;

private:
    QString key_;
};

}  // namespace settings
