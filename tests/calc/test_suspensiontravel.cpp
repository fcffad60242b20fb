/*
 * Checks the front suspension travel model. travelLinkage turns a car's arm points and front tire
 * centres into a front-view linkage. travelPosition places that linkage for a body roll in degrees
 * and a heave in inches, then reports the roll center and each side's camber and half-track
 * change. travelSweep steps roll or heave through a range, keeping the positions it reached and
 * recording where and why it stopped. At rest the results must match the static front roll center
 * calculation, through every move the links must keep their lengths, and the last tests check the
 * travel table's texts and notes.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "calc/frontrollcenter.h"
#include "calc/suspensiontravel.h"
#include "calc/traveltable.h"
#include "frontrollcenter_cars.h"

namespace veltrace {
namespace {

using namespace testcar;

constexpr double kExact = 1e-9;        // what the linkage must keep
constexpr double kAngleConst = 1e-3;   // the static calculation's value of pi
// Full precision, used by moved to rotate the rest pivots; the model must agree with it to kExact.
constexpr double kPi = 3.14159265358979323846;

// Front view of each side: upper arm (10,16)-(22,16), lower arm (8-ish)
// (10,8)-(22,8), both 12 long and level; the upright stands upright from
// (22,8) to (22,16); the patch is 4 further out and 8 below, at 26.
//
//        10        22  26
//    16  o---------o
//                  |
//     8  o---------o
//     0                 *  patch
void rectangleArms(CarData& car) {
    // Each arm's two pivots differ only in z, so in front view each pivot axis is a single point:
    // (10,16) for the upper arms and (10,8) for the lower.
    for (int side = 0; side < 2; ++side) {
        setArm(car, 2 * side, {10, 16, 22}, {10, 16, 10}, {22, 16, 16});
        setArm(car, 2 * side + 1, {10, 8, 24}, {10, 8, 8}, {22, 8, 16});
    }
}

// A car builder for the parameterised tests. tire is used for both front tire centres.
struct TravelCar {
    const char* name;
    void (*build)(CarData&);
    double tire;
};

void PrintTo(const TravelCar& c, std::ostream* os) { *os << c.name; }

// The roll center modifiers act on a symmetric car, so each builder applies symmetricArms first,
// as the roll center geometry cases do.
void symmetricOnly(CarData& car) { symmetricArms(car); }
void raised(CarData& car) { symmetricArms(car); raiseUpperBallJoints(car); }
void leftOut(CarData& car) { symmetricArms(car); leftArmsOutboard(car); }
void rightOut(CarData& car) { symmetricArms(car); rightArmsOutboard(car); }
void bothOut(CarData& car) { symmetricArms(car); bothArmsOutboard(car); }

// The cars of the front roll center tests.
const TravelCar kStaticCars[] = {
    {"Symmetric", symmetricOnly, 30},          {"RaisedUpperBallJoints", raised, 30},
    {"LeftCentreOutboard", leftOut, 30},       {"RightCentreOutboard", rightOut, 30},
    {"BothCentresOutboard", bothOut, 30},      {"ParallelArms", parallelArms, 30},
};

// A failed setup is reported by the EXPECT, but the linkage is still returned, so the calling test
// carries on and fails on its own checks.
TravelLinkage linkageOf(const TravelCar& c) {
    CarData car;
    c.build(car);
    TravelLinkage k;
    EXPECT_EQ(travelLinkage(car, c.tire, c.tire, k), TravelSetup::Ok);
    return k;
}

class TravelAtRest : public ::testing::TestWithParam<TravelCar> {};

// Camber and half-track are changes from rest, so at roll 0 and heave 0 they must be exactly 0.
// The roll center only agrees with the static one to kAngleConst because the two use different
// values of pi.
TEST_P(TravelAtRest, RollCenterIsTheStaticOne) {
    const TravelCar& c = GetParam();
    CarData car;
    c.build(car);
    ASSERT_EQ(frontRollCenter(car, c.tire, c.tire), FrcOutcome::Ok);
    TravelPosition p;
    ASSERT_EQ(travelPosition(linkageOf(c), 0, 0, p), TravelOutcome::Ok);
    EXPECT_NEAR(p.rcLateral, car.rollcenters[0][0], kAngleConst);
    EXPECT_NEAR(p.rcHeight, car.rollcenters[1][0], kAngleConst);
    for (int s = 0; s < 2; ++s) {
        EXPECT_NEAR(p.camber[s], 0, kExact);
        EXPECT_NEAR(p.halfTrack[s], 0, kExact);
    }
}

INSTANTIATE_TEST_SUITE_P(Cars, TravelAtRest, ::testing::ValuesIn(kStaticCars),
                         [](const auto& info) { return std::string(info.param.name); });

// The arms that give the static calculation NoRollCenter still set up a linkage, but its rest
// position has no roll center either.
TEST(TravelAtRest, CentresOnTheGroundGiveNoRollCenterEither) {
    CarData car;
    for (int side = 0; side < 2; ++side) {
        setArm(car, 2 * side, {12, 0, 22}, {12, 0, 10}, {22, 0, 16});
        setArm(car, 2 * side + 1, {8, 7, 24}, {8, 7, 8}, {24, 6, 16});
    }
    TravelLinkage k;
    ASSERT_EQ(travelLinkage(car, 30, 30, k), TravelSetup::Ok);
    TravelPosition p;
    EXPECT_EQ(travelPosition(k, 0, 0, p), TravelOutcome::NoRollCenter);
}

// Where a rest point on the body ends up: rotated by roll degrees about the ground point on the
// centerline, then lowered by heave, so a negative heave lifts the body. Example: roll 0 and heave
// 1.5 take (10,16) to (10,14.5).
Vec2 moved(Vec2 p, double roll, double heave) {
    const double r = roll * kPi / 180;
    return {std::cos(r) * p.x + std::sin(r) * p.y, -std::sin(r) * p.x + std::cos(r) * p.y - heave};
}

double dist(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The body carries the pivots; arms, upright and the patch on the upright
// keep their lengths; the patch is on the floor.
void expectRigid(const TravelLinkage& k, const TravelPosition& p) {
    // For each side, the pivots must go exactly where the body takes them, and five distances must
    // hold: the two arm lengths, the upright, and the patch's distance to both ball joints, which
    // fixes the patch to the upright.
    for (int s = 0; s < 2; ++s) {
        const TravelSide &r = k.rest[s], &a = p.side[s];
        const Vec2 pu = moved(r.upperPivot, p.roll, p.heave), pl = moved(r.lowerPivot, p.roll, p.heave);
        EXPECT_NEAR(a.upperPivot.x, pu.x, kExact);
        EXPECT_NEAR(a.upperPivot.y, pu.y, kExact);
        EXPECT_NEAR(a.lowerPivot.x, pl.x, kExact);
        EXPECT_NEAR(a.lowerPivot.y, pl.y, kExact);
        EXPECT_NEAR(dist(a.upperBall, a.upperPivot), dist(r.upperBall, r.upperPivot), kExact);
        EXPECT_NEAR(dist(a.lowerBall, a.lowerPivot), dist(r.lowerBall, r.lowerPivot), kExact);
        EXPECT_NEAR(dist(a.upperBall, a.lowerBall), dist(r.upperBall, r.lowerBall), kExact);
        EXPECT_NEAR(dist(a.patch, a.lowerBall), dist(r.patch, r.lowerBall), kExact);
        EXPECT_NEAR(dist(a.patch, a.upperBall), dist(r.patch, r.upperBall), kExact);
        // The patch must lie exactly on the floor, not just within kExact.
        EXPECT_EQ(a.patch.y, 0.0);
    }
}

class TravelLinkageKeepsShape : public ::testing::TestWithParam<TravelCar> {};

TEST_P(TravelLinkageKeepsShape, ThroughSweepsAndCombinedPositions) {
    // The outboard cars bind after about 2.75 degrees of roll or 1.5 inches
    // up; every car gets that far, and where one stops it is for that.
    const TravelLinkage k = linkageOf(GetParam());
    // Sweeping from 0 to ±4 in steps of 0.25, at least 7 positions means every car reaches 1.5 in
    // either direction. Any stop must be for an unreachable position, not a missing roll center.
    for (TravelSweepKind kind : {TravelSweepKind::Roll, TravelSweepKind::Heave})
        for (double to : {-4.0, 4.0}) {
            const TravelSweep sw = travelSweep(k, kind, 0, to, 0.25);
            EXPECT_GE(sw.positions.size(), 7u) << to;
            for (const TravelStop& stop : sw.stops) EXPECT_EQ(stop.why, TravelOutcome::Unreachable);
            for (const TravelPosition& p : sw.positions) expectRigid(k, p);
        }
    // No sweep reaches these combined positions; each of them must solve and stay rigid.
    for (double roll : {-1.5, -0.5, 0.5, 1.5})
        for (double heave : {-0.5, 0.5, 1.5, 3.0}) {
            TravelPosition p;
            ASSERT_EQ(travelPosition(k, roll, heave, p), TravelOutcome::Ok) << roll << " " << heave;
            expectRigid(k, p);
        }
}

INSTANTIATE_TEST_SUITE_P(Cars, TravelLinkageKeepsShape, ::testing::ValuesIn(kStaticCars),
                         [](const auto& info) { return std::string(info.param.name); });

// The cars whose two sides mirror each other; the one-side outboard cars are left out.
const TravelCar kSymmetricCars[] = {
    {"Symmetric", symmetricOnly, 30},
    {"RaisedUpperBallJoints", raised, 30},
    {"BothCentresOutboard", bothOut, 30},
    {"ParallelArms", parallelArms, 30},
};

class SymmetricTravel : public ::testing::TestWithParam<TravelCar> {};

TEST_P(SymmetricTravel, HeaveKeepsTheRollCenterOnTheCenterline) {
    const TravelLinkage k = linkageOf(GetParam());
    // -1.5 to 3 in steps of 0.25 is 19 positions, so the sweep may not stop anywhere.
    const TravelSweep sw = travelSweep(k, TravelSweepKind::Heave, -1.5, 3, 0.25);
    ASSERT_EQ(sw.positions.size(), 19u);
    for (const TravelPosition& p : sw.positions) {
        EXPECT_NEAR(p.rcLateral, 0, kExact) << p.heave;
        EXPECT_NEAR(p.rcFromPatches, 0, kExact) << p.heave;
        // With the car symmetric and not rolled, both sides must move alike.
        EXPECT_NEAR(p.camber[0], p.camber[1], kExact);
        EXPECT_NEAR(p.halfTrack[0], p.halfTrack[1], kExact);
    }
    // Not a trivial sweep: the roll center and the camber do move.
    EXPECT_GT(std::abs(sw.positions.back().rcHeight - sw.positions.front().rcHeight), 0.1);
    EXPECT_GT(std::abs(sw.positions.back().camber[0] - sw.positions.front().camber[0]), 0.1);
}

TEST_P(SymmetricTravel, RollingEitherWayGivesMirroredResults) {
    const TravelLinkage k = linkageOf(GetParam());
    // 0 to ±2.5 in steps of 0.25 gives 11 positions in each sweep, paired by index.
    const TravelSweep left = travelSweep(k, TravelSweepKind::Roll, 0, -2.5, 0.25);
    const TravelSweep right = travelSweep(k, TravelSweepKind::Roll, 0, 2.5, 0.25);
    ASSERT_EQ(left.positions.size(), 11u);
    ASSERT_EQ(right.positions.size(), 11u);
    for (std::size_t i = 0; i < 11; ++i) {
        const TravelPosition &a = right.positions[i], &b = left.positions[i];
        // Exact equality holds because a sweep's values land on the same decimals whichever way it
        // goes.
        EXPECT_EQ(a.roll, -b.roll);
        EXPECT_NEAR(a.rcLateral, -b.rcLateral, kExact) << a.roll;
        EXPECT_NEAR(a.rcFromPatches, -b.rcFromPatches, kExact);
        EXPECT_NEAR(a.rcHeight, b.rcHeight, kExact);
        // Rolling the other way swaps the sides: the lateral positions change sign, the height
        // stays the same, and each side's camber and half-track turn up on the other side.
        EXPECT_NEAR(a.camber[0], b.camber[1], kExact);
        EXPECT_NEAR(a.camber[1], b.camber[0], kExact);
        EXPECT_NEAR(a.halfTrack[0], b.halfTrack[1], kExact);
        EXPECT_NEAR(a.halfTrack[1], b.halfTrack[0], kExact);
    }
    // Rolled, the car is no longer symmetric.
    EXPECT_GT(std::abs(right.positions.back().rcLateral), 0.1);
    EXPECT_GT(std::abs(right.positions.back().camber[0] - right.positions.back().camber[1]), 0.1);
}

INSTANTIATE_TEST_SUITE_P(Cars, SymmetricTravel, ::testing::ValuesIn(kSymmetricCars),
                         [](const auto& info) { return std::string(info.param.name); });

// Tire centres of 26 put the patch where the drawing has it.
TravelLinkage rectangle() {
    CarData car;
    rectangleArms(car);
    TravelLinkage k;
    EXPECT_EQ(travelLinkage(car, 26, 26, k), TravelSetup::Ok);
    return k;
}

// Heave h: the upright stays upright and at its height, so the arms turn by
// a with 12 sin a = h and the wheel comes in by 12 (1 - cos a). The lines
// from the patches run parallel to the arms and meet on the centerline.
TEST(RectangleLinkage, HeaveAsDrawn) {
    const TravelLinkage k = rectangle();
    // Worked for h = 3: a = asin(0.25), in = 12 (1 - 0.968246) = 0.381, and the roll center is
    // 25.619 · 0.258199 = 6.615 below ground.
    for (double h : {3.0, 1.5, -0.5, -2.0}) {
        const double a = std::asin(h / 12);
        const double in = 12 * (1 - std::cos(a));
        TravelPosition p;
        ASSERT_EQ(travelPosition(k, 0, h, p), TravelOutcome::Ok) << h;
        for (int s = 0; s < 2; ++s) {
            EXPECT_NEAR(p.camber[s], 0, kExact) << h;
            EXPECT_NEAR(p.halfTrack[s], -in, kExact) << h;
        }
        EXPECT_NEAR(p.rcLateral, 0, kExact) << h;
        EXPECT_NEAR(p.rcHeight, -(26 - in) * std::tan(a), kExact) << h;
    }
}

// Roll phi: the upright turns with the body, so each wheel's camber changes
// by phi, the left one toward the car. The patch stays on the floor where
// 12 sin(b) = 14 sin(phi), b the arms' angle to the floor, at 14 cos(phi) +
// 12 cos(b) from the centerline. Both lines run parallel to the arms, which
// lean the same way: no roll center.
TEST(RectangleLinkage, RollAsDrawn) {
    const TravelLinkage k = rectangle();
    // Worked for phi = 2: 14 sin 2° = 0.48859, so cos b = 0.999171 and the patch sits at 13.99147
    // + 11.99005 = 25.98152, a half-track change of -0.01848.
    for (double phi : {2.0, -3.0, 4.0}) {
        const double r = phi * kPi / 180;
        const double out = 14 * std::cos(r) + 12 * std::sqrt(1 - std::pow(14 * std::sin(r) / 12, 2));
        TravelPosition p;
        // The position still fills camber and half-track even though it reports NoRollCenter.
        EXPECT_EQ(travelPosition(k, phi, 0, p), TravelOutcome::NoRollCenter) << phi;
        EXPECT_NEAR(p.camber[0], -phi, kExact);
        EXPECT_NEAR(p.camber[1], phi, kExact);
        EXPECT_NEAR(p.halfTrack[0], out - 26, kExact);
        EXPECT_NEAR(p.halfTrack[1], out - 26, kExact);
        expectRigid(k, p);
    }
}

// The optional start gives the two lower arm angles. Starting up to 0.7 radians off rest on the
// LeftCentreOutboard car, rolled 3 and heaved 1.5, must reach the same position as the default
// start.
TEST(TravelSolve, AStartFarFromTheAnswerLandsOnTheSamePosition) {
    const TravelLinkage k = linkageOf(kStaticCars[2]);
    TravelPosition plain;
    ASSERT_EQ(travelPosition(k, 3, 1.5, plain), TravelOutcome::Ok);
    for (double off : {-0.6, -0.25, 0.3, 0.7}) {
        const double guess[2] = {k.restLowerAngle[0] + off, k.restLowerAngle[1] - off};
        TravelPosition p;
        ASSERT_EQ(travelPosition(k, 3, 1.5, p, guess), TravelOutcome::Ok) << off;
        EXPECT_NEAR(p.rcHeight, plain.rcHeight, kExact);
        EXPECT_NEAR(p.camber[0], plain.camber[0], kExact);
        EXPECT_NEAR(p.camber[1], plain.camber[1], kExact);
    }
}

// The right side of this car does not close below about -0.12 radians of
// its lower arm; from a start there, only the search around the start can
// find the position.
TEST(TravelSolve, AStartWhereTheLinkageDoesNotCloseStillFindsThePosition) {
    // kStaticCars[3] is the RightCentreOutboard car.
    const TravelLinkage k = linkageOf(kStaticCars[3]);
    TravelPosition plain, p;
    ASSERT_EQ(travelPosition(k, 1, 0.5, plain), TravelOutcome::Ok);
    const double guess[2] = {k.restLowerAngle[0], -0.3};
    ASSERT_EQ(travelPosition(k, 1, 0.5, p, guess), TravelOutcome::Ok);
    EXPECT_NEAR(p.side[1].lowerBall.x, plain.side[1].lowerBall.x, kExact);
    EXPECT_NEAR(p.side[1].lowerBall.y, plain.side[1].lowerBall.y, kExact);
    EXPECT_NEAR(p.rcHeight, plain.rcHeight, kExact);
    expectRigid(k, p);
}

// Positions land on the start plus a whole number of steps, so 0 to 4 by 0.25 gives 17 exact
// values. Going down from 3 by 0.3, -2 falls between steps, so the sweep ends at 3 - 16 · 0.3 =
// -1.8 after 17 positions, and a heave sweep keeps roll at 0. A zero step over an empty range
// still gives its one position.
TEST(TravelSweepRange, PositionsLandOnTheirDecimals) {
    const TravelLinkage k = linkageOf(kStaticCars[0]);
    const TravelSweep up = travelSweep(k, TravelSweepKind::Roll, 0, 4, 0.25);
    ASSERT_EQ(up.positions.size(), 17u);
    for (std::size_t i = 0; i < 17; ++i) EXPECT_EQ(up.positions[i].roll, 0.25 * i);
    const TravelSweep odd = travelSweep(k, TravelSweepKind::Heave, 3, -2, 0.3);  // downward, -2 missed
    ASSERT_EQ(odd.positions.size(), 17u);
    EXPECT_DOUBLE_EQ(odd.positions.back().heave, -1.8);
    EXPECT_EQ(odd.positions.back().roll, 0.0);
    EXPECT_EQ(travelSweep(k, TravelSweepKind::Roll, 2, 2, 0).positions.size(), 1u);
}

struct RangeCase {
    double from, to, step;
    TravelRange expected;
};

TEST(TravelSweepRange, StepsThatCannotSweepGiveNothing) {
    const TravelLinkage k = linkageOf(kStaticCars[0]);
    // A step of 0.01 over 4 gives 401 positions and passes. A step of 0.0099 would give 405 and is
    // refused, as are zero and negative steps. A refused range gives an empty sweep.
    const RangeCase cases[] = {
        {0, 4, 0, TravelRange::NoStep},
        {0, 4, 0.01, TravelRange::Ok},  // 401 positions
        {0, 4, 0.0099, TravelRange::TooManySteps},
        {0, 1e300, 1e-300, TravelRange::TooManySteps},
        {0, 4, -1, TravelRange::NoStep},
    };
    for (const RangeCase& c : cases) {
        EXPECT_EQ(travelRangeCheck(c.from, c.to, c.step), c.expected) << c.step;
        const auto n = travelSweep(k, TravelSweepKind::Roll, c.from, c.to, c.step).positions.size();
        EXPECT_EQ(n, c.expected == TravelRange::Ok ? 401u : 0u) << c.step;
    }
}

// Arms about 16 and 10 long cannot follow the body 30 inches up: the sweep
// keeps what it reached and names the first position it could not.
TEST(TravelBadGeometry, UnreachablePositionStopsTheSweep) {
    const TravelLinkage k = linkageOf(kStaticCars[0]);
    const TravelSweep sw = travelSweep(k, TravelSweepKind::Heave, 0, -30, 1);
    ASSERT_EQ(sw.stops.size(), 1u);
    EXPECT_EQ(sw.stops[0].why, TravelOutcome::Unreachable);
    ASSERT_FALSE(sw.positions.empty());
    // Going down from 0, the stop lies one step below the last position kept and above -30, so the
    // sweep ended early.
    EXPECT_EQ(sw.stops[0].at, sw.positions.back().heave - 1);
    EXPECT_GT(sw.stops[0].at, -30);
    for (const TravelPosition& p : sw.positions) expectRigid(k, p);

    // Asked from 30 up to 3 down, it starts at rest and still shows the bump.
    const TravelSweep both = travelSweep(k, TravelSweepKind::Heave, -30, 3, 1);
    ASSERT_EQ(both.stops.size(), 1u);
    EXPECT_EQ(both.stops[0].at, sw.stops[0].at);
    ASSERT_FALSE(both.positions.empty());
    // The positions come out in ascending order, one step apart: from one step above the stop,
    // through rest, up to 3.
    EXPECT_EQ(both.positions.front().heave, sw.stops[0].at + 1);
    EXPECT_EQ(both.positions.back().heave, 3.0);
    for (std::size_t i = 1; i < both.positions.size(); ++i)
        EXPECT_EQ(both.positions[i].heave, both.positions[i - 1].heave + 1);
}

// The rectangle's rest position has no roll center, and the sweep stops there at once, even though
// the heaved positions of HeaveAsDrawn would have one. A sweep does not skip past a failing
// position.
TEST(TravelBadGeometry, RectangleAtRestHasNoRollCenterSoTheSweepStopsAtOnce) {
    const TravelSweep sw = travelSweep(rectangle(), TravelSweepKind::Heave, 0, 3, 0.5);
    ASSERT_EQ(sw.stops.size(), 1u);
    EXPECT_EQ(sw.stops[0].why, TravelOutcome::NoRollCenter);
    EXPECT_EQ(sw.stops[0].at, 0.0);
    EXPECT_TRUE(sw.positions.empty());
}

struct SetupCase {
    const char* name;
    void (*build)(CarData&);
    double tR, tL;
    TravelSetup expected;
};

void PrintTo(const SetupCase& c, std::ostream* os) { *os << c.name; }

class TravelSetupChecks : public ::testing::TestWithParam<SetupCase> {};

TEST_P(TravelSetupChecks, SaysWhyThereIsNoLinkage) {
    const SetupCase& c = GetParam();
    CarData car;
    if (c.build) c.build(car);
    TravelLinkage k;
    EXPECT_EQ(travelLinkage(car, c.tR, c.tL, k), c.expected);
}

// Empty has tire centres but no arms and gets NoArmData, and clearing a single arm gets the same.
// A right tire centre of 0 gives NoTireCenters. PivotAxisStraightUp puts both pivots at the same x
// and z, so the axis runs straight up.
INSTANTIATE_TEST_SUITE_P(
    Cars, TravelSetupChecks,
    ::testing::Values(
        SetupCase{"Empty", nullptr, 30, 30, TravelSetup::NoArmData},
        SetupCase{"OneArmMissing", [](CarData& c) { symmetricArms(c); setArm(c, RightLower, {}, {}, {}); },
                  30, 30, TravelSetup::NoArmData},
        SetupCase{"NoRightTire", symmetricOnly, 0, 30, TravelSetup::NoTireCenters},
        SetupCase{"BallJointsTogether",
                  [](CarData& c) { symmetricArms(c); setArm(c, LeftUpper, {12, 14, 22}, {12, 14, 10}, {24, 6, 16}); },
                  30, 30, TravelSetup::BadGeometry},
        SetupCase{"PivotAxisStraightUp",
                  [](CarData& c) { symmetricArms(c); setArm(c, RightUpper, {12, 18, 16}, {12, 14, 16}, {22, 15, 16}); },
                  30, 30, TravelSetup::BadGeometry},
        SetupCase{"Complete", symmetricOnly, 30, 30, TravelSetup::Ok}),
    [](const auto& info) { return std::string(info.param.name); });

// Odd numbers a car file can hold: every sweep ends quickly, and whatever it
// reports is a real number.
TEST(TravelBadGeometry, HostileNumbersNeverHangOrLeakNonNumbers) {
    // Each odd value goes into one flat arm coordinate of a symmetric car. Cars that fail setup
    // are skipped, and the rest must sweep both ways with finite results, all within 5 seconds.
    const double odd[] = {1e300, -1e300, 1e-300, 5e-324, 1e15, -7};
    const auto start = std::chrono::steady_clock::now();
    for (double v : odd)
        for (int flat : {armFlat(AxisX, BallJoint, LeftUpper), armFlat(AxisY, FrontPivot, RightLower),
                         armFlat(AxisZ, RearPivot, LeftLower)}) {
            CarData car;
            symmetricArms(car);
            car.arm(flat) = v;
            TravelLinkage k;
            if (travelLinkage(car, 30, 30, k) != TravelSetup::Ok) continue;
            for (TravelSweepKind kind : {TravelSweepKind::Roll, TravelSweepKind::Heave}) {
                const TravelSweep sw = travelSweep(k, kind, -4, 4, 0.5);
                for (const TravelStop& stop : sw.stops) EXPECT_TRUE(std::isfinite(stop.at));
                for (const TravelPosition& p : sw.positions)
                    for (double x : {p.rcHeight, p.rcLateral, p.rcFromPatches, p.camber[0],
                                     p.camber[1], p.halfTrack[0], p.halfTrack[1]})
                        EXPECT_TRUE(std::isfinite(x)) << v << " at " << flat;
            }
        }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

// --- The table's texts --------------------------------------------------

TEST(TravelTable, NumbersAreCutToHundredthsWithoutTheArithmeticsNoise) {
    // Values are floored to hundredths, so -1.2345 gives -1.24 and -0.001 gives -0.01. A value
    // within noise of a hundredth counts as that hundredth, so 2.9999999999999 shows 3, and ±1e-15
    // and -0.0 show 0. Large values keep all their digits.
    const std::pair<double, const char*> cases[] = {
        {-1e-15, "0"}, {1e-15, "0"}, {-0.0, "0"}, {2.9999999999999, "3"}, {-1.2345, "-1.24"},
        {1.239, "1.23"}, {-0.001, "-0.01"}, {123456789.126, "123456789.12"}};
    for (auto [v, t] : cases) EXPECT_EQ(travelNumber(v), t) << v;
}

TEST(TravelTable, RowOfAPosition) {
    TravelPosition p;
    p.roll = 1.25;
    p.rcHeight = 4.567;
    p.rcLateral = -12.341;
    p.rcFromPatches = -12.3;
    p.camber[0] = -0.5;
    p.camber[1] = 0.25;
    p.halfTrack[0] = -0.0199;
    p.halfTrack[1] = 0.1;
    // The columns are the label, roll center height, lateral position and position from the
    // patches, then camber and half-track change for side 0 and side 1. Each goes through
    // travelNumber, so -12.341 becomes -12.35 and -0.0199 becomes -0.02.
    const TravelRow expected{"Roll 1.25 deg", "4.56", "-12.35", "-12.3", "-0.5", "0.25", "-0.02", "0.1"};
    EXPECT_EQ(travelRow(p, TravelSweepKind::Roll), expected);
    p.heave = -2;
    EXPECT_EQ(travelRow(p, TravelSweepKind::Heave)[0], "Heave -2 in");
}

struct NoteCase {
    const char* name;
    void (*build)(CarData&);
    const char* tires;  // both front tire centres
    TravelBoxes boxes;
    bool ready;
    const char* note;
};

void PrintTo(const NoteCase& c, std::ostream* os) { *os << c.name; }

class TravelNotes : public ::testing::TestWithParam<NoteCase> {};

TEST_P(TravelNotes, SayWhatIsMissingOrWhereASweepStopped) {
    const NoteCase& c = GetParam();
    CarData car;
    if (c.build) c.build(car);
    InputTexts in;
    in.setText(Input::TireCenterRF, c.tires);
    in.setText(Input::TireCenterLF, c.tires);
    // travelResult reads both front tire centres from the texts. When it is not ready, neither
    // sweep may hold any position.
    const TravelResult r = travelResult(car, in, c.boxes);
    EXPECT_EQ(r.ready, c.ready);
    EXPECT_EQ(r.note, c.note);
    if (!r.ready) {
        EXPECT_TRUE(r.roll.positions.empty());
        EXPECT_TRUE(r.heave.positions.empty());
    }
}

// Boxes with just the roll step and the heave-up distance set; the rest keep their defaults.
TravelBoxes boxes(const char* rollStep, const char* up) {
    TravelBoxes b;
    b.rollStep = rollStep;
    b.heaveUp = up;
    return b;
}

// The note names each missing input, arms before tires. Once ready, it gives one line per sweep
// that was refused or stopped. A heave-up of 30 stops before -8.75, the minus sign showing the
// body going up.
INSTANTIATE_TEST_SUITE_P(
    Cars, TravelNotes,
    ::testing::Values(
        NoteCase{"EmptyCar", nullptr, "0", {}, false,
                 "Nothing to show yet. Missing: the A-arm points (Front Roll Center tab) and the "
                 "front tire centers (Tire Centers tab)."},
        NoteCase{"NoArms", nullptr, "30", {}, false,
                 "Nothing to show yet. Missing: the A-arm points (Front Roll Center tab)."},
        NoteCase{"NoTires", symmetricOnly, "", {}, false,
                 "Nothing to show yet. Missing: the front tire centers (Tire Centers tab)."},
        NoteCase{"Complete", symmetricOnly, "30", {}, true, ""},
        NoteCase{"StepZeroAndFarUp", symmetricOnly, "30", boxes("0", "30"), true,
                 "Roll: the step must be more than 0.\n"
                 "Heave stops before -8.75 in: the suspension cannot reach it (an arm too short to "
                 "keep the tire on the floor, or the linkage binds)."},
        NoteCase{"RectangleAtRest", rectangleArms, "26", boxes("1", "0"), true,
                 "Roll stops before 0 deg: the lines through the instant centers do not cross "
                 "there, so there is no roll center.\n"
                 "Heave stops before 0 in: the lines through the instant centers do not cross "
                 "there, so there is no roll center."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace veltrace
