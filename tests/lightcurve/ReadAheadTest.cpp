// Boxes read ahead on their own thread are the cells a plain read gives, whatever is asked,
// in whatever order it is taken, cut from a larger box or beyond the frame; what lies outside
// the box asked for is said to be so, and boxes asked for and never taken hold nothing up.
#include "lightcurve/ReadAhead.h"
#include "tests/lightcurve/SyntheticVideo.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <random>

namespace {

namespace fs = std::filesystem;
using lightcurve::Box;
using lightcurve::Image;
using lightcurve::ReadAhead;

std::string video()
{
    const fs::path path = fs::path(testing::TempDir()) / "read-ahead.ser";
    synthetic::Video v = synthetic::EuropaShadowOnGanymede(40);
    v.saturatedFrames = {3, 17};
    synthetic::Write(path, v, 4);
    return path.string();
}

void expectSame(const Image& a, const Image& b)
{
    EXPECT_EQ(a.box.x0, b.box.x0);
    EXPECT_EQ(a.box.y0, b.box.y0);
    ASSERT_EQ(a.box.width, b.box.width);
    ASSERT_EQ(a.box.height, b.box.height);
    EXPECT_EQ(a.values, b.values);
    EXPECT_EQ(a.saturated, b.saturated);
}

TEST(ReadAheadTest, TakesWhatAPlainReadGives)
{
    const std::string path = video();
    auto ahead = lightcurve::SerFrames::Open(path), plain = lightcurve::SerFrames::Open(path);
    ASSERT_TRUE(ahead.video && plain.video);
    const int w = plain.video->width(), h = plain.video->height();
    std::mt19937 random(4);
    const auto pick = [&](int from, int to) {
        return std::uniform_int_distribution<int>(from, to)(random);
    };
    struct Asked {
        ReadAhead::Ticket ticket;
        int64_t frame;
        Box box;
    };
    ReadAhead reader(*ahead.video);
    std::vector<Asked> waiting;
    int outside = 0, cut = 0, unread = 0;
    for (int round = 0; round < 3000; ++round) {
        // Up to a few asked ahead; the frames a few beyond the video's too.
        while (waiting.size() < std::size_t(pick(1, 4))) {
            const int64_t frame = pick(0, 43);
            const Box box{pick(-10, w), pick(-10, h), pick(0, w), pick(0, h)};
            waiting.push_back({reader.ask(frame, box), frame, box});
        }
        const std::size_t which = std::size_t(pick(0, int(waiting.size()) - 1));
        const Asked asked = waiting[which];
        waiting.erase(waiting.begin() + std::ptrdiff_t(which));
        if (pick(0, 9) == 0) {
            reader.drop(asked.ticket);
            continue;
        }
        // The box asked for, a part of it, or one reaching beyond it.
        Box wanted = asked.box;
        const int part = pick(0, 2);
        if (part == 1)
            wanted = {asked.box.x0 + pick(0, 3), asked.box.y0 + pick(0, 3),
                      std::max(asked.box.width - pick(3, 6), 0),
                      std::max(asked.box.height - pick(3, 6), 0)};
        else if (part == 2)
            wanted = {asked.box.x0 - pick(1, 3), asked.box.y0, asked.box.width, asked.box.height};
        Image taken, direct;
        const bool read = plain.video->read(asked.frame, wanted, direct);
        const Box within = plain.video->clip(asked.box), clipped = plain.video->clip(wanted);
        const bool inside = clipped.x0 >= within.x0 && clipped.y0 >= within.y0 &&
                            clipped.x0 + clipped.width <= within.x0 + within.width &&
                            clipped.y0 + clipped.height <= within.y0 + within.height;
        const ReadAhead::Taken got = reader.take(asked.ticket, wanted, taken);
        if (!read) {
            ++unread;
            EXPECT_EQ(got, ReadAhead::Taken::Unread);
            expectSame(taken, direct);
        } else if (!inside) {
            ++outside;
            EXPECT_EQ(got, ReadAhead::Taken::Outside);
        } else {
            cut += part == 1;
            EXPECT_EQ(got, ReadAhead::Taken::Read);
            expectSame(taken, direct);
        }
        if (HasFailure())
            FAIL() << "frame " << asked.frame << " box " << asked.box.x0 << "," << asked.box.y0
                   << " " << asked.box.width << "x" << asked.box.height << " taken as " << wanted.x0
                   << "," << wanted.y0 << " " << wanted.width << "x" << wanted.height;
    }
    // Each way of taking was met; the boxes still waiting are left to the reader's end.
    EXPECT_GT(outside, 0);
    EXPECT_GT(cut, 0);
    EXPECT_GT(unread, 0);
}

}  // namespace
