/*
 * Pins down the edges of small helpers that are called directly, with no world or stage: reach and
 * screen tests, the stepwise approach of a value to its goal, byte swaps, template paths and the
 * height ratio.
 */
#include "shell/tools.h"

#include <gtest/gtest.h>

#include "shell/screen_fit.h"

namespace tamsel {
namespace {

TEST(Tools, ReachIsInclusiveAndTheScreenEdgeIsNot) {
    // Left out, the fourth argument gives a vertical reach that lets 0.15 through and stops 0.16.
    EXPECT_TRUE(Ctools::OnColliderHit({0.f, 0.f}, {-0.5f, 0.15f}, 0.5f));
    EXPECT_FALSE(Ctools::OnColliderHit({0.f, 0.f}, {0.5f, -0.16f}, 0.5f));
    EXPECT_FALSE(Ctools::OnColliderHit({0.f, 0.f}, {0.51f, 0.f}, 0.5f));
    EXPECT_TRUE(Ctools::OnColliderHit({0.f, 0.f}, {0.5f, 1.f}, 0.5f, 1.f));
    // A height of 40 still counts as inside. The edge lies at x = 9.6, half of the 19.2 units that
    // the screen is wide.
    EXPECT_TRUE(Ctools::inWorld({-9.59f, 40.f}));
    EXPECT_FALSE(Ctools::inWorld({9.6f, 0.f}));
}

TEST(Tools, TheApproachStepKeepsItsBoundsAndNeverOvershoots) {
    // With scale 2 a step is half the gap, held between 0.01 and max: from 0 to 10 the half is 5,
    // cut to 1; from 0 to 0.015 it is 0.0075, raised to 0.01. A gap of 0.005 lands on the goal,
    // and scale 1 does not move.
    const struct {
        float from, to;
        int scale;
        float max, expected;
    } cases[]{{0.f, 10.f, 2, 1.f, 1.f},     {10.f, 0.f, 2, 0.5f, 9.5f}, {0.f, 1.f, 2, 1.f, 0.5f},
              {9.995f, 10.f, 2, 1.f, 10.f}, {0.005f, 0.f, 2, 1.f, 0.f}, {5.f, 5.f, 2, 1.f, 5.f},
              {3.f, 10.f, 1, 1.f, 3.f},     {0.f, 1.f, 2, 0.f, 0.f},    {0.f, 0.015f, 2, 0.f, 0.01f}};
    for (const auto& row : cases)
        EXPECT_EQ(Ctools::traceDest(row.from, row.to, row.scale, 0.01f, row.max), row.expected)
            << row.from << " " << row.to;
}

TEST(Tools, ByteSwapsIgnoreTheSign) {
    // The upper half AABB is dropped before the swap.
    EXPECT_EQ(Ctools::BigtoLittle16(static_cast<int>(0xAABB1234)), 0x3412);
    EXPECT_EQ(Ctools::BigtoLittle16(0x00FF), 0xFF00);
    // The top bit is set, so a plain signed shift would smear ones into the result.
    EXPECT_EQ(Ctools::BigtoLittle32(static_cast<int>(0x923456F8)), static_cast<int>(0xF8563492));
}

TEST(Tools, OnlyNumberedPropsAndTheObstacleHaveTemplatesOfTheirOwn) {
    EXPECT_EQ(data::getPropKeyPath(propKeyType::prop1), "switch/prop1");
    EXPECT_EQ(data::getPropKeyPath(propKeyType::prop7), "switch/prop7");
    EXPECT_EQ(data::getPropKeyPath(propKeyType::waterObstacl), "switch/waterObstaclSwitch");
    EXPECT_EQ(data::getPropKeyPath(propKeyType::doorkey), "escapeEnemy");
    EXPECT_EQ(data::getPropKeyPath(propKeyType::cake), "escapeEnemy");
}

TEST(Tools, AWiderScreenHasASmallerHeightRatio) {
    EXPECT_EQ(MultiResolution::heightRatio({1920.f, 1080.f}), 1.f);
    EXPECT_NEAR(MultiResolution::heightRatio({2160.f, 1080.f}), 0.889f, 0.001f);
}

}  // namespace
}  // namespace tamsel
