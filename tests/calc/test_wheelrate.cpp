/*
 * Checks the front wishbone and rear Panhard wheel rates, the wheelrates step that reads them from
 * the input boxes into CarData, the front/rear roll couple split, the rate texts and
 * analysisRecalc, which chains the calculations. Parameterised suites list each case with its
 * expected number, worked from the geometry in the comments. The failure tests check that an end
 * that fails keeps its earlier stored rates while the other end is still computed and stored.
 */
#include <gtest/gtest.h>

#include "calc/centerofgravity.h"
#include "calc/frontrollcenter.h"
#include "calc/rearrollcenter.h"
#include "calc/wheelrate.h"
#include "test_wheelrate_car.h"

namespace veltrace {
namespace {

constexpr double kRateTol = 1e-9;

// One front side: A 8, B 10, C 16, D 10, spring 400, tire centre 30, bar
// length 40 and arm 10 unless a case says otherwise.
struct FrontSide {
    double IC, OD, ID, BL, AL;
};

// Only the instant centre and the four sway bar values change between cases, so the spring part
// depends only on which side of the centerline the instant centre lies.
WishboneSide frontSide(const FrontSide& f) {
    WishboneSide s;
    s.pivotToSpring = 8;
    s.pivotToSwayBar = 10;
    s.pivotToBallJoint = 16;
    s.centerlineToPivot = 10;
    s.instantCenter = f.IC;
    s.springRate = 400;
    s.barOuter = f.OD;
    s.barInner = f.ID;
    s.barLength = f.BL;
    s.barArm = f.AL;
    s.tireCenter = 30;
    return s;
}

struct WishboneCase {
    const char* name;
    FrontSide side;
    double rate;
};

void PrintTo(const WishboneCase& c, std::ostream* os) { *os << c.name; }

class Wishbone : public ::testing::TestWithParam<WishboneCase> {};

// The bar part scales with OD⁴ − ID⁴: the hollow 1/0.5 bar gives 95.884 × (1 − 0.5⁴) = 89.891. An
// inner diameter equal to the outer, or a zero outer diameter, bar length or arm, leaves only the
// spring part.
TEST_P(Wishbone, SpringAndBarThroughTheInstantCentreLever) {
    const WishboneCase& c = GetParam();
    // The right side keeps the case's instant centre but has outer diameter 0, so its rate is
    // always the spring-only figure for that lever.
    const WishboneData d{frontSide(c.side), frontSide({c.side.IC, 0, 0, 40, 10})};  // right: spring only
    wheelrate w;
    w.getwheelrate_wishbone(d);
    ASSERT_EQ(w.problem, WheelProblem::None);
    EXPECT_NEAR(w.L, c.rate, kRateTol);
    EXPECT_NEAR(w.R, c.side.IC < 0 ? 88.89795918367346 : 196.0, kRateTol);
}

// Instant centre at -40 (across the centerline): lever (40+26)/(40+30), so the
// spring part is 0.25 * 400 * (66/70)^2 = 88.898; at +40: (40-26)/(40-30) = 1.4,
// spring part 196. A solid 1 in bar: 1104467 / (10*10*40) = 276.11675 lb/in,
// times (10/16)^2 and the lever squared.
INSTANTIATE_TEST_SUITE_P(
    Cases, Wishbone,
    ::testing::Values(
        WishboneCase{"SolidBar", {-40, 1, 0, 40, 10}, 88.89795918367346 + 95.88365457589286},
        WishboneCase{"HollowBar", {-40, 1, 0.5, 40, 10}, 88.89795918367346 + 89.89092616489955},
        WishboneCase{"NoOuterDiameter", {-40, 0, 0.5, 40, 10}, 88.89795918367346},
        WishboneCase{"NoBarLength", {-40, 1, 0.5, 0, 10}, 88.89795918367346},
        WishboneCase{"NoArmLength", {-40, 1, 0.5, 40, 0}, 88.89795918367346},
        WishboneCase{"InnerEqualsOuter", {-40, 1, 1, 40, 10}, 88.89795918367346},
        WishboneCase{"CentreOnOwnSide", {40, 1, 0, 40, 10}, 196.0 + 211.40188671875}),
    [](const auto& info) { return std::string(info.param.name); });

// A zero divisor on either side sets Error and zeroes both rates, not only the failing side's. It
// is tried first with the right pivot-to-ball-joint at 0, then with the left instant centre
// sitting on the tire centre.
TEST(Wishbone, ZeroDivisorFailsBothSides) {
    const WishboneData d{frontSide({-40, 1, 0, 40, 10}), frontSide({-40, 1, 0, 40, 10})};
    wheelrate ok;
    ok.getwheelrate_wishbone(d);
    ASSERT_EQ(ok.problem, WheelProblem::None);

    WishboneData noC = d;
    noC.right.pivotToBallJoint = 0;
    wheelrate w;
    w.getwheelrate_wishbone(noC);
    EXPECT_EQ(w.problem, WheelProblem::Error);
    EXPECT_EQ(w.L, 0.0);
    EXPECT_EQ(w.R, 0.0);

    WishboneData centreAtTire = d;
    centreAtTire.left.instantCenter = 30;  // dT = |30 - 30| = 0
    wheelrate w2;
    w2.getwheelrate_wishbone(centreAtTire);
    EXPECT_EQ(w2.problem, WheelProblem::Error);
    EXPECT_EQ(w2.L, 0.0);
}

// Rear: spring positions L 20, R 18; tire centres L 29, R 30; rates L 200, R 225.
PanhardData rear(double aL, double aR) { return {{20, 29, 200, aL}, {18, 30, 225, aR}}; }

struct PanhardCase {
    double aL, aR, L, R;
};

void PrintTo(const PanhardCase& c, std::ostream* os) { *os << "angles " << c.aL << " " << c.aR; }

class Panhard : public ::testing::TestWithParam<PanhardCase> {};

// Each spring's term is scaled by the cosine of its own angle. At 10/15 the left rate is
// 200(50/59)² cos10 + 225(12/59)² cos15 = 141.46 + 8.99 = 150.45.
TEST_P(Panhard, BothSpringsOverTheOppositeContactLine) {
    const PanhardCase& c = GetParam();
    wheelrate w;
    w.getwheelrate_panhard(rear(c.aL, c.aR));
    ASSERT_EQ(w.problem, WheelProblem::None);
    EXPECT_NEAR(w.L, c.L, kRateTol);
    EXPECT_NEAR(w.R, c.R, kRateTol);
}

// Upright springs: L = 200 (50/59)^2 + 225 (12/59)^2, R = 225 (47/59)^2 + 200 (9/59)^2.
INSTANTIATE_TEST_SUITE_P(
    Angles, Panhard,
    ::testing::Values(PanhardCase{0, 0, 152.94455616202242, 147.4360815857512},
                      PanhardCase{10, 15, 150.4452389793839, 142.50019434608555},
                      PanhardCase{90, 15, 0, 137.91706294508995},
                      PanhardCase{89.9, 15, 9.241259588364795, 137.9251854138165}));

// Any of the three fields at zero on either side gives Data rather than Error, and both rates stay
// 0.
TEST(Panhard, ZeroPositionTireCentreOrRateIsMissingData) {
    using Field = double PanhardSide::*;
    for (PanhardSide PanhardData::*side : {&PanhardData::left, &PanhardData::right})
        for (Field field : {&PanhardSide::springToCenterline, &PanhardSide::tireCenter, &PanhardSide::springRate}) {
            PanhardData d = rear(0, 0);
            (d.*side).*field = 0;
            wheelrate w;
            w.getwheelrate_panhard(d);
            EXPECT_EQ(w.problem, WheelProblem::Data);
            EXPECT_EQ(w.L, 0.0);
            EXPECT_EQ(w.R, 0.0);
        }
}

TEST(Panhard, ZeroTrackIsAnError) {
    PanhardData d = rear(0, 0);
    d.left.tireCenter = -30;  // tL + tR = 0
    wheelrate w;
    w.getwheelrate_panhard(d);
    EXPECT_EQ(w.problem, WheelProblem::Error);
    EXPECT_EQ(w.L, 0.0);
}

// In Interactive style a front failure shows only in frontFailed and the outcome stays Ok. The
// front slots keep 111/222 from before, while the rear rates are still computed and stored.
TEST(WheelRates, FrontFailureKeepsFrontAndStillStoresRear) {
    InputTexts in;
    testcar::completeInputs(in);
    in.setText(Input::LFPivotToBallJoint, "0");  // left pivot-to-ball-joint distance
    CarData car;
    car.instantcenters[0][0] = car.instantcenters[0][1] = -40;
    car.wheelratevals = {111, 222, 0, 0};
    const WheelRatesResult r = wheelrates(in, car, Style::Interactive);
    EXPECT_EQ(r.outcome, WheelRatesOutcome::Ok);
    EXPECT_TRUE(r.frontFailed);
    EXPECT_EQ(car.wheelratevals[0], 111);
    EXPECT_EQ(car.wheelratevals[1], 222);
    EXPECT_GT(car.wheelratevals[2], 0);
    EXPECT_GT(car.wheelratevals[3], 0);
}

// completeInputs' motion ratios and front tire centres match frontSide's, so the left front rate
// equals the spring-only wishbone figure. The right spring of 0 gives 0, so neither side reads the
// other's spring box.
TEST(WheelRates, TableTakesEachSideFromItsOwnBoxes) {
    InputTexts in;
    testcar::completeInputs(in);
    in.setText(Input::SwayBarOuter, "0");  // no bar
    in.setText(Input::SpringLF, "400");  // left front spring
    in.setText(Input::SpringRF, "0");    // right front spring
    CarData car;
    car.instantcenters[0][0] = car.instantcenters[0][1] = -40;
    ASSERT_EQ(wheelrates(in, car, Style::Silent).frontFailed, false);
    EXPECT_NEAR(car.wheelratevals[0], 88.89795918367346, kRateTol);
    EXPECT_EQ(car.wheelratevals[1], 0.0);
}

// A spring box that does not parse reads as 0 and gives RearData. The rear slots keep 333/444
// while the front is still stored.
TEST(WheelRates, RearFailureNamesTheProblemAndKeepsRear) {
    InputTexts in;
    testcar::completeInputs(in);
    in.setText(Input::SpringLR, "soft");  // left rear spring rate reads 0
    CarData car;
    car.instantcenters[0][0] = car.instantcenters[0][1] = -40;
    car.wheelratevals = {0, 0, 333, 444};
    EXPECT_EQ(wheelrates(in, car, Style::Interactive).outcome, WheelRatesOutcome::RearData);
    EXPECT_EQ(car.wheelratevals[2], 333);
    EXPECT_EQ(car.wheelratevals[3], 444);
    EXPECT_GT(car.wheelratevals[0], 0);  // the front was stored

    // A left rear tire centre of minus the right's makes the rear track 0, which gives RearError
    // rather than RearData.
    in.setText(Input::SpringLR, "225");
    in.setText(Input::TireCenterLR, "-29");  // rear track 0
    EXPECT_EQ(wheelrates(in, car, Style::Interactive).outcome, WheelRatesOutcome::RearError);
}

struct CoupleCase {
    const char* name;
    double frontRate;    // right front wheel rate with both front tire centres 1
    const char* rearRate;  // right rear spring rate, spring 1 in from the centerline
    bool ok;
    std::int32_t frontPct, rearPct;
    const char* frontText;
    const char* rearText;
};

void PrintTo(const CoupleCase& c, std::ostream* os) { *os << c.name; }

class RollCoupleSplit : public ::testing::TestWithParam<CoupleCase> {};

// With front tire centres of 1 and the rear spring 1 in from the centerline, the front share is
// frontRate/(frontRate + rearRate): 545/1000 = 54.5%. The stored whole percent rounds a half to
// the even neighbour (54.5 → 54, 55.5 → 56). A total of zero, whether both are zero or they
// cancel, gives ok false, keeps 60/40 and leaves both texts empty.
TEST_P(RollCoupleSplit, StoresHalfEvenWholePercentsShowsHundredths) {
    const CoupleCase& c = GetParam();
    InputTexts in;
    in.setText(Input::TireCenterRF, "1");
    in.setText(Input::TireCenterLF, "1");
    in.setText(Input::SpringRR, c.rearRate);
    in.setText(Input::RRSpringToCenterline, "1");
    CarData car;
    car.wheelratevals = {0, c.frontRate, 0, 0};
    car.rollstiffness = {60, 40};
    const RollCouple rc = rollcouple(in, car);
    EXPECT_EQ(rc.ok, c.ok);
    EXPECT_EQ(car.rollstiffness[0], c.frontPct);
    EXPECT_EQ(car.rollstiffness[1], c.rearPct);
    EXPECT_EQ(rc.frontText, c.frontText);
    EXPECT_EQ(rc.rearText, c.rearText);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RollCoupleSplit,
    ::testing::Values(
        CoupleCase{"HalfGoesDown", 545, "455", true, 54, 46, "54.5", "45.5"},
        CoupleCase{"HalfGoesUp", 555, "445", true, 56, 44, "55.5", "44.5"},
        CoupleCase{"DisplayIsCut", 5467, "4533", true, 55, 45, "54.67", "45.33"},
        CoupleCase{"NoMoments", 0, "0", false, 60, 40, "", ""},
        CoupleCase{"MomentsCancel", 100, "-100", false, 60, 40, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Values are floored to hundredths, so a negative value moves away from zero (−1.234 → −1.24), and
// whole numbers show no decimals.
TEST(WheelRateTexts, CutToHundredthsTowardMinusInfinity) {
    CarData car;
    car.wheelratevals = {123.456, -1.234, 0, 200};
    EXPECT_EQ(wrRateTexts(car), (std::array<std::string, 4>{"123.45", "-1.24", "0", "200"}));
}

// analysisRecalc must match running the CG, front roll centre, rear roll centre, wheel rate and
// roll couple steps silently in that order on a copy, and the two stored percentages must sum to
// 100.
TEST(AnalysisRecalc, RunsTheFourCalculationsThenTheSplit) {
    InputTexts in;
    testcar::completeInputs(in);
    CarData car;
    testcar::symmetricArms(car);
    CarData expected = car;
    getcenterofgravity(in, expected, Style::Silent);
    frollcenterCalc(in, expected, Style::Silent);
    rearrollcenter(in, expected, Style::Silent);
    wheelrates(in, expected, Style::Silent);
    const RollCouple rc = rollcouple(in, expected);
    ASSERT_TRUE(rc.ok);

    analysisRecalc(in, car);
    EXPECT_EQ(car.cgpos, expected.cgpos);
    EXPECT_EQ(car.rollcenters[1][0], expected.rollcenters[1][0]);
    EXPECT_EQ(car.rollcenters[1][1], 12.5);
    EXPECT_EQ(car.wheelratevals, expected.wheelratevals);
    EXPECT_GT(car.wheelratevals[0], 0);
    EXPECT_EQ(car.rollstiffness, expected.rollstiffness);
    EXPECT_EQ(car.rollstiffness[0] + car.rollstiffness[1], 100);
}

// With every box empty, only cgpos is reset to zero. The rear roll centre, the wheel rates and the
// roll stiffness keep their earlier values.
TEST(AnalysisRecalc, EmptyCarChangesNothingButTheCg) {
    InputTexts in;
    CarData car;
    car.cgpos = {1, 2, 3};
    car.rollcenters[1][1] = 9;
    car.wheelratevals = {1, 2, 3, 4};
    car.rollstiffness = {52, 48};
    analysisRecalc(in, car);
    EXPECT_EQ(car.cgpos, (std::array<double, 3>{0, 0, 0}));
    EXPECT_EQ(car.rollcenters[1][1], 9);
    EXPECT_EQ(car.wheelratevals, (std::array<double, 4>{1, 2, 3, 4}));
    EXPECT_EQ(car.rollstiffness, (std::array<std::int32_t, 2>{52, 48}));
}

}  // namespace
}  // namespace veltrace
