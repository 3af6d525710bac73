#pragma once
// Capture files written from their formats' descriptions, for the tests and the bench: SER
// videos after "SER format description, version 3" (a 178-byte little-endian header, the
// frames left as a hole the file system keeps sparse, the trailer of UTC stamps) and FITS
// images after the FITS Standard (80-character cards in 2880-byte blocks); and the hostile
// files a user may hand over, with what reading them must give.

#include "capture/CaptureTimes.h"

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <sys/stat.h>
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
                      bool end = true, std::string first = "SIMPLE  =                    T",
                      const std::string& behind = std::string(2880, '\0'))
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
    out << header << behind;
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

// The byte at offset replaced.
inline void Patch(const std::filesystem::path& path, std::streamoff offset, char byte)
{
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(offset);
    file.put(byte);
}

// A file as a user may hand it over, and what reading it must give.
struct Hostile {
    std::string name;  // the file's name; one from the root is used as it is
    std::function<void(const std::filesystem::path&)> make;  // none: the name is left missing
    std::optional<capture::Fault> fault;                     // none: the file is read
    // A fault's detail; for a file read, its CSV cells start_ut,end_ut,span_s,frames,warnings.
    std::string detail;
    // The command's line on standard error after the file's quoted path; none for a file read.
    std::string said;
};

inline std::vector<Hostile> HostileFiles()
{
    namespace fs = std::filesystem;
    using capture::Fault;
    const std::string obs = StringCard("DATE-OBS", "2026-12-25T16:20:00");
    const std::string start = "2026-12-25T16:20:00.000+00:00";
    const auto fits = [](std::vector<std::string> cards) {
        return [cards](const fs::path& path) { WriteFits(path, cards); };
    };
    // 2,147,483,647 frames of one pixel: 2 GB of frames and 16 GB of trailer claimed, a hole
    // on disk unless stamps are written.
    const auto claiming = [](int64_t size, std::vector<int64_t> stamps) {
        return [size, stamps](const fs::path& path) {
            Ser ser;
            ser.width = ser.height = 1;
            ser.frames = INT32_MAX;
            ser.utc = Ticks(2026, 12, 25, 16, 20);
            Write(path, ser);
            std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
            file.seekp(178 + std::streamoff(INT32_MAX));
            for (const int64_t stamp : stamps) {
                for (int i = 0; i < 8; ++i)
                    file.put(char(uint64_t(stamp) >> (8 * i) & 0xff));
            }
            file.close();
            fs::resize_file(path, uint64_t(size));
        };
    };
    const int64_t claimedSize = 178 + int64_t(INT32_MAX) * 9;
    const std::string notOpened = ", not a capture file: it is not opened";
    const std::string range = "has a header value outside what it can mean: ";
    const std::string years = "holds a time outside the years 1 to 8500";
    const std::string noDate = "has a name whose date or time does not exist: ";
    const std::string unread = "has a header value that cannot be read: ";
    const auto touch = [](const fs::path& path) { std::ofstream{path}; };
    return {
        // What is no regular file is refused before anything opens it.
        {"fifo.ser", [](const fs::path& p) { mkfifo(p.c_str(), 0600); }, Fault::NotRegular, "fifo",
         "is a named pipe" + notOpened},
        {"/dev/null", {}, Fault::NotRegular, "device", "is a device" + notOpened},
        {"2026-12-25-1620_5.ser", [](const fs::path& p) { fs::create_directory(p); }, Fault::Folder,
         "", "is a folder, not a capture file"},
        {"2026-12-25-1620_5", [](const fs::path& p) { fs::create_directory(p); }, Fault::Folder, "",
         "is a folder, not a capture file"},
        {"notes.txt", {}, Fault::Missing, "", "does not exist"},
        {"2026-12-25-1620_5.png", {}, Fault::Missing, "", "does not exist"},
        // A header's frame count costs nothing: its trailer of holes is left at the first.
        {"claims.ser", claiming(claimedSize, {}), Fault::OutOfYears, "", years},
        {"claims-stamped.ser",
         claiming(claimedSize, Stamps(Ticks(2026, 12, 25, 16, 20), TicksASecond, 3)),
         Fault::OutOfYears, "", years},
        {"claims-cut.ser", claiming(178 + int64_t(INT32_MAX) - 1, {}), Fault::SerTruncated, "",
         "is cut short: the frames its header counts do not fit in the file"},
        // A FITS header ends at END, at a byte no header holds, or after 256 blocks.
        {"no-end.fits",
         [obs](const fs::path& p) {
             WriteFits(p, {obs}, false, "SIMPLE  =                    T", "");
         },
         Fault::FitsNoEnd, "", "has a FITS header without its END card"},
        {"data.fits", [obs](const fs::path& p) { WriteFits(p, {obs}, false); }, Fault::FitsByte,
         "2880",
         "has a FITS header without its END card: the byte at offset 2880 cannot be in a header"},
        {"byte.fits", fits({StringCard("DATE-OBS", "2026-12-25T16:20:00\x80")}), Fault::FitsByte,
         "270",
         "has a FITS header without its END card: the byte at offset 270 cannot be in a header"},
        {"byte-after-end.fits",
         [obs](const fs::path& p) {
             WriteFits(p, {obs});
             Patch(p, 2879, '\x80');
         },
         std::nullopt, start + ",,,1,no_duration", ""},
        {"endless.fits",
         [obs](const fs::path& p) {
             WriteFits(p, std::vector<std::string>(36 * 256, StringCard("HISTORY", "again")),
                       false);
         },
         Fault::FitsNoEnd, "", "has a FITS header without its END card"},
        {"sparse.fits",
         [](const fs::path& p) {
             std::ofstream(p) << "SIMPLE  =                    T";
             fs::resize_file(p, uint64_t(1) << 32);
         },
         Fault::FitsByte, "30",
         "has a FITS header without its END card: the byte at offset 30 cannot be in a header"},
        // Every number range-checked before it is counted with, read without the locale.
        {"exptime-huge.fits", fits({obs, NumberCard("EXPTIME", "1e300")}), Fault::FitsRange,
         "EXPTIME = 1e300", range + "EXPTIME = 1e300"},
        {"exptime-wrap.fits", fits({obs, NumberCard("EXPTIME", "271072153602883584")}),
         Fault::FitsRange, "EXPTIME = 271072153602883584", range + "EXPTIME = 271072153602883584"},
        {"exptime-negative.fits", fits({obs, NumberCard("EXPTIME", "-1")}), Fault::FitsRange,
         "EXPTIME = -1", range + "EXPTIME = -1"},
        {"exptime-beyond.fits", fits({obs, NumberCard("EXPTIME", "1E400")}), Fault::FitsValue,
         "EXPTIME", unread + "EXPTIME"},
        {"exptime-comma.fits", fits({obs, NumberCard("EXPTIME", "56,25")}), Fault::FitsValue,
         "EXPTIME", unread + "EXPTIME"},
        {"exptime-years.fits", fits({obs, NumberCard("EXPTIME", "2.5E11")}), Fault::OutOfYears, "",
         years},
        {"exptime.fits", fits({obs, NumberCard("EXPTIME", "56.25")}), std::nullopt,
         start + ",2026-12-25T16:20:56.250+00:00,56.250,1,", ""},
        {"exptime-d.fits", fits({obs, NumberCard("EXPTIME", "5.625D+01")}), std::nullopt,
         start + ",2026-12-25T16:20:56.250+00:00,56.250,1,", ""},
        {"exposure-d.fits", fits({obs, NumberCard("EXPOSURE", "+5625d-2")}), std::nullopt,
         start + ",2026-12-25T16:20:56.250+00:00,56.250,1,", ""},
        {"naxis3-huge.fits", fits({obs, NumberCard("NAXIS3", "99999999999999999999")}),
         Fault::FitsRange, "NAXIS3 = 99999999999999999999",
         range + "NAXIS3 = 99999999999999999999"},
        {"naxis3-zero.fits", fits({obs, NumberCard("NAXIS3", "0")}), Fault::FitsRange, "NAXIS3 = 0",
         range + "NAXIS3 = 0"},
        {"naxis3-fraction.fits", fits({obs, NumberCard("NAXIS3", "2.5")}), Fault::FitsValue,
         "NAXIS3", unread + "NAXIS3"},
        {"naxis3-most.fits", fits({obs, NumberCard("NAXIS3", "2147483647")}), std::nullopt,
         start + ",,,2147483647,no_duration", ""},
        {"timesys-lower.fits", fits({obs, StringCard("TIMESYS", "utc")}), std::nullopt,
         start + ",,,1,no_duration", ""},
        {"timesys-tai.fits", fits({obs, StringCard("TIMESYS", "tai")}), Fault::FitsTimeSystem,
         "tai", "gives its times in a time system other than UTC: tai"},
        // A leap second is the next minute's first; a 61st second is none.
        {"leap.fits",
         fits({StringCard("DATE-OBS", "2016-12-31T23:59:60.5"), NumberCard("EXPTIME", "1")}),
         std::nullopt, "2017-01-01T00:00:00.500+00:00,2017-01-01T00:00:01.500+00:00,1.000,1,", ""},
        {"leap-time-obs.fits",
         fits({StringCard("DATE-OBS", "2016-12-31"), StringCard("TIME-OBS", "23:59:60")}),
         std::nullopt, "2017-01-01T00:00:00.000+00:00,,,1,no_duration", ""},
        {"second-61.fits", fits({StringCard("DATE-OBS", "2016-12-31T23:59:61")}), Fault::FitsValue,
         "DATE-OBS", unread + "DATE-OBS"},
        {"now.fits", fits({StringCard("DATE-OBS", "now")}), Fault::FitsValue, "DATE-OBS",
         unread + "DATE-OBS"},
        {"date-years.fits", fits({StringCard("DATE-OBS", "9999-01-01T00:00:00")}), Fault::FitsValue,
         "DATE-OBS", unread + "DATE-OBS"},
        // Dates out of order are used as they are, and warned of.
        {"end-before.fits", fits({obs, StringCard("DATE-END", "2026-12-25T16:19:00")}),
         std::nullopt, start + ",2026-12-25T16:19:00.000+00:00,-60.000,1,order", ""},
        {"avg-before.fits",
         fits({obs, StringCard("DATE-END", "2026-12-25T16:21:00"),
               StringCard("DATE-AVG", "2026-12-25T16:19:59.9")}),
         std::nullopt, start + ",2026-12-25T16:21:00.000+00:00,60.000,1,order", ""},
        {"avg-after.fits",
         fits({obs, StringCard("DATE-END", "2026-12-25T16:21:00"),
               StringCard("DATE-AVG", "2026-12-25T16:21:00.1")}),
         std::nullopt, start + ",2026-12-25T16:21:00.000+00:00,60.000,1,order", ""},
        {"avg-at-end.fits",
         fits({obs, StringCard("DATE-END", "2026-12-25T16:21:00"),
               StringCard("DATE-AVG", "2026-12-25T16:21:00")}),
         std::nullopt, start + ",2026-12-25T16:21:00.000+00:00,60.000,1,", ""},
        // A name in the convention's shape says what is wrong with its date.
        {"2026-02-30-1620_5.png", touch, Fault::NameDate, "2026-02-30-1620",
         noDate + "2026-02-30-1620"},
        {"2026-12-25-2400_0.png", touch, Fault::NameDate, "2026-12-25-2400",
         noDate + "2026-12-25-2400"},
        {"2026-02-30-1620_5.ser", [](const fs::path& p) { Write(p, Ser{}); }, Fault::NameDate,
         "2026-02-30-1620", noDate + "2026-02-30-1620"},
        {"9999-12-25-1620_5.png", touch, Fault::OutOfYears, "", years},
        {"0000-06-01-1200_0.png", touch, Fault::OutOfYears, "", years},
        {"2028-02-29-1620_5.png", touch, std::nullopt, ",,,,", ""},
    };
}

}  // namespace capturefiles
