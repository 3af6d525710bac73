#include "cli/StoredGrs.h"

#include "app/toolkit/StoredSetting.h"

namespace cli {

namespace {

toolkit::StoredSetting setting() { return toolkit::StoredSetting(QStringLiteral("MeasuredGrs")); }

}  // namespace

StoredGrs ReadStoredGrs()
{
    const toolkit::StoredSetting::Reading stored = setting().read();
    if (stored.unreadable)
        return {std::nullopt, StoredGrsLocation() + " cannot be read as settings"};
    if (!stored.text)
        return {};
    const std::string text = stored.text->toStdString();
    MeasuredGrsReading reading = ReadMeasuredGrs(text);
    if (!reading.value)
        return {std::nullopt, "the GRS longitude stored in " + StoredGrsLocation() + ", " +
                                  Quoted(text) + ", is no measurement: " + reading.error};
    return {reading.value, {}};
}

bool StoreGrs(const std::optional<MeasuredGrs>& grs)
{
    std::optional<QString> text;
    if (grs)
        text = QString::fromStdString(MeasuredGrsText(*grs));
    return setting().write(text);
}

std::string StoredGrsLocation() { return setting().location().toStdString(); }

}  // namespace cli
