// A SER's frames as luminance: each colour form's cells summed as the format lays out its
// samples, any box the same cells as the whole frame, and the files a reader must refuse.
#include "lightcurve/FrameClock.h"
#include "lightcurve/SerFrames.h"
#include "tests/support/CaptureFiles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

struct Form {
    const char* name;
    int colour;
    int depth;
    bool bigEndian;
    int planes, cell;
};

// The sample of plane p of pixel (x, y) in frame f: different everywhere, and at the top of
// the range at pixel (1, 1).
unsigned sampleOf(const Form& form, int f, int x, int y, int p)
{
    const unsigned top = (1u << form.depth) - 1;
    return x == 1 && y == 1 ? top : (unsigned(f * 37 + x * 5 + y * 11 + p * 3) % (top / 2));
}

constexpr int Width = 6, Height = 4, Frames = 3;

fs::path write(const Form& form, const std::string& name)
{
    const fs::path path = fs::path(testing::TempDir()) / name;
    capturefiles::Ser ser;
    ser.colour = form.colour;
    ser.width = Width;
    ser.height = Height;
    ser.depth = form.depth;
    ser.frames = Frames;
    const int bytes = form.depth > 8 ? 2 : 1;
    ser.bytesPerPixel = bytes * form.planes;
    ser.stamps = capturefiles::Stamps(capturefiles::Ticks(2027, 1, 4, 19, 10), 400'000, Frames);
    capturefiles::Write(path, ser);
    capturefiles::Patch(path, 22, form.bigEndian ? 1 : 0);
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(178);
    for (int f = 0; f < Frames; ++f)
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                for (int p = 0; p < form.planes; ++p) {
                    const unsigned v = sampleOf(form, f, x, y, p);
                    if (bytes == 1)
                        out.put(char(v));
                    else if (form.bigEndian)
                        out.put(char(v >> 8)).put(char(v & 0xff));
                    else
                        out.put(char(v & 0xff)).put(char(v >> 8));
                }
    return path;
}

class Forms : public testing::TestWithParam<Form> {};

TEST_P(Forms, SumsEachCellsSamples)
{
    const Form& form = GetParam();
    auto opening = lightcurve::SerFrames::Open(write(form, form.name).string());
    ASSERT_TRUE(opening.video);
    lightcurve::SerFrames& video = *opening.video;
    ASSERT_EQ(video.width(), Width / form.cell);
    ASSERT_EQ(video.height(), Height / form.cell);
    lightcurve::Image whole;
    for (int f = 0; f < Frames; ++f) {
        ASSERT_TRUE(video.read(f, {0, 0, video.width(), video.height()}, whole));
        for (int cy = 0; cy < video.height(); ++cy) {
            for (int cx = 0; cx < video.width(); ++cx) {
                unsigned sum = 0;
                for (int y = cy * form.cell; y < (cy + 1) * form.cell; ++y)
                    for (int x = cx * form.cell; x < (cx + 1) * form.cell; ++x)
                        for (int p = 0; p < form.planes; ++p)
                            sum += sampleOf(form, f, x, y, p);
                EXPECT_EQ(whole.at(cx, cy), float(sum)) << form.name << " " << cx << "," << cy;
                EXPECT_EQ(whole.saturated[std::size_t(cy * video.width() + cx)] != 0,
                          cx == 1 / form.cell && cy == 1 / form.cell);
            }
        }
    }
    // Any box, over the edges too, holds the cells of the whole frame.
    std::mt19937 random(3);
    lightcurve::Image part;
    for (int i = 0; i < 200; ++i) {
        const lightcurve::Box box{int(random() % 9) - 3, int(random() % 7) - 3, int(random() % 9),
                                  int(random() % 7)};
        ASSERT_TRUE(video.read(Frames - 1, box, part));
        ASSERT_TRUE(video.read(Frames - 1, {0, 0, video.width(), video.height()}, whole));
        for (int y = 0; y < part.box.height; ++y)
            for (int x = 0; x < part.box.width; ++x)
                ASSERT_EQ(part.at(x, y), whole.at(x + part.box.x0, y + part.box.y0));
        EXPECT_EQ(part.box.x0, std::clamp(box.x0, 0, video.width()));
        EXPECT_EQ(part.box.x0 + part.box.width,
                  std::clamp(box.x0 + box.width, part.box.x0, video.width()));
    }
    EXPECT_FALSE(video.read(Frames, {0, 0, 1, 1}, part));
    // The stamps, a frame each.
    EXPECT_EQ(video.stamp(2), capturefiles::Ticks(2027, 1, 4, 19, 10) + 800'000);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, Forms,
    testing::Values(Form{"mono8", 0, 8, false, 1, 1}, Form{"mono12", 0, 12, false, 1, 1},
                    Form{"mono16_big_endian", 0, 16, true, 1, 1},
                    Form{"bayer_rggb8", 8, 8, false, 1, 2},
                    Form{"bayer_bggr16", 11, 16, false, 1, 2}, Form{"rgb8", 100, 8, false, 3, 1},
                    Form{"bgr16", 101, 16, false, 3, 1}),
    [](const testing::TestParamInfo<Form>& info) { return std::string(info.param.name); });

// A video cut short while it is open (a copy still being written, a disk gone): its frames
// past the cut are unread, the ones before it still read, and nothing ends the program.
TEST(SerFrames, FramesCutAwayWhileOpenAreUnread)
{
    const Form mono{"mono16", 0, 16, false, 1, 1};
    const fs::path path = write(mono, "cut-while-open.ser");
    auto opening = lightcurve::SerFrames::Open(path.string());
    ASSERT_TRUE(opening.video);
    lightcurve::SerFrames& video = *opening.video;
    fs::resize_file(path, 178 + Width * Height * 2 + 5);
    lightcurve::Image image;
    EXPECT_TRUE(video.read(0, {0, 0, Width, Height}, image));
    EXPECT_EQ(image.at(2, 3), float(sampleOf(mono, 0, 2, 3, 0)));
    EXPECT_FALSE(video.read(1, {0, 0, Width, Height}, image));
    EXPECT_FALSE(video.read(2, {0, 0, Width, Height}, image));
    EXPECT_EQ(video.stamp(2), std::nullopt);
}

TEST(SerFrames, RefusesWhatIsNoVideo)
{
    const fs::path folder = fs::path(testing::TempDir()) / "refused";
    fs::create_directories(folder);
    const fs::path fifo = folder / "pipe.ser";
    fs::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    capturefiles::Ser cut;
    cut.frames = 100;
    cut.cutTo = 178 + 50;
    capturefiles::Write(folder / "cut.ser", cut);
    capturefiles::Ser noise;
    noise.magic = "NOT-A-RECORDER";
    capturefiles::Write(folder / "noise.ser", noise);
    // A frame of 100 megapixels over a hole in the file: refused before it is read.
    capturefiles::Ser huge;
    huge.width = 10000;
    huge.height = 10000;
    huge.frames = 2;
    capturefiles::Write(folder / "huge.ser", huge);
    struct Refusal {
        fs::path path;
        capture::Fault fault;
    } const refusals[] = {{folder / "missing.ser", capture::Fault::Missing},
                          {folder, capture::Fault::Folder},
                          {fifo, capture::Fault::NotRegular},
                          {folder / "cut.ser", capture::Fault::SerTruncated},
                          {folder / "noise.ser", capture::Fault::NotSer},
                          {folder / "huge.ser", capture::Fault::SerTooLarge}};
    for (const Refusal& r : refusals) {
        const auto opening = lightcurve::SerFrames::Open(r.path.string());
        EXPECT_FALSE(opening.video) << r.path;
        EXPECT_EQ(opening.fault.fault, r.fault) << r.path;
    }
}

TEST(FrameClock, TakesTheStampsTheRateOrTheFilesTimes)
{
    const fs::path path = fs::path(testing::TempDir()) / "clock.ser";
    capturefiles::Ser ser;
    ser.frames = 5;
    ser.utc = capturefiles::Ticks(2027, 1, 4, 19, 10);
    capturefiles::Write(path, ser);
    // The last frame written 2 s after the header's start.
    fs::last_write_time(path, std::chrono::file_clock::from_sys(
                                  std::chrono::sys_days(std::chrono::January / 4 / 2027) +
                                  std::chrono::hours(19) + std::chrono::minutes(10) +
                                  std::chrono::seconds(2)));
    auto opening = lightcurve::SerFrames::Open(path.string());
    ASSERT_TRUE(opening.video);
    const double start = 2461410.5 - 5 / 24.0 + 10 / 1440.0;
    const auto byRate = lightcurve::ClockOf(*opening.video, 10.0);
    ASSERT_TRUE(byRate.clock);
    EXPECT_FALSE(byRate.clock->noFrameTimes());
    EXPECT_NEAR((byRate.clock->jdUt(4) - start) * 86400, 0.4, 1e-4);
    const auto byFile = lightcurve::ClockOf(*opening.video, std::nullopt);
    ASSERT_TRUE(byFile.clock);
    EXPECT_TRUE(byFile.clock->noFrameTimes());
    EXPECT_NEAR((byFile.clock->jdUt(2) - start) * 86400, 1.0, 1e-4);

    ser.utc = 0;
    capturefiles::Write(path, ser);
    opening = lightcurve::SerFrames::Open(path.string());
    ASSERT_TRUE(opening.video);
    EXPECT_EQ(lightcurve::ClockOf(*opening.video, 10.0).fault,
              lightcurve::ClockSetting::Fault::NoStart);
}

}  // namespace
