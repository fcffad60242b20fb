/*
 * Checks the center-of-gravity calculation and its dialog texts, driven only by input box texts.
 * Each run starts from balancedCar, changes a few boxes, then reads cgpos: index 0 is the lateral
 * offset, 1 the height above ground and 2 the distance behind the front axle. Parameterized suites
 * cover where a failing input stops the calculation under the interactive and silent styles.
 * Others cover how cgDialogTexts cuts and words the numbers, and how fillcgweights fills the total
 * and front weights from the four scale weights.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calc/centerofgravity.h"

namespace veltrace {
namespace {

// For values that come out of divisions and square roots; results that must come out exact use
// EXPECT_EQ instead.
constexpr double kTol = 1e-9;

// L 100, track 30 front / 29 rear, W 3000, r 12, F1 1500, H 10, F2 1500,
// four scale weights of 750: a car balanced in every direction.
InputTexts balancedCar() {
    InputTexts in;
    in.setText(Input::Wheelbase, "100");
    // Front tire centres 30, rear 29. The four scales sum to 3000, the entered total, with 1500 on
    // each axle.
    for (Wheel w : kWheels) {
        in.setText(tireCenter(w), w == Wheel::LF || w == Wheel::RF ? "30" : "29");
        in.setText(scaleWeight(w), "750");
    }
    in.setText(Input::TotalWeight, "3000");
    in.setText(Input::RollingRadius, "12");
    in.setText(Input::FrontWeightLevel, "1500");
    in.setText(Input::RearLift, "10");
    // The front weighs the same lifted as level, so the jack-up adds nothing to the 12 in rolling
    // radius.
    in.setText(Input::FrontWeightLifted, "1500");
    return in;
}

TEST(CenterOfGravity, BalancedCarSitsOnTheCenterlineAtAxleHeightHalfwayBack) {
    InputTexts in = balancedCar();
    CarData car;
    ASSERT_EQ(getcenterofgravity(in, car, Style::Interactive), CgOutcome::Ok);
    // Exactly zero: equal weights on equal tire centres cancel without rounding.
    EXPECT_EQ(car.cgpos[0], 0.0);
    EXPECT_NEAR(car.cgpos[1], 12.0, kTol);
    // Both this car and the uneven one put 1500 of 3000 lb on the rear scales: half of the 100 in
    // wheelbase.
    EXPECT_NEAR(car.cgpos[2], 50.0, kTol);

    const CgDialogTexts t = cgDialogTexts(car);
    EXPECT_EQ(t.number[0], "0");
    // A lateral of zero is worded as the driver side.
    EXPECT_EQ(t.wording[0], "inches to the driver side of the chassis centerline.");
    EXPECT_EQ(t.number[1], "12");
    EXPECT_EQ(t.wording[1], "inches above ground.");
    EXPECT_EQ(t.number[2], "50");
    EXPECT_EQ(t.wording[2], "inches behind the front axle.");
    EXPECT_TRUE(t.plausible);
}

TEST(CenterOfGravity, UnevenCarFollowsTheJackUpFormulas) {
    InputTexts in = balancedCar();
    // RF 800, LF 700, RR 760, LR 740; tire centres RF 30, LF 31, RR 29, LR 29.5.
    in.setText(Input::TireCenterLF, "31");
    in.setText(Input::TireCenterLR, "29.5");
    in.setText(Input::ScaleRF, "800");
    in.setText(Input::ScaleLF, "700");
    in.setText(Input::ScaleRR, "760");
    in.setText(Input::ScaleLR, "740");
    in.setText(Input::FrontWeightLifted, "1520");  // the front gains 20 lb with the rear 10 in up
    CarData car;
    ASSERT_EQ(getcenterofgravity(in, car, Style::Interactive), CgOutcome::Ok);
    // ((800*30 + 29*760) - (29.5*740 + 700*31)) / 3000 = 2510 / 3000
    EXPECT_NEAR(car.cgpos[0], 2510.0 / 3000.0, kTol);
    // 20 * 100 * sqrt(100^2 - 10^2) / (10 * 3000) + 12
    EXPECT_NEAR(car.cgpos[1], 18.6332495807108, 1e-12);
    EXPECT_NEAR(car.cgpos[2], 50.0, kTol);
}

struct RunCase {
    const char* name;
    Input::Id box;
    const char* text;
    Style style;
    CgOutcome outcome;
    bool lateralKept;  // cgpos(0) computed, (1) and (2) left at 0
};

// Lets gtest print a failing case by its name instead of by its raw bytes.
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class CgRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(CgRun, StopsAtTheFailingStep) {
    const RunCase& c = GetParam();
    InputTexts in = balancedCar();
    in.setText(Input::ScaleRF, "800");  // lateral result 50 * 30 / 3000 = 0.5
    in.setText(c.box, c.text);
    CarData car;
    // Preset to 7 so the test can see which results the run overwrote with zero.
    car.cgpos = {7, 7, 7};
    EXPECT_EQ(getcenterofgravity(in, car, c.style), c.outcome);
    // Only the lateral result can survive a failure, and only when the failing step comes after
    // it.
    const double lateral = c.lateralKept ? 0.5 : 0.0;
    EXPECT_NEAR(car.cgpos[0], lateral, kTol);
    EXPECT_EQ(car.cgpos[1], 0.0);
    EXPECT_EQ(car.cgpos[2], 0.0);
}

// Interactively, a zero lift or a negative weight gives SuspensionError. Unreadable text gives
// DataError. Both stop before the lateral result. A lift of 120 beyond the 100 in wheelbase fails
// after it. Silently, a zero lift also fails only after the lateral result, but a zero total
// weight fails before it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CgRun,
    ::testing::Values(
        RunCase{"InteractiveZeroHeight", Input::RearLift, "0", Style::Interactive, CgOutcome::SuspensionError, false},
        RunCase{"InteractiveNegativeWeight", Input::ScaleLR, "-5", Style::Interactive, CgOutcome::SuspensionError, false},
        RunCase{"InteractiveEmptyBox", Input::TireCenterRR, "", Style::Interactive, CgOutcome::DataError, false},
        RunCase{"InteractiveTwoPoints", Input::RollingRadius, "1.2.3", Style::Interactive, CgOutcome::DataError, false},
        RunCase{"InteractiveTrailingLetters", Input::Wheelbase, "100in", Style::Interactive, CgOutcome::DataError, false},
        RunCase{"InteractiveHigherThanWheelbase", Input::RearLift, "120", Style::Interactive, CgOutcome::DataError, true},
        RunCase{"SilentHigherThanWheelbase", Input::RearLift, "120", Style::Silent, CgOutcome::DataError, true},
        RunCase{"SilentZeroHeight", Input::RearLift, "0", Style::Silent, CgOutcome::DataError, true},
        RunCase{"SilentZeroWeight", Input::TotalWeight, "0", Style::Silent, CgOutcome::DataError, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CenterOfGravity, StrictCheckRunsInBoxOrder) {
    InputTexts in = balancedCar();
    in.setText(Input::TireCenterLF, "0");
    in.setText(Input::FrontWeightLifted, "x");
    CarData car;
    // The zero tire centre is met first, so its SuspensionError wins over the unreadable lifted
    // weight.
    EXPECT_EQ(getcenterofgravity(in, car, Style::Interactive), CgOutcome::SuspensionError);
    in.setText(Input::TireCenterLF, "abc");
    in.setText(Input::FrontWeightLifted, "0");
    // With the two faults swapped, the unreadable tire centre is met first and gives DataError.
    EXPECT_EQ(getcenterofgravity(in, car, Style::Interactive), CgOutcome::DataError);
}

TEST(CenterOfGravity, SilentRunReadsTheLeadingNumber) {
    InputTexts in = balancedCar();
    in.setText(Input::RollingRadius, "1.2.3");
    CarData car;
    ASSERT_EQ(getcenterofgravity(in, car, Style::Silent), CgOutcome::Ok);
    // "1.2.3" is read as 1.2. The front weights are equal, so the height is the rolling radius
    // itself.
    EXPECT_NEAR(car.cgpos[1], 1.2, kTol);
}

TEST(CenterOfGravity, SilentEmptyCarLeavesEverythingZero) {
    InputTexts in;
    CarData car;
    car.cgpos = {1, 2, 3};
    // With every box empty, the silent run fails and still zeroes all three results.
    EXPECT_EQ(getcenterofgravity(in, car, Style::Silent), CgOutcome::DataError);
    EXPECT_EQ(car.cgpos, (std::array<double, 3>{0, 0, 0}));
}

struct TextCase {
    double lateral, height;
    const char* lateralText;
    const char* lateralWords;
    const char* heightText;
    const char* heightWords;
    // Whether the dialog calls the result believable; in the rows it holds only for heights from 8
    // to 36 in, ends included.
    bool plausible;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << "lateral " << c.lateral << " height " << c.height;
}

class CgTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(CgTexts, CutsTowardZeroAndWordsTheDirection) {
    const TextCase& c = GetParam();
    CarData car;
    // The longitudinal value is negative to show that its sign is dropped and its wording stays
    // "behind".
    car.cgpos = {c.lateral, c.height, -3.456};
    const CgDialogTexts t = cgDialogTexts(car);
    EXPECT_EQ(t.number[0], c.lateralText);
    EXPECT_EQ(t.wording[0], c.lateralWords);
    EXPECT_EQ(t.number[1], c.heightText);
    EXPECT_EQ(t.wording[1], c.heightWords);
    // Cut, not rounded, to two decimals: 3.456 shows as 3.45.
    EXPECT_EQ(t.number[2], "3.45");
    EXPECT_EQ(t.wording[2], "inches behind the front axle.");
    EXPECT_EQ(t.plausible, c.plausible);
}

const char* kDriver = "inches to the driver side of the chassis centerline.";
// Negative and zero laterals take the driver wording, positive ones the passenger wording.
const char* kPassenger = "inches to the passenger side of the chassis centerline.";

INSTANTIATE_TEST_SUITE_P(
    Cases, CgTexts,
    ::testing::Values(
        TextCase{0, 8.004, "0", kDriver, "8", "inches above ground.", true},
        TextCase{0, 7.999, "0", kDriver, "7.99", "inches above ground.", false},
        TextCase{-1.238, 8, "1.23", kDriver, "8", "inches above ground.", true},
        TextCase{1.238, 36, "1.23", kPassenger, "36", "inches above ground.", true},
        TextCase{0.29, 36.001, "0.29", kPassenger, "36", "inches above ground.", false},
        TextCase{0, -2.5, "0", kDriver, "2.5", "inches below ground.", false}));

// Entering the tab: A and C follow the scale weights only when all four are known.
struct FillCase {
    // The four scale texts in, and the texts expected in the total and front weight boxes
    // afterwards.
    const char* rf;
    const char* lf;
    const char* rr;
    const char* lr;
    const char* total;
    const char* front;
};
class FillCgWeights : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillCgWeights, TotalsOrZero) {
    const FillCase& c = GetParam();
    InputTexts in;
    // Stale values, so a case proves that both boxes were rewritten.
    in.setText(Input::TotalWeight, "2999");
    in.setText(Input::FrontWeightLevel, "1499");
    in.setText(Input::ScaleRF, c.rf);
    in.setText(Input::ScaleLF, c.lf);
    in.setText(Input::ScaleRR, c.rr);
    in.setText(Input::ScaleLR, c.lr);
    fillcgweights(in);
    EXPECT_EQ(in.text(Input::TotalWeight), c.total);
    EXPECT_EQ(in.text(Input::FrontWeightLevel), c.front);
}

INSTANTIATE_TEST_SUITE_P(
    CenterOfGravity, FillCgWeights,
    ::testing::Values(FillCase{"700", "800", "750.5", "760", "3010.5", "1500"},
                      FillCase{"700", "0", "750", "760", "0", "0"},
                      FillCase{"700", "800", "750", "", "0", "0"},
                      FillCase{"-5", "5", "10", "10", "20", "0"}));

}  // namespace
}  // namespace veltrace
