#include "log/Measurement.h"

#include "numeric/DecimalText.h"

#include <algorithm>

namespace measurements {

namespace {

constexpr std::size_t LongestFeature = 64;
constexpr std::size_t Sha256Digits = 64;

bool holdsControlCodes(std::string_view text)
{
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

bool isLowerHex(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace

bool IsGrs(std::string_view feature)
{
    return feature.size() == 3 && std::equal(feature.begin(), feature.end(), "GRS",
                                             [](char a, char b) { return (a & ~0x20) == b; });
}

std::optional<std::string> FeatureName(std::string_view text)
{
    const std::string_view name = observer::Trimmed(text);
    if (name.empty() || name.size() > LongestFeature || holdsControlCodes(name))
        return std::nullopt;
    return IsGrs(name) ? std::string("GRS") : std::string(name);
}

std::string SourceText(const Source& source)
{
    if (source.kind == Source::Kind::Typed)
        return "typed";
    return "image " + source.imageSha256 + ' ' + source.imageName;
}

std::optional<Source> ReadSource(std::string_view text)
{
    if (text == "typed")
        return Source{};
    constexpr std::string_view Image = "image ";
    if (text.substr(0, Image.size()) != Image || text.size() < Image.size() + Sha256Digits + 2)
        return std::nullopt;
    const std::string_view hash = text.substr(Image.size(), Sha256Digits);
    const std::string_view name = text.substr(Image.size() + Sha256Digits + 1);
    if (!isLowerHex(hash) || text[Image.size() + Sha256Digits] != ' ' || holdsControlCodes(name))
        return std::nullopt;
    return Source{Source::Kind::Image, std::string(name), std::string(hash)};
}

observer::Message FaultOf(const Measurement& m)
{
    using observer::MessageForm;
    const std::optional<std::string> feature = FeatureName(m.feature);
    if (!feature || *feature != m.feature)
        return {MessageForm("%1 is no feature's name (at most 64 bytes, no control codes)"),
                {observer::Quoted(m.feature)}};
    if (m.system < 1 || m.system > 3)
        return {MessageForm("system %1 is none of 1, 2 and 3"), {std::to_string(m.system)}};
    if (!(m.longitude >= 0 && m.longitude <= 360))
        return {MessageForm("a longitude of %1 degrees lies outside 0..360"),
                {numeric::numberText(m.longitude)}};
    if (m.latPg && !(*m.latPg >= -90 && *m.latPg <= 90))
        return {MessageForm("a latitude of %1 degrees lies outside -90..90"),
                {numeric::numberText(*m.latPg)}};
    if (holdsControlCodes(m.note))
        return {MessageForm("the note holds a line break or another control code"), {}};
    return {};
}

}  // namespace measurements
