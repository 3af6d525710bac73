// The observer's values read from text, as --grs, --site, the commands' times and the stored
// settings give them: whatever is read lies in its documented range, and the text written
// for it reads back as the very same value.

#include "numeric/Calendar.h"
#include "observer/Instant.h"
#include "observer/MeasuredGrs.h"
#include "observer/Site.h"
#include "tests/fuzz/files/Inputs.h"

#include <cmath>

namespace fuzzfiles {

namespace {

// The three parts of the dialog's fields, apart, when the text holds this separator.
constexpr char FieldSeparator = '\x1f';

// A fixed present, so that `now` and `today` read the same in every run.
int64_t fixedClock() { return 1'798'000'000; }

bool sameInstant(const observer::Instant& a, const observer::Instant& b)
{
    return a.seconds == b.seconds && a.fraction == b.fraction;
}

void checkInstant(const observer::Instant& instant, std::string_view text)
{
    const int32_t year = observer::JstOf(instant).year;
    if (year < numeric::FirstYear || year > numeric::LastYear ||
        !(instant.fraction >= 0 && instant.fraction < 1))
        Broken("the time read from '" + std::string(text) + "' is " + observer::JstText(instant));
}

void checkGrs(const observer::MeasuredGrsReading& reading, std::string_view text)
{
    if (!reading.value) {
        if (reading.error.empty() || reading.fault == observer::MeasuredGrsReading::Fault::None)
            Broken("a GRS longitude refused without a reason: '" + std::string(text) + "'");
        return;
    }
    const observer::MeasuredGrs& grs = *reading.value;
    if (!(grs.longitude >= 0 && grs.longitude <= 360) ||
        !(std::fabs(grs.driftPerMonth) <= observer::MaxDriftPerMonth))
        Broken("a GRS longitude out of range from '" + std::string(text) + "'");
    checkInstant(grs.at, text);
    const std::string written = observer::MeasuredGrsText(grs);
    const observer::MeasuredGrsReading back = observer::ReadMeasuredGrs(written);
    if (!back.value || back.value->longitude != grs.longitude ||
        back.value->driftPerMonth != grs.driftPerMonth || !sameInstant(back.value->at, grs.at))
        Broken("the GRS longitude read from '" + std::string(text) + "', written " + written +
               ", does not read back as itself");
    const double now = observer::GrsAt(grs, observer::Now());
    if (!(now >= 0 && now < 360))
        Broken("the GRS longitude carried to now is " + std::to_string(now));
}

}  // namespace

void MeasuredGrsInput(Input bytes)
{
    observer::SetClock(fixedClock);
    const std::string_view text = TextOf(bytes);
    const std::size_t first = text.find(FieldSeparator);
    if (first == std::string_view::npos)
        return checkGrs(observer::ReadMeasuredGrs(text), text);
    const std::string_view rest = text.substr(first + 1);
    const std::size_t second = rest.find(FieldSeparator);
    checkGrs(observer::ReadMeasuredGrs(text.substr(0, first), rest.substr(0, second),
                                       second == std::string_view::npos ? std::string_view{}
                                                                        : rest.substr(second + 1)),
             text);
}

void MeasuredGrsSeeds(const std::filesystem::path& folder)
{
    WriteTextSeeds(folder, {"45.5@2026-12-01T21:00,1.5", "45.5@2026-12-01T21:00:00+09:00,-1.5",
                            "360@2026-12-01", "0@now,0", "12.25@2026-12-01 12:30:15.125Z,",
                            "400@2026-12-01", "45@2026-13-01", "45@2026-12-01,361", "x@y",
                            "45.5\x1f"
                            "2026-12-01 21:00\x1f"
                            "1.5",
                            "45.5\x1ftoday\x1f"});
}

void SiteInput(Input bytes)
{
    const std::string_view text = TextOf(bytes);
    const observer::SiteReading reading = observer::ReadSite(text);
    if (!reading.value) {
        if (reading.error.empty())
            Broken("a site refused without a reason: '" + std::string(text) + "'");
        return;
    }
    const observer::Site& site = *reading.value;
    if (!(std::fabs(site.place.latitude) <= 90) || !(std::fabs(site.place.longitude) <= 180))
        Broken("a site out of range from '" + std::string(text) + "'");
    for (const char c : site.name) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            Broken("a site's name with a control character from '" + std::string(text) + "'");
    }
    const std::string written = observer::SiteText(site);
    const observer::SiteReading back = observer::ReadSite(written);
    if (!back.value || !(*back.value == site))
        Broken("the site read from '" + std::string(text) + "', written " + written +
               ", does not read back as itself");
    if (observer::SiteDescription(site).empty())
        Broken("a site described as nothing");
}

void SiteSeeds(const std::filesystem::path& folder)
{
    WriteTextSeeds(folder,
                   {"34.69,135.50,大阪", "-33.87,151.21,Sydney", "35.6895,139.6917", "90,-180,",
                    "0,0, a, b ", "91,0", "0,181", "1,2,tab\there", "1;2", "３５．５,１３９"});
}

void InstantInput(Input bytes)
{
    observer::SetClock(fixedClock);
    const std::string_view text = TextOf(bytes);
    const observer::TimeReading reading = observer::ReadTime(text);
    if (reading.error.empty()) {
        checkInstant(reading.instant, text);
        const std::string written = observer::JstText(reading.instant);
        for (const std::string& again : {written, written + "+09:00", written + "+0900"}) {
            const observer::TimeReading back = observer::ReadTime(again);
            if (!back.error.empty() || !sameInstant(back.instant, reading.instant))
                Broken("the time read from '" + std::string(text) + "', written " + again +
                       ", does not read back as itself");
        }
    }
    // The step's arithmetic on up to twelve digits, under the sanitizers.
    (void)observer::ReadStepSeconds(text);
}

void InstantSeeds(const std::filesystem::path& folder)
{
    WriteTextSeeds(folder,
                   {"2026-12-22T21:30", "2026-12-22 21:30:15.5", "2026-12-22T12:30Z",
                    "2026-12-22T21:30:15+09:00", "2026-12-22T21:30-0330", "2026-12-22",
                    "0001-01-01T09:00", "8500-12-31T23:59:59.999", "NOW", "today", "2026-02-29",
                    "2026-12-22T24:00", "123456789-01-01", "30s", "-10m", "1h", "+999999999999d"});
}

}  // namespace fuzzfiles
