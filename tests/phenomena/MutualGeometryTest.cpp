// The geometry of a contact on small constructed cases worked by hand: distances of a few
// units, where the disks' and the shadow's radii follow from similar triangles.
#include "phenomena/MutualGeometry.h"

#include <gtest/gtest.h>

namespace {

using phenomena::Approach;
using phenomena::EclipseApproach;
using phenomena::MutualType;
using phenomena::OccultationApproach;
using phenomena::Vec3;

// The eye at the origin, A (radius 1) 1000 away, B (radius 4) 2000 away, `offset` aside.
// At B's distance A's disk stands twice as large, so the disks touch at an offset of 2 + 4.
Approach occultation(double offset)
{
    return OccultationApproach({0, 0, 0}, {1000, 0, 0}, 1, {2000, offset, 0}, 4);
}

TEST(MutualGeometry, OccultationTouchesWhereTheAngularRadiiAddUp)
{
    EXPECT_NEAR(occultation(5.99).distance, 5.99, 1e-4);
    EXPECT_LT(occultation(5.99).distance, occultation(5.99).contact());
    EXPECT_GT(occultation(6.01).distance, occultation(6.01).contact());
    EXPECT_NEAR(occultation(6).contact(), 6, 1e-4);
}

TEST(MutualGeometry, AnOccultingDiskInsideTheOtherIsAnnular)
{
    // A's disk, radius 2 at B, wholly inside B's radius 4: a quarter of the light, half the
    // diameter along the line of centres.
    const Approach at = occultation(1);
    EXPECT_EQ(phenomena::TypeOf(at), MutualType::Annular);
    EXPECT_NEAR(phenomena::MagnitudeOf(at), 0.5, 1e-6);
    EXPECT_NEAR(phenomena::DropOf(at), 0.25, 1e-6);
}

TEST(MutualGeometry, AStraightEdgeThroughTheCentreHidesHalf)
{
    // A's disk, radius 1000 at B, so large that its edge is nearly straight where it
    // crosses B's centre.
    const Approach at = OccultationApproach({0, 0, 0}, {1e6, 0, 0}, 500, {2e6, 1000, 0}, 4);
    EXPECT_EQ(phenomena::TypeOf(at), MutualType::Partial);
    EXPECT_NEAR(phenomena::MagnitudeOf(at), 0.5, 1e-3);
    EXPECT_NEAR(phenomena::DropOf(at), 0.5, 2e-3);
    // The moon behind the other cannot occult it.
    EXPECT_GT(OccultationApproach({0, 0, 0}, {2000, 0, 0}, 1, {1000, 0, 0}, 4).distance, 1e9);
}

// The Sun (radius 100) at the origin, A (radius 1) 10,000 away, B `offset` off the axis 50
// behind A. There the penumbra's radius is 1 + 50 (100 + 1) / 10,000 = 1.505 and the
// umbra's 1 - 50 (100 - 1) / 10,000 = 0.505.
Approach eclipse(double offset, double radiusB)
{
    return EclipseApproach({0, 0, 0}, 100, {10000, 0, 0}, 1, {10050, offset, 0}, radiusB);
}

TEST(MutualGeometry, EclipseTouchesAtThePenumbrasEdge)
{
    EXPECT_NEAR(eclipse(0, 0.5).contact(), 1.505 + 0.5, 1e-9);
    EXPECT_NEAR(eclipse(0, 0.5).cover - eclipse(0, 0.5).source, 0.505, 1e-9);
    EXPECT_LT(eclipse(2.004, 0.5).distance, eclipse(2.004, 0.5).contact());
    EXPECT_GT(eclipse(2.006, 0.5).distance, eclipse(2.006, 0.5).contact());
}

TEST(MutualGeometry, EclipseTypesByWhereTheUmbraFalls)
{
    struct Case {
        double offset, radiusB;
        MutualType type;
        double magnitude;
    };
    const Case cases[] = {
        {0, 0.5, MutualType::Total, 1},                            // B inside the umbra
        {0.3, 5, MutualType::Annular, 2 * 0.505 / 10},             // the umbra inside B
        {0.8, 0.5, MutualType::Partial, (0.505 + 0.5 - 0.8) / 1},  // the umbra over an edge
        {1.105, 0.5, MutualType::Penumbral, 0},                    // only the penumbra
    };
    for (const Case& c : cases) {
        const Approach at = eclipse(c.offset, c.radiusB);
        EXPECT_EQ(phenomena::TypeOf(at), c.type) << c.offset;
        EXPECT_NEAR(phenomena::MagnitudeOf(at), c.magnitude, 1e-6) << c.offset;
    }
    // Wholly in the umbra, B loses all its light; wholly in the penumbra, some but not all.
    EXPECT_NEAR(phenomena::DropOf(eclipse(0, 0.5)), 1, 1e-9);
    const double penumbral = phenomena::DropOf(eclipse(1.105, 0.5));
    EXPECT_GT(penumbral, 0.01);
    EXPECT_LT(penumbral, 0.5);
}

TEST(MutualGeometry, AShadowWhollyOnTheDiskTakesTheLightAOwnDiskBlocks)
{
    // All the sunlight A stops falls on B, penumbra and all: the share lost is A's disk (as
    // the shadow's similar triangles scale it, 1.005) over B's, wherever on B it falls.
    for (const double offset : {0.0, 1.0, 3.0}) {
        const Approach at = eclipse(offset, 5);
        EXPECT_NEAR(phenomena::DropOf(at), 1.005 * 1.005 / 25, 2e-4) << offset;
    }
}

}  // namespace
