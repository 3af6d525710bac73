#include "capture/FitsHeader.h"

#include "observer/Instant.h"

#include <algorithm>
#include <charconv>

namespace capture {

namespace {

constexpr std::size_t BlockSize = 2880;
constexpr std::size_t CardSize = 80;
constexpr std::size_t KeywordSize = 8;
// A header holds printable ASCII only.
constexpr char FirstHeaderByte = 0x20;
constexpr char LastHeaderByte = 0x7e;

std::string valueOf(std::string_view field)
{
    const std::string_view text = observer::Trimmed(field);
    if (text.empty() || text.front() != '\'') {
        const std::string_view bare = text.substr(0, text.find('/'));
        return std::string(observer::Trimmed(bare));
    }
    std::string value;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] == '\'') {
            if (i + 1 < text.size() && text[i + 1] == '\'') {
                value.push_back('\'');
                ++i;
                continue;
            }
            break;
        }
        value.push_back(text[i]);
    }
    // Trailing spaces in a string are not significant.
    return std::string(observer::Trimmed(value));
}

}  // namespace

FitsReading ReadFitsHeader(std::ifstream& file)
{
    FitsCards cards;
    std::string block(BlockSize, ' ');
    for (int blocks = 0; blocks < MaxHeaderBlocks; ++blocks) {
        file.read(block.data(), BlockSize);
        const std::size_t got = std::size_t(file.gcount());
        if (blocks == 0 && (got < 10 || block.compare(0, 10, "SIMPLE  = ") != 0))
            return {std::nullopt, Fault::NotFits, {}};
        for (std::size_t at = 0; at + CardSize <= got; at += CardSize) {
            const std::string_view card(block.data() + at, CardSize);
            const auto outside = std::find_if(card.begin(), card.end(), [](char c) {
                return c < FirstHeaderByte || c > LastHeaderByte;
            });
            if (outside != card.end()) {
                const std::size_t offset =
                    std::size_t(blocks) * BlockSize + at + std::size_t(outside - card.begin());
                return {std::nullopt, Fault::FitsByte, std::to_string(offset)};
            }
            const std::string keyword(observer::Trimmed(card.substr(0, KeywordSize)));
            if (keyword == "END")
                return {cards, Fault::NoTime, {}};
            if (card.substr(KeywordSize, 2) == "= ")
                cards.emplace(keyword, valueOf(card.substr(KeywordSize + 2)));
        }
        if (got < BlockSize)
            break;
    }
    return {std::nullopt, Fault::FitsNoEnd, {}};
}

std::optional<double> FitsReal(std::string_view text)
{
    // The sign, the digits and the point checked here; from_chars reads them as C would.
    std::string number(text.substr(!text.empty() && text.front() == '+' ? 1 : 0));
    std::size_t at = !number.empty() && number.front() == '-' ? 1 : 0;
    std::size_t digits = 0;
    for (; at < number.size() && number[at] >= '0' && number[at] <= '9'; ++at)
        ++digits;
    if (at < number.size() && number[at] == '.')
        for (++at; at < number.size() && number[at] >= '0' && number[at] <= '9'; ++at)
            ++digits;
    if (digits == 0)
        return std::nullopt;
    if (at < number.size()) {
        if (number[at] != 'E' && number[at] != 'e' && number[at] != 'D' && number[at] != 'd')
            return std::nullopt;
        number[at] = 'e';
        std::size_t exponentAt = ++at;
        if (exponentAt < number.size() && (number[exponentAt] == '+' || number[exponentAt] == '-'))
            ++exponentAt;
        if (exponentAt == number.size() ||
            !std::all_of(number.begin() + std::ptrdiff_t(exponentAt), number.end(),
                         [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
    }
    double value = 0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

bool IsFitsInteger(std::string_view text)
{
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace capture
