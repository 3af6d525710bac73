#include "tests/fuzz/files/Harnesses.h"

namespace fuzzfiles {

std::span<const Harness> AllHarnesses()
{
    static const Harness harnesses[] = {
        {"ser", SerInput, SerSeeds},
        {"fits", FitsInput, FitsSeeds},
        {"capture_name", CaptureNameInput, CaptureNameSeeds},
        {"stored_settings", StoredSettingsInput, StoredSettingsSeeds},
        {"measured_grs", MeasuredGrsInput, MeasuredGrsSeeds},
        {"site", SiteInput, SiteSeeds},
        {"instant", InstantInput, InstantSeeds},
        {"decimal_text", DecimalTextInput, DecimalTextSeeds},
        {"field_number", FieldNumberInput, FieldNumberSeeds},
    };
    return harnesses;
}

}  // namespace fuzzfiles
