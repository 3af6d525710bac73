// Capture times read from SER and FITS files written here after the formats' descriptions.

#include "capture/CaptureTimes.h"
#include "tests/support/CaptureFiles.h"

#include <charconv>
#include <clocale>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using capture::Fault;
using capture::Source;
using capture::Warning;
using capturefiles::Ticks;
using capturefiles::TicksASecond;
namespace fs = std::filesystem;

// 2026-12-25 16:20:00 UT, and 1 s to a frame's stamp: a 10-frame video lasts 9 s.
const int64_t Start = Ticks(2026, 12, 25, 16, 20);

observer::Instant utInstant(int year, unsigned month, unsigned day, int hour, int minute,
                            double seconds)
{
    const observer::TimeReading r = observer::ReadTime(
        std::to_string(year) + "-" + (month < 10 ? "0" : "") + std::to_string(month) + "-" +
        (day < 10 ? "0" : "") + std::to_string(day) + "T" + (hour < 10 ? "0" : "") +
        std::to_string(hour) + ":" + (minute < 10 ? "0" : "") + std::to_string(minute) + "Z");
    return capture::Later(r.instant, seconds);
}

class CaptureTimesTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() / ("capture-times-" + std::to_string(getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    capture::CaptureTimes times(const std::string& name, double maxSpan = 120)
    {
        const capture::CaptureReading r = capture::ReadCapture(path(name), maxSpan);
        EXPECT_TRUE(r.times) << name << ": fault " << int(r.fault) << " " << r.detail;
        return r.times.value_or(capture::CaptureTimes{});
    }

    fs::path folder_;
};

void expectAt(observer::Instant got, observer::Instant want, const std::string& what)
{
    EXPECT_NEAR(capture::SecondsBetween(want, got), 0, 1e-6) << what;
}

capturefiles::Ser videoWithStamps(int frames, int64_t step = TicksASecond)
{
    capturefiles::Ser ser;
    ser.frames = frames;
    ser.utc = Start;
    ser.local = Start + int64_t(9 * 3600) * TicksASecond;
    ser.stamps = capturefiles::Stamps(Start, step, frames);
    return ser;
}

TEST_F(CaptureTimesTest, SerFrameStampsGiveTheEarliestAndLatestAndTheirMiddle)
{
    capturefiles::Ser ser = videoWithStamps(10);
    // Out of order the earliest and latest still bound the capture.
    std::swap(ser.stamps[0], ser.stamps[9]);
    capturefiles::Write(path("jupiter.ser"), ser);
    const capture::CaptureTimes t = times("jupiter.ser");
    EXPECT_EQ(t.source, Source::Frames);
    EXPECT_EQ(t.frames, 10);
    expectAt(*t.start, utInstant(2026, 12, 25, 16, 20, 0), "start");
    expectAt(*t.end, utInstant(2026, 12, 25, 16, 20, 9), "end");
    expectAt(t.mid, utInstant(2026, 12, 25, 16, 20, 4.5), "mid");
    // The first frame's stamp is 9 s off the header's start, and the order is broken.
    EXPECT_EQ(t.warnings, (std::vector{Warning::Order, Warning::Header}));
}

// Bytes a pixel from the colour and the depth: a trailer is found only where the frames
// are sized right, else the size is the frames' and extra bytes.
TEST_F(CaptureTimesTest, FramesAreSizedByColourAndDepth)
{
    struct Case {
        int32_t colour;
        int32_t depth;
        int64_t bytesPerPixel;
    };
    for (const Case c : {Case{0, 8, 1}, Case{0, 12, 2}, Case{8, 1, 1}, Case{19, 16, 2},
                         Case{100, 8, 3}, Case{101, 9, 6}}) {
        capturefiles::Ser ser = videoWithStamps(5);
        ser.colour = c.colour;
        ser.depth = c.depth;
        ser.bytesPerPixel = c.bytesPerPixel;
        capturefiles::Write(path("v.ser"), ser);
        const capture::CaptureTimes t = times("v.ser");
        EXPECT_EQ(t.source, Source::Frames) << "colour " << c.colour << " depth " << c.depth;
        EXPECT_TRUE(t.warnings.empty()) << "colour " << c.colour << " depth " << c.depth;
    }
}

TEST_F(CaptureTimesTest, ASerWithoutStampsTakesItsNameElseItsHeader)
{
    capturefiles::Ser ser = videoWithStamps(3);
    ser.stamps.clear();
    capturefiles::Write(path("2026-12-25-1620_5-Jup.ser"), ser);
    capturefiles::Write(path("jup.ser"), ser);

    const capture::CaptureTimes named = times("2026-12-25-1620_5-Jup.ser");
    EXPECT_EQ(named.source, Source::Name);
    expectAt(named.mid, utInstant(2026, 12, 25, 16, 20, 30), "named mid");
    expectAt(*named.start, utInstant(2026, 12, 25, 16, 20, 0), "header start");
    EXPECT_FALSE(named.end);
    EXPECT_EQ(named.frames, 3);
    EXPECT_EQ(named.warnings, std::vector{Warning::NoFrameTimes});

    const capture::CaptureTimes header = times("jup.ser");
    EXPECT_EQ(header.source, Source::Header);
    expectAt(header.mid, utInstant(2026, 12, 25, 16, 20, 0), "header mid");
}

TEST_F(CaptureTimesTest, FitsTimesInTheirOrder)
{
    using capturefiles::NumberCard;
    using capturefiles::StringCard;
    struct Case {
        std::vector<std::string> cards;
        double midSeconds;  // after 16:20:00
        std::optional<double> endSeconds;
        int64_t frames;
        std::vector<Warning> warnings;
    };
    const std::string obs = StringCard("DATE-OBS", "2026-12-25T16:20:00");
    const Case cases[] = {
        {{obs, StringCard("DATE-END", "2026-12-25T16:21:00"),
          StringCard("DATE-AVG", "2026-12-25T16:20:40.25"), NumberCard("EXPTIME", "1")},
         40.25,
         60,
         1,
         {}},
        {{obs, StringCard("DATE-END", "2026-12-25T16:21:00"), NumberCard("EXPTIME", "1")},
         30,
         60,
         1,
         {}},
        {{obs, NumberCard("EXPTIME", "2.5E1"), NumberCard("NAXIS3", "200")}, 12.5, 25, 200, {}},
        {{obs, NumberCard("EXPOSURE", "0.5")}, 0.25, 0.5, 1, {}},
        {{StringCard("DATE-OBS", "2026-12-25"), StringCard("TIME-OBS", "16:20:00.5"),
          NumberCard("EXPTIME", "300")},
         150.5,
         300.5,
         1,
         {Warning::Span}},
        {{obs, StringCard("TIMESYS", "UTC")}, 0, std::nullopt, 1, {Warning::NoDuration}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        capturefiles::WriteFits(path("f.fits"), c.cards);
        const capture::CaptureTimes t = times("f.fits");
        const std::string row = "case " + std::to_string(i);
        EXPECT_EQ(t.source, Source::Fits) << row;
        expectAt(t.mid, utInstant(2026, 12, 25, 16, 20, c.midSeconds), row + " mid");
        ASSERT_EQ(bool(t.end), bool(c.endSeconds)) << row;
        if (c.endSeconds)
            expectAt(*t.end, utInstant(2026, 12, 25, 16, 20, *c.endSeconds), row + " end");
        EXPECT_EQ(t.frames, c.frames) << row;
        EXPECT_EQ(t.warnings, c.warnings) << row;
    }
}

TEST_F(CaptureTimesTest, AnyOtherFileIsItsName)
{
    std::ofstream(path("2026-12-25-2359_9-Jupiter_RGB.png")) << "pixels";
    const capture::CaptureTimes t = times("2026-12-25-2359_9-Jupiter_RGB.png");
    EXPECT_EQ(t.source, Source::Name);
    expectAt(t.mid, utInstant(2026, 12, 25, 23, 59, 54), "mid");
    EXPECT_FALSE(t.start);
    EXPECT_FALSE(t.frames);
}

TEST_F(CaptureTimesTest, EachWarning)
{
    struct Case {
        const char* name;
        capturefiles::Ser ser;
        std::vector<Warning> warnings;
        double maxSpan = 120;
    };
    capturefiles::Ser noUtc = videoWithStamps(3);
    noUtc.utc = 0;
    capturefiles::Ser halfHour = videoWithStamps(3);
    halfHour.local = Start + int64_t(5 * 3600 + 30 * 60) * TicksASecond;  // India, +05:30
    capturefiles::Ser oddZone = videoWithStamps(3);
    oddZone.local = Start + int64_t(9 * 3600 + 7) * TicksASecond;
    capturefiles::Ser repeated = videoWithStamps(3);
    repeated.stamps[2] = repeated.stamps[1];
    capturefiles::Ser lateHeader = videoWithStamps(3);
    lateHeader.utc = Start + 3 * TicksASecond;
    lateHeader.local = lateHeader.utc;
    capturefiles::Ser nearHeader = videoWithStamps(3);
    nearHeader.utc = Start + 2 * TicksASecond;
    nearHeader.local = nearHeader.utc;
    capturefiles::Ser extra = videoWithStamps(3);
    extra.extraBytes = 5;
    capturefiles::Ser noStamps = videoWithStamps(3);
    noStamps.stamps.clear();
    capturefiles::Ser long_ = videoWithStamps(3, 61 * TicksASecond);
    const Case cases[] = {
        {"a.ser", videoWithStamps(3), {}},
        {"b.ser", noUtc, {Warning::NoUtc}},
        {"c.ser", halfHour, {}},
        {"d.ser", oddZone, {Warning::Zone}},
        {"e.ser", repeated, {Warning::Order}},
        {"f.ser", lateHeader, {Warning::Header}},
        {"g.ser", nearHeader, {}},
        {"h.ser", extra, {Warning::NoFrameTimes, Warning::ExtraBytes}},
        {"i.ser", noStamps, {Warning::NoFrameTimes}},
        {"j.ser", long_, {Warning::Span}},
        {"k.ser", long_, {}, 122},
        // The stamps' middle is 16:20:01; the name says 16:20:12 and 16:20:06.
        {"2026-12-25-1620_2.ser", videoWithStamps(3), {Warning::Name}},
        {"2026-12-25-1620_1.ser", videoWithStamps(3), {}},
    };
    for (const Case& c : cases) {
        capturefiles::Write(path(c.name), c.ser);
        EXPECT_EQ(times(c.name, c.maxSpan).warnings, c.warnings) << c.name;
    }
}

TEST_F(CaptureTimesTest, DamagedFilesAreRefusedWithTheirReason)
{
    struct Case {
        const char* name;
        capturefiles::Ser ser;
        Fault fault;
    };
    const auto with = [](auto change) {
        capturefiles::Ser ser = videoWithStamps(3);
        change(ser);
        return ser;
    };
    const Case cases[] = {
        {"magic.ser", with([](auto& s) { s.magic = "LUCAM-RECORDEX"; }), Fault::NotSer},
        {"short.ser", with([](auto& s) { s.cutTo = 100; }), Fault::SerTooShort},
        // Cut inside the frames: the header's three frames no longer fit.
        {"cut.ser", with([](auto& s) { s.cutTo = 178 + 20; }), Fault::SerTruncated},
        {"zero.ser", with([](auto& s) { s.frames = 0; }), Fault::SerSize},
        {"negative.ser", with([](auto& s) { s.frames = -3; }), Fault::SerSize},
        {"width.ser", with([](auto& s) { s.width = 0; }), Fault::SerSize},
        {"height.ser", with([](auto& s) { s.height = -1; }), Fault::SerSize},
        {"depth.ser", with([](auto& s) { s.depth = 17; }), Fault::SerDepth},
        {"colour.ser", with([](auto& s) { s.colour = 5; }), Fault::SerColour},
        // 2^31-1 frames of 2^31-1 by 2^31-1 RGB 16-bit pixels: the product passes 2^64.
        {"overflow.ser", with([](auto& s) {
             s.width = s.height = s.frames = INT32_MAX;
             s.colour = 100;
             s.depth = 16;
             s.bytesPerPixel = 0;
         }),
         Fault::SerTruncated},
        {"nothing.ser", with([](auto& s) {
             s.stamps.clear();
             s.utc = 0;
         }),
         Fault::NoTime},
    };
    for (const Case& c : cases) {
        capturefiles::Write(path(c.name), c.ser);
        const capture::CaptureReading r = capture::ReadCapture(path(c.name));
        EXPECT_FALSE(r.times) << c.name;
        EXPECT_EQ(r.fault, c.fault) << c.name;
    }
}

TEST_F(CaptureTimesTest, DamagedFitsAreRefusedWithTheirReason)
{
    using capturefiles::StringCard;
    const std::string obs = StringCard("DATE-OBS", "2026-12-25T16:20:00");
    struct Case {
        std::vector<std::string> cards;
        bool end;
        std::string first;
        Fault fault;
        std::string detail;
    };
    const std::string simple = "SIMPLE  =                    T";
    const Case cases[] = {
        // The data's first zero byte ends a header without END.
        {{obs}, false, simple, Fault::FitsByte, "2880"},
        {{obs}, true, "SIMPLE  T", Fault::NotFits, ""},
        {{obs, StringCard("TIMESYS", "TT")}, true, simple, Fault::FitsTimeSystem, "TT"},
        {{StringCard("DATE-OBS", "25/12/26")}, true, simple, Fault::FitsValue, "DATE-OBS"},
        {{obs, capturefiles::NumberCard("EXPTIME", "long")},
         true,
         simple,
         Fault::FitsValue,
         "EXPTIME"},
        {{StringCard("OBJECT", "Jupiter")}, true, simple, Fault::NoTime, ""},
    };
    for (const Case& c : cases) {
        capturefiles::WriteFits(path("f.fits"), c.cards, c.end, c.first);
        const capture::CaptureReading r = capture::ReadCapture(path("f.fits"));
        EXPECT_FALSE(r.times) << c.cards.back();
        EXPECT_EQ(r.fault, c.fault) << c.cards.back();
        EXPECT_EQ(r.detail, c.detail) << c.cards.back();
    }
}

TEST_F(CaptureTimesTest, FilesWithoutATimeOrMissing)
{
    std::ofstream(path("notes.txt")) << "seeing 6/10";
    EXPECT_EQ(capture::ReadCapture(path("notes.txt")).fault, Fault::NoTime);
    EXPECT_EQ(capture::ReadCapture(path("2026-12-25-1620_5.ser")).fault, Fault::Missing);
    EXPECT_EQ(capture::ReadCapture(path("2026-12-25-1620_5.png")).fault, Fault::Missing);
}

// The trailer is read in chunks of 8,192 stamps: an earliest, a latest or a broken order
// is found wherever it lies, at a chunk's edge as within one, and a zero stamp ends it.
TEST_F(CaptureTimesTest, StampsAreFoundWhereverTheChunksSplitThem)
{
    constexpr int Frames = 3 * 8192 + 5;
    for (const int at : {0, 1, 8191, 8192, 8193, 16383, 16384, Frames - 1}) {
        capturefiles::Ser ser = videoWithStamps(Frames, TicksASecond / 1000);
        ser.width = ser.height = 1;
        // One stamp an hour early: the earliest, and the order broken unless it is the first.
        ser.stamps[std::size_t(at)] -= int64_t(3600) * TicksASecond;
        capturefiles::Write(path("split.ser"), ser);
        const capture::CaptureTimes early = times("split.ser", 1e6);
        const std::string row = "early at " + std::to_string(at);
        expectAt(*early.start, capture::Later(utInstant(2026, 12, 25, 16, 20, at / 1000.0), -3600),
                 row);
        expectAt(*early.end,
                 utInstant(2026, 12, 25, 16, 20, (Frames - (at == Frames - 1 ? 2 : 1)) / 1000.0),
                 row);
        const bool order = std::find(early.warnings.begin(), early.warnings.end(),
                                     Warning::Order) != early.warnings.end();
        EXPECT_EQ(order, at != 0) << row;

        ser.stamps = capturefiles::Stamps(Start, TicksASecond / 1000, Frames);
        ser.stamps[std::size_t(at)] = 0;
        capturefiles::Write(path("split.ser"), ser);
        EXPECT_EQ(capture::ReadCapture(path("split.ser")).fault, Fault::OutOfYears)
            << "zero at " << at;
    }
}

// Four gigabytes of frames, a hole on disk: their stamps are found behind them.
TEST_F(CaptureTimesTest, AFourGigabyteVideoIsReadWithoutItsFrames)
{
    capturefiles::Ser ser = videoWithStamps(2048);
    ser.width = 1024;
    ser.height = 1024;
    ser.depth = 16;
    ser.bytesPerPixel = 2;
    ser.stamps = capturefiles::Stamps(Start, TicksASecond / 20, 2048);
    capturefiles::Write(path("big.ser"), ser);
    ASSERT_GT(fs::file_size(path("big.ser")), uint64_t(1) << 32);
    const capture::CaptureTimes t = times("big.ser");
    EXPECT_EQ(t.source, Source::Frames);
    expectAt(t.mid, utInstant(2026, 12, 25, 16, 20, 51.175), "mid");
    EXPECT_TRUE(t.warnings.empty());
}

// The cells start_ut,end_ut,span_s,frames,warnings of the times, the stamps as JstText
// writes the UT count.
std::string cellsOf(const capture::CaptureTimes& t)
{
    const auto stamp = [](const std::optional<observer::Instant>& instant) {
        return instant ? observer::JstText({instant->seconds - 9 * 3600, instant->fraction}) : "";
    };
    std::string cells = stamp(t.start) + "," + stamp(t.end) + ",";
    if (t.start && t.end) {
        char span[32];
        cells.append(span, std::to_chars(span, span + sizeof span,
                                         capture::SecondsBetween(*t.start, *t.end),
                                         std::chars_format::fixed, 3)
                               .ptr);
    }
    cells += "," + (t.frames ? std::to_string(*t.frames) : "") + ",";
    for (std::size_t i = 0; i < t.warnings.size(); ++i)
        cells += (i ? ";" : "") + std::string(capture::WarningCode(t.warnings[i]));
    return cells;
}

// The expected cells with their stamps as cellsOf writes them.
std::string expectedCells(const std::string& cells)
{
    std::string out;
    std::size_t from = 0;
    for (int i = 0; i < 5; ++i) {
        const std::size_t to = std::min(cells.find(',', from), cells.size());
        std::string cell = cells.substr(from, to - from);
        if (i < 2 && !cell.empty()) {
            const observer::Instant ut = observer::ReadTime(cell).instant;
            cell = observer::JstText({ut.seconds - 9 * 3600, ut.fraction});
        }
        out += (i ? "," : "") + cell;
        from = to + 1;
    }
    return out;
}

// Each hostile file answered with its fault and detail, or read as the command lists it;
// the same under a comma-decimal locale, where one is installed.
TEST_F(CaptureTimesTest, HostileFilesAreAnsweredWithTheirFault)
{
    const std::vector<capturefiles::Hostile> files = capturefiles::HostileFiles();
    for (std::size_t i = 0; i < files.size(); ++i) {
        const capturefiles::Hostile& h = files[i];
        const fs::path folder = folder_ / std::to_string(i);
        fs::create_directory(folder);
        const fs::path file = h.name.front() == '/' ? fs::path(h.name) : folder / h.name;
        if (h.make)
            h.make(file);
    }
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        if (!std::setlocale(LC_ALL, locale)) {
            std::setlocale(LC_ALL, "C");
            GTEST_SKIP() << "no locale " << locale << " here (scripts/setup.sh makes it)";
        }
        for (std::size_t i = 0; i < files.size(); ++i) {
            const capturefiles::Hostile& h = files[i];
            const fs::path file =
                h.name.front() == '/' ? fs::path(h.name) : folder_ / std::to_string(i) / h.name;
            const capture::CaptureReading r = capture::ReadCapture(file.string());
            const std::string row = h.name + " under " + locale;
            if (h.fault) {
                EXPECT_FALSE(r.times) << row;
                EXPECT_EQ(r.fault, *h.fault) << row;
                EXPECT_EQ(r.detail, h.detail) << row;
            } else {
                ASSERT_TRUE(r.times) << row << ": fault " << int(r.fault) << " " << r.detail;
                EXPECT_EQ(cellsOf(*r.times), expectedCells(h.detail)) << row;
            }
        }
    }
    std::setlocale(LC_ALL, "C");
}

}  // namespace
