#include "settings/ObserverSettings.h"

#include "settings/StoredSetting.h"

#include <QDir>
#include <QFileInfo>

namespace settings {

namespace {

const QString GrsKey = QStringLiteral("MeasuredGrs");
const QString SiteKey = QStringLiteral("Site");

// The value stored under key as read, or why it is ignored; what names it in the reason.
template <typename Stored, typename Read>
Stored readStored(const QString& key, const char* what, const char* isNo, Read read)
{
    const toolkit::StoredSetting::Reading stored = toolkit::StoredSetting(key).read();
    if (stored.unreadable)
        return {std::nullopt, SettingsLocation() + " cannot be read as settings"};
    if (!stored.text)
        return {};
    const std::string text = stored.text->toStdString();
    auto reading = read(text);
    if (!reading.value)
        return {std::nullopt, std::string("the ") + what + " stored in " + SettingsLocation() +
                                  ", " + observer::Quoted(text) + ", is " + isNo + ": " +
                                  observer::English(reading.error)};
    return {reading.value, {}};
}

template <typename Value, typename Text>
bool store(const QString& key, const std::optional<Value>& value, Text textOf)
{
    std::optional<QString> text;
    if (value)
        text = QString::fromStdString(textOf(*value));
    return toolkit::StoredSetting(key).write(text);
}

}  // namespace

StoredGrs ReadStoredGrs()
{
    return readStored<StoredGrs>(
        GrsKey, "GRS longitude", "no measurement",
        [](const std::string& text) { return observer::ReadMeasuredGrs(text); });
}

bool StoreGrs(const std::optional<observer::MeasuredGrs>& grs)
{
    return store(GrsKey, grs, observer::MeasuredGrsText);
}

StoredSite ReadStoredSite()
{
    return readStored<StoredSite>(SiteKey, "site", "no site", observer::ReadSite);
}

bool StoreSite(const std::optional<observer::Site>& site)
{
    return store(SiteKey, site, observer::SiteText);
}

std::string WhyNotStored()
{
    const QString file = toolkit::StoredSetting(GrsKey).location();
    // The nearest part of the path that is there tells what stood in the way.
    QFileInfo there(QFileInfo(file).absolutePath());
    while (!there.exists() && !there.isRoot())
        there = QFileInfo(there.absolutePath());
    const std::string path = QDir::toNativeSeparators(there.absoluteFilePath()).toStdString();
    if (!there.isDir())
        return path + " is a file, where a folder of the settings has to be";
    if (!there.isWritable())
        return "the folder " + path + " cannot be written";
    if (const QFileInfo stored(file); stored.exists() && !stored.isWritable())
        return "the file cannot be written";
    return "it did not read back as written (another program may have stored a value at the "
           "same time)";
}

std::string SettingsLocation() { return toolkit::StoredSetting(GrsKey).location().toStdString(); }

}  // namespace settings
