#pragma once
// One of the program's stored settings: a single text under one key, kept with QSettings in
// the platform's own place for an application's settings (on Linux
// $XDG_CONFIG_HOME/Tavorin/Tavorin.conf, ~/.config/Tavorin/Tavorin.conf when that is
// unset). Each value is one key, and QSettings rewrites the file whole under a lock file,
// merging what it reads there afresh, so two programs writing at once leave whole values,
// never a mix of two.

#include <QString>
#include <optional>

namespace toolkit {

class StoredSetting {
public:
    explicit StoredSetting(QString key);

    // Where the value is kept: a file, or on Windows a registry path.
    QString location() const;

    struct Reading {
        std::optional<QString> text;  // nothing when no value is stored
        bool unreadable = false;      // the place holds something that is no settings text
    };
    Reading read() const;

    // Stores the text, or forgets it given nothing; true once the place, read afresh,
    // holds exactly that.
    bool write(const std::optional<QString>& text) const;

private:
    QString key_;
};

}  // namespace toolkit
