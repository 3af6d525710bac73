#pragma once
// Where the observer stands, as --site, `tavorin site set` and the stored setting take it:
// latitude and longitude in degrees with an optional name, read from text and written back.

#include "observer/Message.h"
#include "phenomena/Horizon.h"

#include <array>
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

// A city an observer picks by name.
struct City {
    const char* name;  // UTF-8
    phenomena::Site place;
};

// Tokyo Metropolitan Government, the site while none is stored.
constexpr City Tokyo{"東京", {35.6895, 139.6917}};

// The prefectural government offices, north to south, as the Geospatial Information Authority
// of Japan gives their latitude and longitude (JGD2011), to four decimals as Tokyo is.
constexpr std::array<City, 7> Cities{{
    {"札幌", {43.0642, 141.3469}},
    {"仙台", {38.2689, 140.8719}},
    Tokyo,
    {"名古屋", {35.1803, 136.9067}},
    {"大阪", {34.6864, 135.5200}},
    {"福岡", {33.6064, 130.4183}},
    {"那覇", {26.2125, 127.6811}},
}};

// The city as a site: its place under its name.
Site SiteOf(const City& city);

// The site while none is stored: Tokyo.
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
