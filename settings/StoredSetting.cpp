#include "settings/StoredSetting.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <utility>

namespace toolkit {

namespace {

// Named here rather than taken from the application, so the command line, the window and
// the tests all reach the same place whatever names they were started under.
std::unique_ptr<QSettings> settings()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Tavorin"), QStringLiteral("Tavorin"));
}

// A file as it stands on disk, as QSettings tells whether it changed.
struct FileState {
    qint64 size = -1;
    QDateTime changed;

    bool operator==(const FileState&) const = default;
};

FileState stateOf(const QString& file)
{
    const QFileInfo info(file);
    return {info.exists() ? info.size() : -1, info.lastModified()};
}

// QSettings parses a file once and lends that parse to every later object of the process
// while the file is unchanged, and only the first object reports it damaged; the damaged
// file is remembered here as it stood, so that every reading answers as the first did.
std::optional<FileState>& damagedFile()
{
    static std::optional<FileState> file;
    return file;
}

struct Opened {
    std::unique_ptr<QSettings> settings;
    StoredSetting::Fault fault = StoredSetting::Fault::None;  // of the file as a whole
};

Opened opened()
{
    // The place is the same for the whole process: Qt keeps the folder it first finds.
    static QString file;
    const std::optional<FileState> before =
        file.isEmpty() ? std::nullopt : std::optional(stateOf(file));
    Opened o{settings()};
    // Every group parsed now, so a fault anywhere in the file is known at once.
    o.settings->allKeys();
    if (file.isEmpty())
        file = o.settings->fileName();
    const FileState now = stateOf(file);
    const QSettings::Status status = o.settings->status();
    // A file that changed while it was read is judged on its next reading.
    if (status == QSettings::FormatError && (!before || *before == now))
        damagedFile() = now;
    using Fault = StoredSetting::Fault;
    if (QFileInfo(file).isDir())
        o.fault = Fault::Folder;
    else if (status == QSettings::AccessError)
        o.fault = Fault::Unopened;
    else if (status == QSettings::FormatError || damagedFile() == now)
        o.fault = Fault::Damaged;
    return o;
}

}  // namespace

StoredSetting::StoredSetting(QString key) : key_(std::move(key)) {}

// Opened as a reading is: the first object of the process to parse the file is the one that
// learns whether it is damaged.
QString StoredSetting::location() const { return opened().settings->fileName(); }

StoredSetting::Reading StoredSetting::read() const
{
    const Opened o = opened();
    if (o.fault != Fault::None)
        return {std::nullopt, o.fault};
    const QVariant value = o.settings->value(key_);
    if (!value.isValid())
        return {};
    // A text with commas written by hand, unquoted, comes back as a list of its pieces.
    if (value.typeId() == QMetaType::QStringList)
        return {value.toStringList().join(u','), Fault::None};
    if (value.typeId() == QMetaType::QString)
        return {value.toString(), Fault::None};
    return {std::nullopt, Fault::NotText};
}

bool StoredSetting::write(const std::optional<QString>& text) const
{
    {
        const Opened o = opened();
        QSettings& s = *o.settings;
        // The other keys stay; a damaged file holds nothing worth keeping and goes whole.
        if (o.fault != Fault::None)
            s.clear();
        if (text)
            s.setValue(key_, *text);
        else
            s.remove(key_);
        s.sync();
        // A damaged file read on opening leaves a format error behind; the fresh reading
        // below tells whether the file is whole now.
        if (s.status() == QSettings::AccessError)
            return false;
        damagedFile().reset();
    }
    const Reading back = read();
    return back.fault == Fault::None && back.text == text;
}

}  // namespace toolkit
