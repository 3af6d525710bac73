#include "settings/StoredSetting.h"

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

}  // namespace

StoredSetting::StoredSetting(QString key) : key_(std::move(key)) {}

QString StoredSetting::location() const { return settings()->fileName(); }

StoredSetting::Reading StoredSetting::read() const
{
    const std::unique_ptr<QSettings> s = settings();
    Reading reading;
    reading.unreadable = s->status() != QSettings::NoError;
    const QVariant value = s->value(key_);
    if (!value.isValid())
        return reading;
    // A text with commas written by hand, unquoted, comes back as a list of its pieces.
    if (value.typeId() == QMetaType::QStringList)
        reading.text = value.toStringList().join(u',');
    else if (value.typeId() == QMetaType::QString)
        reading.text = value.toString();
    else
        reading.unreadable = true;
    return reading;
}

bool StoredSetting::write(const std::optional<QString>& text) const
{
    {
        const std::unique_ptr<QSettings> s = settings();
        // The other keys stay; a damaged file holds nothing worth keeping and goes whole.
        if (s->status() != QSettings::NoError)
            s->clear();
        if (text)
            s->setValue(key_, *text);
        else
            s->remove(key_);
        s->sync();
        // A damaged file read on opening leaves a format error behind; the fresh reading
        // below tells whether the file is whole now.
        if (s->status() == QSettings::AccessError)
            return false;
    }
    const Reading back = read();
    return !back.unreadable && back.text == text;
}

}  // namespace toolkit
