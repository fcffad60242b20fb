/*
 * Checks the front roll center calculation on small test cars. frontRollCenter fills the axis
 * point, instant centre and roll center tables of CarData from the arm points and two tire
 * centres. frollcenterCalc first checks the input texts and the arm data. rcDialogTexts turns the
 * stored height into dialog text. The failure tests plant marker values in the tables first, so
 * they can tell which tables a failing run wrote and which it left alone.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "calc/frontrollcenter.h"
#include "frontrollcenter_cars.h"

namespace veltrace {
namespace {

using namespace testcar;

constexpr double kGeomTol = 1e-3;  // the worked figures are given to 3 decimals

// One geometry case. modify runs after symmetricArms, and null keeps the symmetric car. The four
// ic fields are the expected left and right instant centres, and lateral and height are the
// expected roll center.
struct GeomCase {
    const char* name;
    void (*modify)(CarData&);
    double icLx, icLy, icRx, icRy;
    double lateral, height;
};

void PrintTo(const GeomCase& c, std::ostream* os) { *os << c.name; }

class FrontRollCenterGeometry : public ::testing::TestWithParam<GeomCase> {};

TEST_P(FrontRollCenterGeometry, FindsInstantCentresAndRollCenter) {
    const GeomCase& c = GetParam();
    CarData car;
    symmetricArms(car);
    if (c.modify) c.modify(car);
    // Both tire centres are 30 in every case. The assertion ends the case before any table is read
    // if the run does not succeed.
    ASSERT_EQ(frontRollCenter(car, 30, 30), FrcOutcome::Ok);
    // The tables are indexed [coordinate][side]: row 0 is lateral and row 1 height, column 0 is
    // the left side and column 1 the right.
    EXPECT_NEAR(car.instantcenters[0][0], c.icLx, kGeomTol);
    EXPECT_NEAR(car.instantcenters[1][0], c.icLy, kGeomTol);
    EXPECT_NEAR(car.instantcenters[0][1], c.icRx, kGeomTol);
    EXPECT_NEAR(car.instantcenters[1][1], c.icRy, kGeomTol);
    // A centred roll center is compared exactly, not within kGeomTol, so a residue such as the
    // symmetric car's 5.3e-6 would fail here.
    if (c.lateral == 0)
        EXPECT_EQ(car.rollcenters[0][0], 0.0);  // snapped by the 0.001 rule
    else
        EXPECT_NEAR(car.rollcenters[0][0], c.lateral, kGeomTol);
    EXPECT_NEAR(car.rollcenters[1][0], c.height, kGeomTol);
}

INSTANTIATE_TEST_SUITE_P(
    Cars, FrontRollCenterGeometry,
    ::testing::Values(
        GeomCase{"Symmetric", nullptr, -32.615, 9.538, -32.615, 9.538, 0, 4.570},
        GeomCase{"RaisedUpperBallJoints", raiseUpperBallJoints, 1.057, 7.434, 1.057, 7.434, 0, 7.705},
        GeomCase{"LeftCentreOutboard", leftArmsOutboard, 46.545, 10.818, -32.615, 9.538, -48.225, 11.916},
        GeomCase{"RightCentreOutboard", rightArmsOutboard, -32.615, 9.538, 46.545, 10.818, 48.225, 11.916},
        GeomCase{"BothCentresOutboard", bothArmsOutboard, 46.545, 10.818, 46.545, 10.818, 0, -19.615}),
    [](const auto& info) { return std::string(info.param.name); });

// Column 2*side holds the upper arm and 2*side+1 the lower. Identical figures on both sides show
// that the two sides of the symmetric car come out alike.
TEST(FrontRollCenter, SymmetricCarAxisPointsLieOppositeTheBallJoints) {
    CarData car;
    symmetricArms(car);
    ASSERT_EQ(frontRollCenter(car, 30, 30), FrcOutcome::Ok);
    for (int side = 0; side < 2; ++side) {
        EXPECT_NEAR(car.axispoints[AxisX][2 * side], 12, 1e-9);
        EXPECT_NEAR(car.axispoints[AxisY][2 * side], 14, 1e-9);
        EXPECT_NEAR(car.axispoints[AxisZ][2 * side], 16, 1e-9);
        EXPECT_NEAR(car.axispoints[AxisX][2 * side + 1], 8, 1e-9);
        EXPECT_NEAR(car.axispoints[AxisY][2 * side + 1], 7, 1e-9);
        EXPECT_NEAR(car.axispoints[AxisZ][2 * side + 1], 16, 1e-9);
    }
}

TEST(FrontRollCenter, AnglesUseTheProgramsValueOfPi) {
    // The true geometric centre is (-32.6153846154, 9.5384615385); the degree
    // conversions with 3.1415926 move it in the seventh digit, and the lateral
    // roll center comes out 5.3e-6 off the centerline before it is snapped.
    CarData car;
    symmetricArms(car);
    ASSERT_EQ(frontRollCenter(car, 30, 30), FrcOutcome::Ok);
    // A tolerance of 1e-9 pins the figures made with 3.1415926. With a more exact pi, these three
    // checks would fail while the 1e-3 geometry cases would still pass.
    EXPECT_NEAR(car.instantcenters[0][0], -32.615384046508, 1e-9);
    EXPECT_NEAR(car.instantcenters[1][0], 9.538461580715, 1e-9);
    EXPECT_NEAR(car.rollcenters[1][0], 4.570023846596, 1e-9);
}

// Parallel arms send both instant centres far inboard but keep them finite, and the roll center
// still comes out on the centerline at height 3.
TEST(FrontRollCenter, ParallelArmsGiveFarCentresButARollCenter) {
    CarData car;
    parallelArms(car);
    ASSERT_EQ(frontRollCenter(car, 30, 30), FrcOutcome::Ok);
    EXPECT_LT(car.instantcenters[0][0], -1e6);  // millions of inches inboard
    EXPECT_LT(car.instantcenters[0][1], -1e6);
    EXPECT_EQ(car.rollcenters[0][0], 0.0);
    EXPECT_NEAR(car.rollcenters[1][0], 3.000, kGeomTol);
}

// Arm 2 fails after arms 0 and 1 already have their axis points written, so the tables are written
// arm by arm and a failure stops the run at that arm. The instant centres and roll centers keep
// the marker values set below.
TEST(FrontRollCenter, BallJointInLineWithFrontPivotFailsAndKeepsEarlierTables) {
    CarData car;
    symmetricArms(car);
    car.armpoints[AxisX][BallJoint][RightUpper] = 12;  // dxB = 0 on arm 2
    car.rollcenters[0][0] = 1.5;
    car.rollcenters[1][0] = 2.5;
    car.instantcenters[0][0] = 99;
    car.axispoints[AxisZ][RightUpper] = 77;
    EXPECT_EQ(frontRollCenter(car, 30, 30), FrcOutcome::DataError);
    EXPECT_NEAR(car.axispoints[AxisZ][LeftUpper], 16, 1e-9);  // arms 0, 1 written
    EXPECT_NEAR(car.axispoints[AxisZ][LeftLower], 16, 1e-9);
    EXPECT_EQ(car.axispoints[AxisZ][RightUpper], 77);
    EXPECT_EQ(car.instantcenters[0][0], 99);
    EXPECT_EQ(car.rollcenters[0][0], 1.5);
    EXPECT_EQ(car.rollcenters[1][0], 2.5);
}

TEST(FrontRollCenter, CentresOnTheGroundGiveNoRollCenter) {
    // Both upper arms level at height 0: each instant centre lies on the
    // ground, so both lines run along the ground and never meet in a point.
    CarData car;
    for (int side = 0; side < 2; ++side) {
        setArm(car, 2 * side, {12, 0, 22}, {12, 0, 10}, {22, 0, 16});
        setArm(car, 2 * side + 1, {8, 7, 24}, {8, 7, 8}, {24, 6, 16});
    }
    car.rollcenters[1][0] = 4.2;
    // The run fails after the instant centres are written but before the roll center table is
    // touched.
    EXPECT_EQ(frontRollCenter(car, 30, 30), FrcOutcome::NoRollCenter);
    EXPECT_EQ(car.rollcenters[1][0], 4.2);
    EXPECT_EQ(car.instantcenters[1][0], 0.0);  // the new centres are kept
}

// An InputTexts with nothing set gives DataError and leaves the stored roll center height at 3.
TEST(FrontRollCenter, EmptyCarFailsSilentlyWithoutTouchingResults) {
    InputTexts in;
    CarData car;
    car.rollcenters[1][0] = 3;
    EXPECT_EQ(frollcenterCalc(in, car, Style::Silent), FrcOutcome::DataError);
    EXPECT_EQ(car.rollcenters[1][0], 3);
}

// zeroArmFlat is an index into the car's flat arm-point storage whose value is set to 0, or -1 for
// none. tR and tL are the right and left front tire centre texts.
struct CheckCase {
    const char* name;
    int zeroArmFlat;  // -1: none
    const char* tR;
    const char* tL;
    Style style;
    FrcOutcome outcome;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class FrontRollCenterChecks : public ::testing::TestWithParam<CheckCase> {};

// A failing check must leave the axis point and instant centre tables byte for byte as they were
// and keep the height at 5. A passing check gives the symmetric car's height of 4.570.
TEST_P(FrontRollCenterChecks, InteractiveChecksComputeNothing) {
    const CheckCase& c = GetParam();
    InputTexts in;
    in.setText(Input::TireCenterRF, c.tR);
    in.setText(Input::TireCenterLF, c.tL);
    CarData car;
    symmetricArms(car);
    if (c.zeroArmFlat >= 0) car.arm(c.zeroArmFlat) = 0;
    car.rollcenters[1][0] = 5;
    CarData before = car;
    EXPECT_EQ(frollcenterCalc(in, car, c.style), c.outcome);
    if (c.outcome != FrcOutcome::Ok) {
        EXPECT_EQ(std::memcmp(car.axispoints, before.axispoints, sizeof car.axispoints), 0);
        EXPECT_EQ(std::memcmp(car.instantcenters, before.instantcenters, sizeof car.instantcenters), 0);
        EXPECT_EQ(car.rollcenters[1][0], 5);
    } else {
        EXPECT_NEAR(car.rollcenters[1][0], 4.570, kGeomTol);
    }
}

// ZeroArmPointBeforeTireCentres has both a zero arm point and a zero right tire centre and expects
// SuspensionError, so the arm points are checked first. A text that is not a number counts as a
// missing tire centre, the same as 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrontRollCenterChecks,
    ::testing::Values(
        CheckCase{"AllGiven", -1, "30", "30", Style::Interactive, FrcOutcome::Ok},
        CheckCase{"ZeroArmPoint", armFlat(AxisZ, RearPivot, RightLower), "30", "30", Style::Interactive,
                  FrcOutcome::SuspensionError},
        CheckCase{"ZeroArmPointBeforeTireCentres", 0, "0", "30", Style::Interactive, FrcOutcome::SuspensionError},
        CheckCase{"RightTireCentreMissing", -1, "0", "30", Style::Interactive, FrcOutcome::TireCentersMissing},
        CheckCase{"LeftTireCentreText", -1, "30", "abc", Style::Interactive, FrcOutcome::TireCentersMissing}),
    [](const auto& info) { return std::string(info.param.name); });

struct RcTextCase {
    double h;
    const char* number;
    const char* words;
};

void PrintTo(const RcTextCase& c, std::ostream* os) { *os << "height " << c.h; }

class RcDialog : public ::testing::TestWithParam<RcTextCase> {};

TEST_P(RcDialog, FloorsBeforeDroppingTheSign) {
    CarData car;
    car.rollcenters[1][0] = GetParam().h;
    car.rollcenters[0][0] = 123;  // the lateral position is not shown
    const RcDialogTexts t = rcDialogTexts(car);
    EXPECT_EQ(t.height, GetParam().number);
    EXPECT_EQ(t.wording, GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(
    Heights, RcDialog,
    ::testing::Values(RcTextCase{-1.234, "1.24", "inches below ground"},
                      RcTextCase{1.239, "1.23", "inches Above ground"},
                      RcTextCase{0, "0", "inches Above ground"},
                      RcTextCase{-0.001, "0.01", "inches below ground"}));

}  // namespace
}  // namespace veltrace
