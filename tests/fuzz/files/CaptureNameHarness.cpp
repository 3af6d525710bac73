// The imagers' naming of a capture, read from any text: a time read from a name lies on a
// tenth of a minute within the years computed, and the name written for it reads back as it.

#include "capture/CaptureName.h"
#include "numeric/Calendar.h"
#include "tests/fuzz/files/Inputs.h"

namespace fuzzfiles {

void CaptureNameInput(Input bytes)
{
    const std::optional<observer::Instant> time = capture::NameTime(TextOf(bytes)).instant;
    if (!time)
        return;
    if (time->fraction != 0 || time->seconds % 6 != 0)
        Broken("a name's time off the tenths of a minute: " + observer::JstText(*time));
    const int32_t year = observer::JstOf(*time).year;
    if (year < numeric::FirstYear || year > numeric::LastYear)
        Broken("a name's time in the year " + std::to_string(year));
    const std::string name = capture::NameOf(*time);
    const std::optional<observer::Instant> back = capture::NameTime(name).instant;
    if (!back || back->seconds != time->seconds)
        Broken("the name " + name + " does not read back as " + observer::JstText(*time));
}

void CaptureNameSeeds(const std::filesystem::path& folder)
{
    WriteTextSeeds(folder, {"2026-12-25-1620_5.ser", "2026-12-25-1620.fits", "2026-12-31-2359_9",
                            "0001-01-01-0000_0", "8500-12-31-2359_9", "2026-02-29-1200_0",
                            "2026-12-25-2460_0", "jupiter.ser"});
}

}  // namespace fuzzfiles
