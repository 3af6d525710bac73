#include "observer/Site.h"

#include "numeric/DecimalText.h"
#include "observer/Instant.h"

#include <cmath>

namespace observer {

namespace {

constexpr double MaxLatitude = 90;
constexpr double MaxLongitude = 180;

SiteReading refused(Message error) { return {std::nullopt, std::move(error)}; }

}  // namespace

Site SiteOf(const City& city) { return {city.place, city.name}; }

Site DefaultSite() { return SiteOf(Tokyo); }

SiteReading ReadSite(std::string_view whole)
{
    const Message unreadable{MessageForm("unreadable site %1 (write LAT,LON[,NAME] in degrees, "
                                         "north and east positive, like 34.69,135.50,大阪)"),
                             {Quoted(whole)}};
    const std::size_t first = whole.find(',');
    if (first == std::string_view::npos)
        return refused(unreadable);
    const std::size_t second = whole.find(',', first + 1);
    const std::string_view latitudeText = whole.substr(0, first);
    const std::string_view longitudeText = whole.substr(
        first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1);
    const std::string_view name =
        second == std::string_view::npos ? std::string_view{} : Trimmed(whole.substr(second + 1));

    const std::optional<double> latitude = numeric::readNumber(latitudeText);
    const std::optional<double> longitude = numeric::readNumber(longitudeText);
    if (!latitude || !longitude)
        return refused(unreadable);
    if (std::fabs(*latitude) > MaxLatitude)
        return refused({MessageForm("a latitude of %1 degrees lies outside -90..90"),
                        {numeric::numberText(*latitude)}});
    if (std::fabs(*longitude) > MaxLongitude)
        return refused({MessageForm("a longitude of %1 degrees lies outside -180..180"),
                        {numeric::numberText(*longitude)}});
    for (const char c : name) {
        // A line break or tab in the name would break the rows it heads.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return refused(
                {MessageForm("the site's name %1 holds a control character"), {Quoted(name)}});
    }
    // -0 reads as 0: the site's text never shows "-0".
    return {Site{{*latitude + 0.0, *longitude + 0.0}, std::string(name)}, {}};
}

std::string SiteText(const Site& site)
{
    std::string result =
        numeric::numberText(site.place.latitude) + ',' + numeric::numberText(site.place.longitude);
    if (!site.name.empty())
        result += ',' + site.name;
    return result;
}

std::string SiteDescription(const Site& site)
{
    const double lat = site.place.latitude;
    const double lon = site.place.longitude;
    const std::string where = numeric::numberText(std::fabs(lat)) + (lat < 0 ? " S, " : " N, ") +
                              numeric::numberText(std::fabs(lon)) + (lon < 0 ? " W" : " E");
    return site.name.empty() ? where : site.name + ", " + where;
}

}  // namespace observer
