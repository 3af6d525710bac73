#include "settings/ObserverSettings.h"

#include "settings/StoredSetting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace settings {

namespace {

const QString GrsKey = QStringLiteral("MeasuredGrs");
const QString SiteKey = QStringLiteral("Site");

// The forms are the observer's messages: the command line words them in the reader's
// language as it words the observer's own.
const char* const IsAFolder =
    QT_TRANSLATE_NOOP("observer", "%1 is a folder, where the settings file has to be");

// How a value of one kind is said to be ignored.
struct IgnoredForms {
    const char* notText;  // %1 the file
    const char* noValue;  // %1 the file, %2 the text, %3 what is wrong with it
};

const IgnoredForms GrsForms{
    QT_TRANSLATE_NOOP("observer", "the GRS longitude stored in %1 is no text"),
    QT_TRANSLATE_NOOP("observer", "the GRS longitude stored in %1, %2, is no measurement: %3")};
const IgnoredForms SiteForms{
    QT_TRANSLATE_NOOP("observer", "the site stored in %1 is no text"),
    QT_TRANSLATE_NOOP("observer", "the site stored in %1, %2, is no site: %3")};

// Why no value of the file is read, as its fault says; empty when one can be.
observer::Message fileFault(settings::StoredSetting::Fault fault)
{
    using Fault = settings::StoredSetting::Fault;
    const std::vector<std::string> file{SettingsLocation()};
    switch (fault) {
    case Fault::Damaged:
        return {QT_TRANSLATE_NOOP("observer", "%1 can be read only in part as settings, so "
                                              "none of its values is used"),
                file};
    case Fault::Folder: return {IsAFolder, file};
    case Fault::Unopened: return {QT_TRANSLATE_NOOP("observer", "%1 cannot be opened"), file};
    case Fault::NotText:
    case Fault::None: break;
    }
    return {};
}

// The value stored under key as read, or why it is ignored.
template <typename Stored, typename Read>
Stored readStored(const QString& key, const IgnoredForms& forms, Read read)
{
    const settings::StoredSetting::Reading stored = settings::StoredSetting(key).read();
    if (stored.fault == settings::StoredSetting::Fault::NotText)
        return {std::nullopt, {forms.notText, {SettingsLocation()}}};
    if (const observer::Message fault = fileFault(stored.fault); !fault.empty())
        return {std::nullopt, fault};
    if (!stored.text)
        return {};
    const std::string text = stored.text->toStdString();
    auto reading = read(text);
    if (!reading.value)
        return {std::nullopt,
                {forms.noValue, {SettingsLocation(), observer::Quoted(text)}, {reading.error}}};
    return {reading.value, {}};
}

template <typename Value, typename Text>
bool store(const QString& key, const std::optional<Value>& value, Text textOf)
{
    std::optional<QString> text;
    if (value)
        text = QString::fromStdString(textOf(*value));
    return settings::StoredSetting(key).write(text);
}

}  // namespace

StoredGrs ReadStoredGrs()
{
    return readStored<StoredGrs>(
        GrsKey, GrsForms, [](const std::string& text) { return observer::ReadMeasuredGrs(text); });
}

bool StoreGrs(const std::optional<observer::MeasuredGrs>& grs)
{
    return store(GrsKey, grs, observer::MeasuredGrsText);
}

StoredSite ReadStoredSite()
{
    return readStored<StoredSite>(SiteKey, SiteForms, observer::ReadSite);
}

bool StoreSite(const std::optional<observer::Site>& site)
{
    return store(SiteKey, site, observer::SiteText);
}

observer::Message WhyNotStored()
{
    const QString file = settings::StoredSetting(GrsKey).location();
    if (QFileInfo(file).isDir())
        return {IsAFolder, {SettingsLocation()}};
    // The nearest part of the path that is there tells what stood in the way.
    QFileInfo there(QFileInfo(file).absolutePath());
    while (!there.exists() && !there.isRoot())
        there = QFileInfo(there.absolutePath());
    const std::string path = QDir::toNativeSeparators(there.absoluteFilePath()).toStdString();
    if (!there.isDir())
        return {
            QT_TRANSLATE_NOOP("observer", "%1 is a file, where a folder of the settings has to be"),
            {path}};
    if (!there.isWritable())
        return {QT_TRANSLATE_NOOP("observer", "the folder %1 cannot be written"), {path}};
    if (const QFileInfo stored(file); stored.exists() && !stored.isWritable())
        return {QT_TRANSLATE_NOOP("observer", "the file cannot be written")};
    return {QT_TRANSLATE_NOOP("observer", "it did not read back as written (another program "
                                          "may have stored a value at the same time)")};
}

std::string SettingsLocation() { return settings::StoredSetting(GrsKey).location().toStdString(); }

}  // namespace settings
