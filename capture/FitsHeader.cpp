#include "capture/FitsHeader.h"

#include "observer/Instant.h"

#include <string_view>

namespace capture {

namespace {

constexpr std::size_t BlockSize = 2880;
constexpr std::size_t CardSize = 80;
constexpr std::size_t KeywordSize = 8;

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
    for (bool first = true;; first = false) {
        file.read(block.data(), BlockSize);
        const std::size_t got = std::size_t(file.gcount());
        if (first && (got < 10 || block.compare(0, 10, "SIMPLE  = ") != 0))
            return {std::nullopt, Fault::NotFits};
        for (std::size_t at = 0; at + CardSize <= got; at += CardSize) {
            const std::string_view card(block.data() + at, CardSize);
            const std::string keyword(observer::Trimmed(card.substr(0, KeywordSize)));
            if (keyword == "END")
                return {cards, Fault::NoTime};
            if (card.substr(KeywordSize, 2) == "= ")
                cards.emplace(keyword, valueOf(card.substr(KeywordSize + 2)));
        }
        if (got < BlockSize)
            return {std::nullopt, Fault::FitsNoEnd};
    }
}

}  // namespace capture
