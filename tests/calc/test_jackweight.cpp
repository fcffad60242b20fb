// The jack weight page: turning one weight jacker and what the other three
// wheels then carry.

#include <gtest/gtest.h>

#include <ostream>

#include "calc/jackweight.h"

namespace veltrace {
namespace {

// Tire centres (boxes 1..4: RF, LF, RR, LR), scale weights (10..13: RF, LF,
// RR, LR), total weight and the CG's lateral offset.
struct Car {
    InputTexts in;
    CarData data;
    Car(const char* tRF, const char* tLF, const char* tRR, const char* tLR, const char* sRF,
        const char* sLF, const char* sRR, const char* sLR, double y) {
        in.setText(Input::TireCenterRF, tRF);
        in.setText(Input::TireCenterLF, tLF);
        in.setText(Input::TireCenterRR, tRR);
        in.setText(Input::TireCenterLR, tLR);
        in.setText(Input::ScaleRF, sRF);
        in.setText(Input::ScaleLF, sLF);
        in.setText(Input::ScaleRR, sRR);
        in.setText(Input::ScaleLR, sLR);
        in.setText(Input::TotalWeight, "3000");
        data.cgpos = {y, 15, 50};
    }
};

Car squareCar() { return Car("30", "30", "30", "30", "750", "750", "750", "750", 0); }
// W 3000, CG 1 in right; the two axles each carry 1500.
Car unequalCar() { return Car("31", "29", "32", "30", "740", "760", "800", "700", 1); }

struct JackCase {
    const char* name;
    Car (*car)();
    int box;           // 0 LF, 1 RF, 2 LR, 3 RR
    const char* typed;
    JackBoxes want;
};

void PrintTo(const JackCase& c, std::ostream* os) { *os << c.name; }

class JackRule : public testing::TestWithParam<JackCase> {};

TEST_P(JackRule, OtherThreeWheels) {
    const JackCase& c = GetParam();
    const Car car = c.car();
    // What the other boxes showed before does not matter: each case starts
    // from the scale weights.
    JackBoxes boxes{"1", "2", "3", "4"};
    boxes[c.box] = c.typed;
    EXPECT_EQ(jackRule(c.box, boxes, car.in, car.data), JackOutcome::Done);
    EXPECT_EQ(boxes, c.want);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JackRule,
    testing::Values(
        JackCase{"SquareLeftFront", squareCar, 0, "800", {"800", "700", "700", "800"}},
        JackCase{"SquareRightFront", squareCar, 1, "800", {"700", "800", "800", "700"}},
        JackCase{"SquareLeftRear", squareCar, 2, "800", {"700", "800", "800", "700"}},
        JackCase{"SquareRightRear", squareCar, 3, "800", {"800", "700", "700", "800"}},
        // Left rear 700 − 50; the right front from the moments about the left
        // front tire line, 38800 / 60; the left front gets the rest of 1500.
        JackCase{"UnequalTracksRightRear", unequalCar, 3, "850",
                 {"853.333333333333", "646.666666666667", "650", "850"}},
        // An emptied box computes as 0, then shows "0".
        JackCase{"EmptiedLeftFront", squareCar, 0, "", {"0", "1500", "1500", "0"}}),
    [](const testing::TestParamInfo<JackCase>& info) { return std::string(info.param.name); });

// A car that is not square in any direction, with its CG where its scale
// weights put it. Lateral positions (+ right): RF 31, LF -29, RR 32, LR -30;
// LF 760, RF 740, LR 700, RR 800, so each axle carries 1500 and the lateral
// moment is 740·31 − 760·29 + 800·32 − 700·30 = 5500 = W·y.
// Turning one jacker to J keeps both axle loads and the moment, which fixes
// the other three wheels (worked out by hand, not by the rule's formulas):
//   LF 800: RF 700; front moment −1500, so 32 RR − 30 LR = 7000 with
//           LR + RR = 1500: RR = 52000 / 62, LR = 41000 / 62.
//   RF 800: LF 700; front moment 4500, rear 1000: RR = 46000 / 62.
//   LR 650: RR 850; rear moment 7700, front −2200: 31 RF − 29 LF = −2200
//           with LF + RF = 1500: RF = 41300 / 60.
//   RR 750: LR 750; rear moment 1500, front 4000: RF = 47500 / 60.
struct AsymmetricCase {
    const char* name;
    int box;
    const char* typed;
    double lf, rf, lr, rr;
};

void PrintTo(const AsymmetricCase& c, std::ostream* os) { *os << c.name; }

class JackAsymmetric : public testing::TestWithParam<AsymmetricCase> {};

TEST_P(JackAsymmetric, AxleLoadsAndMomentStay) {
    const AsymmetricCase& c = GetParam();
    const Car car("31", "29", "32", "30", "740", "760", "800", "700", 5500.0 / 3000);
    JackBoxes boxes{"1", "2", "3", "4"};
    boxes[c.box] = c.typed;
    ASSERT_EQ(jackRule(c.box, boxes, car.in, car.data), JackOutcome::Done);
    const double want[4] = {c.lf, c.rf, c.lr, c.rr};
    for (Wheel w : kWheels) EXPECT_NEAR(leadingNumber(boxes[at(w)]), want[at(w)], 1e-9) << "wheel " << at(w);
}

INSTANTIATE_TEST_SUITE_P(
    Corners, JackAsymmetric,
    testing::Values(
        AsymmetricCase{"LeftFront", 0, "800", 800, 700, 41000.0 / 62, 52000.0 / 62},
        AsymmetricCase{"RightFront", 1, "800", 700, 800, 1500 - 46000.0 / 62, 46000.0 / 62},
        AsymmetricCase{"LeftRear", 2, "650", 1500 - 41300.0 / 60, 41300.0 / 60, 650, 850},
        AsymmetricCase{"RightRear", 3, "750", 1500 - 47500.0 / 60, 47500.0 / 60, 750, 750}),
    [](const testing::TestParamInfo<AsymmetricCase>& info) { return std::string(info.param.name); });

TEST(JackRule, NoTireCentresChangesNothing) {
    for (Wheel missing : kWheels) {
        Car car = squareCar();
        car.in.setText(tireCenter(missing), "");
        JackBoxes boxes{"", "750", "750", "750"};
        const JackBoxes before = boxes;
        EXPECT_EQ(jackRule(0, boxes, car.in, car.data), JackOutcome::Skipped);
        EXPECT_EQ(boxes, before);
    }
}

// Tire centres that cancel out (a negative one typed in) divide the rear
// moment by 0: the right front, written first, keeps its new text; the box
// that was left stays empty.
TEST(JackRule, FailureKeepsWhatWasWritten) {
    Car car("30", "30", "30", "-30", "750", "750", "750", "750", 0);
    JackBoxes boxes{"", "1", "2", "3"};
    EXPECT_EQ(jackRule(0, boxes, car.in, car.data), JackOutcome::Failed);
    EXPECT_EQ(boxes, (JackBoxes{"", "1500", "2", "3"}));
}

TEST(JackRule, OverflowFails) {
    Car car = squareCar();
    car.in.setText(Input::TotalWeight, "1e308");
    JackBoxes boxes{"800", "1", "2", "3"};
    EXPECT_EQ(jackRule(0, boxes, car.in, car.data), JackOutcome::Failed);
    EXPECT_EQ(boxes, (JackBoxes{"800", "700", "2", "3"}));
}

struct RefillCase {
    const char* name;
    JackBoxes before;
    JackBoxes after;
};

void PrintTo(const RefillCase& c, std::ostream* os) { *os << c.name; }

class JackRefill : public testing::TestWithParam<RefillCase> {};

TEST_P(JackRefill, OnlyWhenABoxReadsZero) {
    const RefillCase& c = GetParam();
    const Car car = unequalCar();
    JackBoxes boxes = c.before;
    jackRefill(boxes, car.in);
    EXPECT_EQ(boxes, c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JackRefill,
    testing::Values(RefillCase{"AllSet", {"800", "700", "700", "800"}, {"800", "700", "700", "800"}},
                    RefillCase{"OneZero", {"800", "0", "700", "800"}, {"760", "740", "700", "800"}},
                    RefillCase{"OneEmpty", {"", "700", "700", "800"}, {"760", "740", "700", "800"}},
                    RefillCase{"OneText", {"800", "700", "abc", "800"}, {"760", "740", "700", "800"}}),
    [](const testing::TestParamInfo<RefillCase>& info) { return std::string(info.param.name); });

TEST(JackWriteBack, ScaleWeightBoxesTakeTheJackWeights) {
    Car car = unequalCar();
    jackWriteBack({"853.333333333333", "646.666666666667", "650", "850lbs"}, car.in);
    EXPECT_EQ(car.in.text(Input::ScaleLF), "853.333333333333");
    EXPECT_EQ(car.in.text(Input::ScaleRF), "646.666666666667");
    EXPECT_EQ(car.in.text(Input::ScaleLR), "650");
    EXPECT_EQ(car.in.text(Input::ScaleRR), "850");
}

}  // namespace
}  // namespace veltrace
