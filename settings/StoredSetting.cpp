#include "settings/StoredSetting.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <utility>

namespace settings {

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

// The largest settings file read: the program's own hold a few short lines.
constexpr qint64 MaxFileBytes = 64 * 1024;

// The first characters of a value's element as Qt's reader unescapes them: \x and octal
// escapes, the C escapes and quotes undone, from p on, at most count of them.
QByteArray unescapedStart(const QByteArray& line, qsizetype p, qsizetype count)
{
    QByteArray out;
    const qsizetype n = line.size();
    const auto digitOf = [](char c, int base) {
        const int lower = c | 0x20;
        const int d = c >= '0' && c <= '9'           ? c - '0'
                      : lower >= 'a' && lower <= 'f' ? lower - 'a' + 10
                                                     : 99;
        return d < base ? d : -1;
    };
    while (p < n && out.size() < count && line[p] != ',') {
        if (line[p] == '"') {
            ++p;
            continue;
        }
        if (line[p] != '\\' || p + 1 >= n) {
            out += line[p++];
            continue;
        }
        const char e = line[p + 1];
        const bool hex = e == 'x' || e == 'X';
        if (hex || digitOf(e, 8) >= 0) {
            const int base = hex ? 16 : 8;
            qsizetype q = p + (hex ? 2 : 1);
            unsigned value = 0;
            for (int digits = 0; q < n && digits < (hex ? 4 : 3) && digitOf(line[q], base) >= 0;
                 ++q, ++digits)
                value = value * unsigned(base) + unsigned(digitOf(line[q], base));
            out += char(value & 0xFF);
            p = q;
            continue;
        }
        out += e;
        p += 2;
    }
    return out;
}

// Whether Qt's reader would decode some element of a value (after "=" or a comma, past
// spaces) as a serialised variant, "@Variant(...)": the program never stores one, and one
// written by hand can make Qt ask for gigabytes as it parses the file, whatever key is read.
// Judged on every line, as a value may go on past a line's end.
bool holdsVariant(const QByteArray& file)
{
    static const QByteArray Variant("@Variant(");
    for (const QByteArray& line : file.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith('[') || trimmed.startsWith(';') || trimmed.startsWith('#'))
            continue;
        const qsizetype equals = line.indexOf('=');
        for (qsizetype p = equals < 0 ? 0 : equals + 1; p <= line.size();) {
            while (p < line.size() && (line[p] == ' ' || line[p] == '\t'))
                ++p;
            if (unescapedStart(line, p, Variant.size()) == Variant)
                return true;
            const qsizetype comma = line.indexOf(',', p);
            if (comma < 0)
                break;
            p = comma + 1;
        }
    }
    return false;
}

// What in the file itself keeps Qt from reading it, judged before Qt opens it: a file that
// is not a regular one (a pipe would never answer), too large, or holding a variant.
StoredSetting::Fault faultBeforeReading(const QString& file)
{
    using Fault = StoredSetting::Fault;
    const QFileInfo info(file);
    if (!info.exists())
        return Fault::None;
    if (info.isDir())
        return Fault::Folder;
    if (!info.isFile())
        return Fault::Unopened;
    if (info.size() > MaxFileBytes)
        return Fault::Damaged;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return Fault::Unopened;
    const QByteArray text = f.read(MaxFileBytes + 1);
    return text.size() > MaxFileBytes || holdsVariant(text) ? Fault::Damaged : Fault::None;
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
    if (file.isEmpty())
        file = o.settings->fileName();
    // Left unparsed when the file itself is in the way.
    if (const StoredSetting::Fault before = faultBeforeReading(file);
        before != StoredSetting::Fault::None) {
        o.fault = before;
        return o;
    }
    // Every group parsed now, so a fault anywhere in the file is known at once.
    o.settings->allKeys();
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
        Opened o = opened();
        // The other keys stay; a damaged file holds nothing worth keeping and goes whole,
        // removed before a fresh QSettings writes, so that nothing parses it on the way.
        if (o.fault == Fault::Damaged) {
            o.settings.reset();
            if (!QFile::remove(location()))
                return false;
            o.settings = settings();
        }
        QSettings& s = *o.settings;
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

}  // namespace settings
