/*
 * Checks CarData's default state, the flat numbering of the 36 suspension arm points used by the
 * arm screens, access by flat position through arm(), and clearForNew. The screen table and the
 * one-to-one test together fix the layout flat = 9·arm + 3·point + axis, so the three boxes of one
 * screen are 3 apart.
 */
#include "cardata/cardata.h"

#include <gtest/gtest.h>

#include <set>

namespace veltrace {
namespace {

// A default car has zero inputs, arm points and roll stiffness and empty type strings, except the
// sway bar type, which starts as "nascar".
TEST(CarData, StartsEmptyWithNascarSwayBar) {
    const CarData car;
    for (double v : car.inputs) EXPECT_EQ(v, 0);
    for (int flat = 0; flat < kArmPointCount; ++flat) EXPECT_EQ(car.arm(flat), 0);
    EXPECT_EQ(car.rollstiffness[0], 0);
    EXPECT_EQ(car.rollstiffness[1], 0);
    EXPECT_EQ(car.suspstyle, "");
    EXPECT_EQ(car.fueltype, "");
    EXPECT_EQ(car.swaybartype, "nascar");
}

// Screen s edits arm (s-1)/3 and axis (s-1)%3; boxes A, B, C hold points 0, 1, 2.
struct ScreenRow {
    int screen;
    int a, b, c;  // flat positions of boxes A, B, C
};

class ScreenTable : public ::testing::TestWithParam<ScreenRow> {};

// The screen route and the (axis, point, arm) route must land on the same flat position. Screen 5
// is arm 1, axis 1, so box A is 9 + 0 + 1 = 10.
TEST_P(ScreenTable, FlatPositionsOfTheBoxes) {
    const ScreenRow& r = GetParam();
    EXPECT_EQ(armScreenFlat(r.screen, RearPivot), r.a);
    EXPECT_EQ(armScreenFlat(r.screen, FrontPivot), r.b);
    EXPECT_EQ(armScreenFlat(r.screen, BallJoint), r.c);
    const int arm = (r.screen - 1) / 3, axis = (r.screen - 1) % 3;
    EXPECT_EQ(armFlat(axis, RearPivot, arm), r.a);
    EXPECT_EQ(armFlat(axis, BallJoint, arm), r.c);
}

INSTANTIATE_TEST_SUITE_P(AllTwelve, ScreenTable, ::testing::Values(
    ScreenRow{1, 0, 3, 6}, ScreenRow{2, 1, 4, 7}, ScreenRow{3, 2, 5, 8},
    ScreenRow{4, 9, 12, 15}, ScreenRow{5, 10, 13, 16}, ScreenRow{6, 11, 14, 17},
    ScreenRow{7, 18, 21, 24}, ScreenRow{8, 19, 22, 25}, ScreenRow{9, 20, 23, 26},
    ScreenRow{10, 27, 30, 33}, ScreenRow{11, 28, 31, 34}, ScreenRow{12, 29, 32, 35}));

// All 3·3·4 = 36 index triples must give 36 distinct positions from 0 to 35, each decoding back to
// its own axis, point and arm.
TEST(CarData, FlatPositionIsOneToOneWithTheIndexes) {
    std::set<int> seen;
    for (int axis = 0; axis < 3; ++axis)
        for (int point = 0; point < 3; ++point)
            for (int arm = 0; arm < 4; ++arm) {
                const int flat = armFlat(axis, point, arm);
                EXPECT_EQ(armFlatAxis(flat), axis);
                EXPECT_EQ(armFlatPoint(flat), point);
                EXPECT_EQ(armFlatArm(flat), arm);
                seen.insert(flat);
            }
    EXPECT_EQ(seen.size(), 36u);
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), 35);
}

TEST(CarData, FlatAccessReachesTheNamedPoint) {
    CarData car;
    // Writes through arm() and through armpoints must meet. 12 = 9·1 + 3·1 + 0 is arm 1, front
    // pivot, X; 35 = 27 + 6 + 2 is the last slot; 30 = 27 + 3 + 0.
    car.arm(12) = 7.5;  // left lower front pivot, centerline distance
    EXPECT_EQ(car.armpoints[AxisX][FrontPivot][LeftLower], 7.5);
    car.armpoints[AxisZ][BallJoint][RightLower] = 3.25;
    EXPECT_EQ(car.arm(35), 3.25);
    car.arm(30) = 9;
    EXPECT_EQ(car.armpoints[AxisX][FrontPivot][RightLower], 9);
}

// Every field is filled with a non-default value, then compared with a fresh CarData after
// clearForNew. Every table and string returns to its default, including the sway bar type to
// "nascar", while the roll stiffness pair 55/45 is kept.
TEST(CarData, NewEmptiesEverythingButRollStiffness) {
    CarData car;
    car.inputs.fill(1);
    for (int flat = 0; flat < kArmPointCount; ++flat) car.arm(flat) = flat + 1;
    for (auto& row : car.instantcenters) for (double& v : row) v = 2;
    for (auto& row : car.rollcenters) for (double& v : row) v = 3;
    for (auto& row : car.axispoints) for (double& v : row) v = 4;
    car.cgpos.fill(5);
    car.wheelratevals.fill(6);
    car.fueldata.fill(7);
    car.addweightdata.fill(8);
    car.subweightdata.fill(9);
    car.rollstiffness = {55, 45};
    car.suspstyle = "Ford";
    car.fueltype = "alcohol";
    car.swaybartype = "stock";

    car.clearForNew();

    const CarData empty;
    EXPECT_EQ(car.inputs, empty.inputs);
    for (int flat = 0; flat < kArmPointCount; ++flat) EXPECT_EQ(car.arm(flat), 0) << flat;
    for (auto& row : car.instantcenters) for (double v : row) EXPECT_EQ(v, 0);
    for (auto& row : car.rollcenters) for (double v : row) EXPECT_EQ(v, 0);
    for (auto& row : car.axispoints) for (double v : row) EXPECT_EQ(v, 0);
    EXPECT_EQ(car.cgpos, empty.cgpos);
    EXPECT_EQ(car.wheelratevals, empty.wheelratevals);
    EXPECT_EQ(car.fueldata, empty.fueldata);
    EXPECT_EQ(car.addweightdata, empty.addweightdata);
    EXPECT_EQ(car.subweightdata, empty.subweightdata);
    EXPECT_EQ(car.rollstiffness, (std::array<std::int32_t, 2>{55, 45}));
    EXPECT_EQ(car.suspstyle, "");
    EXPECT_EQ(car.fueltype, "");
    EXPECT_EQ(car.swaybartype, "nascar");
}

}  // namespace
}  // namespace veltrace
