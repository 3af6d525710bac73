#pragma once
// Capture files written from their formats' descriptions, for the tests and the bench: SER
// videos after "SER format description, version 3" (a 178-byte little-endian header, the
// frames left as a hole the file system keeps sparse, the trailer of UTC stamps) and FITS
// images after the FITS Standard (80-character cards in 2880-byte blocks).

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace capturefiles {

// The 100 ns ticks since 0001-01-01 of a UTC date and time, as SER stamps count them:
// 62,135,596,800 s separate 0001-01-01 from 1970-01-01.
inline int64_t Ticks(int year, unsigned month, unsigned day, int hour, int minute,
                     double seconds = 0)
{
    using namespace std::chrono;
    const sys_days date{std::chrono::year{year} / std::chrono::month{month} /
                        std::chrono::day{day}};
    const int64_t whole = date.time_since_epoch().count() * int64_t(86400) + hour * 3600 +
                          minute * 60 + int64_t(62'135'596'800);
    return whole * 10'000'000 + int64_t(seconds * 1e7 + 0.5);
}

constexpr int64_t TicksASecond = 10'000'000;

struct Ser {
    std::string magic = "LUCAM-RECORDER";
    int32_t colour = 0;  // mono
    int32_t width = 4;
    int32_t height = 2;
    int32_t depth = 8;
    int32_t frames = 3;
    int64_t local = 0;            // DateTime; 0 is not given
    int64_t utc = 0;              // DateTime_UTC
    std::vector<int64_t> stamps;  // the trailer; none when empty
    int64_t bytesPerPixel = 1;    // what the frames take, written as a hole
    int64_t extraBytes = 0;       // behind everything
    int64_t cutTo = -1;           // the file's size when it is to be cut short
};

inline void putLittleEndian(std::string& bytes, std::size_t at, uint64_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[at + std::size_t(i)] = char(value >> (8 * i) & 0xff);
}

inline void Write(const std::filesystem::path& path, const Ser& ser)
{
    std::string header(178, '\0');
    header.replace(0, std::min<std::size_t>(ser.magic.size(), 14), ser.magic, 0, 14);
    const int32_t fields[] = {0, ser.colour, 1, ser.width, ser.height, ser.depth, ser.frames};
    for (std::size_t i = 0; i < std::size(fields); ++i)
        putLittleEndian(header, 14 + 4 * i, uint32_t(fields[i]), 4);
    header.replace(42, 7, "someone");
    putLittleEndian(header, 162, uint64_t(ser.local), 8);
    putLittleEndian(header, 170, uint64_t(ser.utc), 8);
    std::string trailer(ser.stamps.size() * 8, '\0');
    for (std::size_t i = 0; i < ser.stamps.size(); ++i)
        putLittleEndian(trailer, 8 * i, uint64_t(ser.stamps[i]), 8);

    const int64_t frameBytes = int64_t(ser.width) * ser.height * ser.bytesPerPixel * ser.frames;
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(header.data(), std::streamsize(header.size()));
    }
    std::filesystem::resize_file(path, 178 + uint64_t(frameBytes));
    {
        std::ofstream out(path, std::ios::binary | std::ios::app);
        out.write(trailer.data(), std::streamsize(trailer.size()));
        out << std::string(std::size_t(ser.extraBytes), '\x7f');
    }
    if (ser.cutTo >= 0)
        std::filesystem::resize_file(path, uint64_t(ser.cutTo));
}

// Stamps from first, one every step ticks.
inline std::vector<int64_t> Stamps(int64_t first, int64_t step, int count)
{
    std::vector<int64_t> stamps;
    for (int i = 0; i < count; ++i)
        stamps.push_back(first + step * i);
    return stamps;
}

// A FITS file of the cards given ("DATE-OBS= '2026-12-25T16:20:00'"), with SIMPLE, BITPIX
// and NAXIS before them and END after unless end is false, and a block of data behind.
inline void WriteFits(const std::filesystem::path& path, const std::vector<std::string>& cards,
                      bool end = true, std::string first = "SIMPLE  =                    T")
{
    std::vector<std::string> all = {first, "BITPIX  =                   16",
                                    "NAXIS   =                    0"};
    all.insert(all.end(), cards.begin(), cards.end());
    if (end)
        all.push_back("END");
    std::string header;
    for (std::string card : all) {
        card.resize(80, ' ');
        header += card;
    }
    header.resize((header.size() + 2879) / 2880 * 2880, ' ');
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << header << std::string(2880, '\0');
}

// A card "KEYWORD = 'text'" as FITS writes a string.
inline std::string StringCard(const std::string& keyword, const std::string& text)
{
    std::string card = keyword;
    card.resize(8, ' ');
    return card + "= '" + text + "'";
}

inline std::string NumberCard(const std::string& keyword, const std::string& number)
{
    std::string card = keyword;
    card.resize(8, ' ');
    std::string value = number;
    value.insert(0, value.size() < 20 ? 20 - value.size() : 0, ' ');
    return card + "= " + value + " / a comment";
}

}  // namespace capturefiles
