#pragma once
// The observer's settings as the program keeps them between runs: the measured GRS
// longitude and the site, one stored key each, in the text --grs and --site read. A stored
// text that is no such value is ignored, never trusted, and the reading says why.

#include "observer/MeasuredGrs.h"
#include "observer/Site.h"

#include <optional>
#include <string>

namespace settings {

struct StoredGrs {
    std::optional<observer::MeasuredGrs> value;  // nothing when none is stored or it is ignored
    std::string ignored;  // why a stored value is ignored; empty when none is
};

StoredGrs ReadStoredGrs();

// Stores the value, or forgets it given nothing; true once it reads back the same.
bool StoreGrs(const std::optional<observer::MeasuredGrs>& grs);

struct StoredSite {
    std::optional<observer::Site> value;  // nothing when none is stored or it is ignored
    std::string ignored;                  // why a stored value is ignored; empty when none is
};

StoredSite ReadStoredSite();

// Stores the site, or forgets it given nothing (the default site is used then); true once
// it reads back the same.
bool StoreSite(const std::optional<observer::Site>& site);

// Why a value could not be stored there, as a failed StoreGrs or StoreSite leaves the
// place: a folder on its way that is a file or cannot be written, or a value that read
// back otherwise.
std::string WhyNotStored();

// The file (or on Windows the registry path) that holds them.
std::string SettingsLocation();

}  // namespace settings
