// SER videos and FITS images through the capture library's one entry point, as the command
// and a drop on the window read them: the bytes become a file whose name carries a time of
// its own, so the name's check against the file's time is reached as well.

#include "capture/CaptureTimes.h"
#include "numeric/Calendar.h"
#include "tests/fuzz/files/Inputs.h"
#include "tests/support/CaptureFiles.h"

namespace fuzzfiles {

namespace {

// The seconds of the first and the last instant of the years a capture may lie in.
const int64_t FirstSecond = observer::InstantOf({numeric::FirstYear, 1, 1, 0, 0, 0, 0}).seconds;
const int64_t LastSecond = observer::InstantOf({numeric::LastYear, 12, 31, 23, 59, 59, 0}).seconds;

void checkInstant(const observer::Instant& instant, const char* what)
{
    if (instant.seconds < FirstSecond || instant.seconds > LastSecond)
        Broken(std::string("a capture's ") + what + " lies outside the years " +
               std::to_string(numeric::FirstYear) + ".." + std::to_string(numeric::LastYear) +
               ": " + std::to_string(instant.seconds) + " s");
    if (!(instant.fraction >= 0 && instant.fraction < 1))
        Broken(std::string("a capture's ") + what + " has a fraction of a second outside [0, 1)");
}

void readAs(Input bytes, const char* name)
{
    const std::filesystem::path path = PrivateFolder() / name;
    WriteWhole(path, TextOf(bytes));
    const capture::CaptureReading reading = capture::ReadCapture(path.string());
    if (!reading.times)
        return;
    const capture::CaptureTimes& times = *reading.times;
    checkInstant(times.mid, "mid-time");
    if (times.start)
        checkInstant(*times.start, "start");
    if (times.end)
        checkInstant(*times.end, "end");
    if (times.frames && *times.frames <= 0)
        Broken("a capture of " + std::to_string(*times.frames) + " frames");
    for (const capture::Warning warning : times.warnings) {
        if (*capture::WarningCode(warning) == '\0')
            Broken("a warning without a code");
    }
}

}  // namespace

void SerInput(Input bytes) { readAs(bytes, "2026-12-25-1620_5.ser"); }

void SerSeeds(const std::filesystem::path& folder)
{
    using namespace capturefiles;
    std::filesystem::create_directories(folder);
    const int64_t utc = Ticks(2026, 12, 25, 16, 20);
    Ser stamped;
    stamped.utc = utc;
    stamped.local = utc + 9 * 3600 * TicksASecond;
    stamped.stamps = Stamps(utc, TicksASecond, stamped.frames);
    Write(folder / "stamped.ser", stamped);

    Ser headerOnly;
    headerOnly.utc = utc;
    Write(folder / "header-only.ser", headerOnly);

    Ser unordered = stamped;
    unordered.stamps = {utc, utc - TicksASecond, utc + TicksASecond};
    unordered.local = utc + 7 * TicksASecond;  // no whole quarter-hours from UTC
    Write(folder / "unordered.ser", unordered);

    Ser colour = stamped;
    colour.colour = 101;  // BGR
    colour.depth = 16;
    colour.bytesPerPixel = 6;
    Write(folder / "colour-16-bit.ser", colour);

    Ser extra = headerOnly;
    extra.extraBytes = 5;
    Write(folder / "extra-bytes.ser", extra);

    Ser cut = stamped;
    cut.cutTo = 190;
    Write(folder / "truncated.ser", cut);

    Ser notSer = stamped;
    notSer.magic = "LUCAM-RECORDEX";
    Write(folder / "not-ser.ser", notSer);

    Ser zeroWidth = stamped;
    zeroWidth.width = 0;
    Write(folder / "zero-width.ser", zeroWidth);

    WriteWhole(folder / "too-short.ser", "LUCAM-RECORDER");
}

void FitsInput(Input bytes) { readAs(bytes, "2026-12-25-1620_5.fits"); }

void FitsSeeds(const std::filesystem::path& folder)
{
    using namespace capturefiles;
    std::filesystem::create_directories(folder);
    WriteFits(folder / "start-and-end.fits",
              {StringCard("DATE-OBS", "2026-12-25T16:20:00"),
               StringCard("DATE-END", "2026-12-25T16:21:00.5"), StringCard("TIMESYS", "UTC")});
    WriteFits(folder / "average.fits",
              {StringCard("DATE-AVG", "2026-12-25T16:20:29.375"), NumberCard("NAXIS3", "24")});
    WriteFits(folder / "exposure.fits",
              {StringCard("DATE-OBS", "2026-12-25"), StringCard("TIME-OBS", "16:20:00"),
               NumberCard("EXPTIME", "56.25")});
    WriteFits(folder / "start-only.fits",
              {StringCard("DATE-OBS", "2026-12-25T16:20:00"), NumberCard("EXPOSURE", "x")});
    WriteFits(folder / "terrestrial-time.fits",
              {StringCard("DATE-OBS", "2026-12-25T16:20:00"), StringCard("TIMESYS", "TT")});
    WriteFits(folder / "no-end.fits", {StringCard("DATE-OBS", "2026-12-25T16:20:00")}, false);
    WriteFits(folder / "not-fits.fits", {}, true, "SIMPLE  =                    F");
    std::vector<std::string> many;
    for (int i = 0; i < 40; ++i)
        many.push_back(StringCard("HISTORY" + std::to_string(i % 10), "it's a ''quote''"));
    many.push_back(StringCard("DATE-OBS", "2026-12-25T16:20:00"));
    WriteFits(folder / "two-blocks.fits", many);
}

}  // namespace fuzzfiles
