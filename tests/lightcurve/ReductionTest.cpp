// Videos of mutual events made here, reduced: the O-C and the depth they were made with come
// back, with stamps or without, mono or Bayer, through a lost or saturated frame.
#include "lightcurve/Reduction.h"
#include "phenomena/Mutual.h"
#include "tests/lightcurve/SyntheticVideo.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

using lightcurve::FrameRow;

synthetic::Video eclipse() { return synthetic::EuropaShadowOnGanymede(1000); }

// Europa in front of Ganymede, 2026-12-06 04:18 JST, Callisto for the reference.
synthetic::Video occultation()
{
    synthetic::Video v;
    v.event = synthetic::EventNamed("2o3", 2461380);
    v.fromJd = v.event.beginJdUt - 300 / 86400.0;
    v.toJd = v.event.endJdUt + 300 / 86400.0;
    v.width = 200;
    v.height = 40;
    v.frames = 1000;
    v.pixelsPerRadius = 5;
    v.angle = -0.1;
    v.flip = true;
    return v;
}

struct Reduced {
    lightcurve::Reduction reduction;
    double depth;  // what the video was made with
};

Reduced reduce(const synthetic::Video& v, const std::string& name,
               std::optional<double> fps = std::nullopt, lightcurve::Request request = {})
{
    const auto path = std::filesystem::path(testing::TempDir()) / (name + ".ser");
    synthetic::Write(path, v, 4);
    if (!v.stamps) {
        // The recording ends as the last frame is written.
        const auto end =
            std::chrono::file_clock::from_sys(std::chrono::sys_time<std::chrono::microseconds>(
                std::chrono::microseconds(std::llround((v.toJd - 2440587.5) * 86400e6))));
        std::filesystem::last_write_time(path, end);
    }
    auto opening = lightcurve::SerFrames::Open(path.string());
    EXPECT_TRUE(opening.video);
    const lightcurve::ClockSetting clock = lightcurve::ClockOf(*opening.video, fps);
    EXPECT_TRUE(clock.clock);
    const lightcurve::PredictedCurve curve(v.event);
    std::filesystem::remove(path);
    return {lightcurve::Reduce(*opening.video, *clock.clock, curve, request),
            v.deepen * curve.depth()};
}

struct Case {
    const char* name;
    synthetic::Video video;
    std::optional<double> fps;
};

class Recovery : public testing::TestWithParam<Case> {};

TEST_P(Recovery, GivesBackTheShiftAndTheDepth)
{
    const Case& c = GetParam();
    const Reduced r = reduce(c.video, c.name, c.fps);
    ASSERT_EQ(r.reduction.fault, lightcurve::Reduction::Fault::None) << c.name;
    EXPECT_EQ(r.reduction.plan.reference, 4);
    const lightcurve::CurveFit& fit = *r.reduction.fit;
    EXPECT_NEAR(fit.ocSeconds, c.video.shiftSeconds, 3) << c.name;
    EXPECT_NEAR(fit.depthObserved, r.depth, 0.03) << c.name;
    // The 1 sigma is an honest one: neither hiding the error nor drowning it.
    EXPECT_GT(fit.ocSigmaSeconds, 0.05);
    EXPECT_LT(fit.ocSigmaSeconds, 3);
    EXPECT_LT(fit.chi2, 2);
}

synthetic::Video with(synthetic::Video v, void (*change)(synthetic::Video&))
{
    change(v);
    return v;
}

INSTANTIATE_TEST_SUITE_P(
    Videos, Recovery,
    testing::Values(Case{"eclipse", eclipse(), {}},
                    Case{"eclipse_quiet",
                         with(eclipse(),
                              [](synthetic::Video& v) {
                                  v.scintillation = 0.005;
                                  v.shiftSeconds = -35;
                              }),
                         {}},
                    Case{"eclipse_shallower",
                         with(eclipse(),
                              [](synthetic::Video& v) {
                                  v.deepen = 0.7;
                                  v.shiftSeconds = 8;
                              }),
                         {}},
                    Case{"eclipse_inverted",
                         with(eclipse(),
                              [](synthetic::Video& v) {
                                  v.angle = 3.1;
                                  v.flip = true;
                              }),
                         {}},
                    Case{"occultation", occultation(), {}},
                    Case{"occultation_bayer",
                         with(occultation(),
                              [](synthetic::Video& v) {
                                  v.colour = 8;
                                  v.width = 400;
                                  v.height = 80;
                                  v.pixelsPerRadius = 10;
                                  v.sigma = 2.6;
                              }),
                         {}},
                    Case{"no_stamps_rate",
                         with(eclipse(), [](synthetic::Video& v) { v.stamps = false; }),
                         999 / ((eclipse().toJd - eclipse().fromJd) * 86400)},
                    Case{"no_stamps_file_time",
                         with(eclipse(), [](synthetic::Video& v) { v.stamps = false; }),
                         {}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(Reduction, FlagsTheFramesWhereAMoonIsLostOrSaturated)
{
    synthetic::Video v = eclipse();
    v.lostFrames = {50, 51, 300};
    v.saturatedFrames = {120};
    const Reduced r = reduce(v, "flags");
    ASSERT_TRUE(r.reduction.fit);
    for (const FrameRow& row : r.reduction.rows) {
        const unsigned expected = v.lostFrames.count(int(row.frame)) ? lightcurve::ReferenceLost
                                  : v.saturatedFrames.count(int(row.frame)) ? lightcurve::Saturated
                                                                            : 0u;
        EXPECT_EQ(row.flags, expected) << "frame " << row.frame;
    }
    // The tracking picks the reference up again after it, and the fit is unhurt.
    EXPECT_NEAR(r.reduction.fit->ocSeconds, v.shiftSeconds, 3);
}

TEST(Reduction, TakesTheMoonsWhereTheObserverPutsThem)
{
    const synthetic::Video v = eclipse();
    lightcurve::Request request;
    request.reference = 4;
    const auto t = synthetic::PlaceIn(v, 3, 4, 0), ref = synthetic::PlaceIn(v, 4, 4, 0);
    request.targetAt = lightcurve::Point{t[0] + 0.8, t[1] - 0.6};
    request.referenceAt = lightcurve::Point{ref[0] - 0.7, ref[1] + 0.9};
    request.aperture = 6;
    const Reduced r = reduce(v, "placed", std::nullopt, request);
    ASSERT_TRUE(r.reduction.fit);
    EXPECT_DOUBLE_EQ(r.reduction.plan.aperture.radius, 6);
    EXPECT_NEAR(r.reduction.fit->ocSeconds, v.shiftSeconds, 3);
}

TEST(Reduction, RefusesWhatTheEventCannotMeasure)
{
    synthetic::Video v = eclipse();
    v.frames = 40;
    struct Refusal {
        lightcurve::Request request;
        lightcurve::Reduction::Fault fault;
    };
    lightcurve::Request europa, ganymede, outside;
    europa.target = 2;
    ganymede.reference = 3;
    outside.targetAt = lightcurve::Point{500, 10};
    outside.referenceAt = lightcurve::Point{10, 10};
    for (const Refusal& refusal :
         {Refusal{europa, lightcurve::Reduction::Fault::NotTheTarget},
          Refusal{ganymede, lightcurve::Reduction::Fault::ReferenceInEvent},
          Refusal{outside, lightcurve::Reduction::Fault::OutsideFrame}})
        EXPECT_EQ(reduce(v, "refused", std::nullopt, refusal.request).reduction.fault,
                  refusal.fault);

    // A video of the hour before the event: nothing to fit.
    v.toJd = v.event.beginJdUt - 600 / 86400.0;
    v.fromJd = v.toJd - 1 / 24.0;
    EXPECT_EQ(reduce(v, "before").reduction.fault, lightcurve::Reduction::Fault::NoFit);
}

}  // namespace
