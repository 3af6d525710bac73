#pragma once
// Where the observer stands, as --site, `tavorin site set` and the stored setting take it:
// latitude and longitude in degrees with an optional name, read from text and written back.

#include "observer/Message.h"
#include "phenomena/Horizon.h"

#include <optional>
#include <string>
#include <string_view>

namespace observer {

struct Site {
    phenomena::Site place;  // latitude in [-90, 90], longitude in [-180, 180]
    std::string name;       // may be empty
    bool operator==(const Site& other) const
    {
        return place.latitude == other.place.latitude && place.longitude == other.place.longitude &&
               name == other.name;
    }
};

// The site while none is stored: Tokyo (Tokyo Metropolitan Government, 35.6895 N 139.6917 E).
Site DefaultSite();

// What reading a site gave: the value, or a message naming what is wrong.
struct SiteReading {
    std::optional<Site> value;
    Message error;  // empty when the text is a site
};

// LAT,LON[,NAME]: "34.69,135.50,大阪". Numbers are read as the window reads its fields; the
// name is the rest of the text, trimmed, without control characters.
SiteReading ReadSite(std::string_view text);

// The text ReadSite reads back as the same site: "34.69,135.5,大阪", "-33.86,151.21".
std::string SiteText(const Site& site);

// The site as a reader is told it: "大阪, 34.69 N, 135.5 E", "33.86 S, 151.21 E".
std::string SiteDescription(const Site& site);

}  // namespace observer
