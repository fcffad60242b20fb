/*
 * Checks fillSummary, which writes the summary page's labels from the input texts, the car data
 * and a SummarySources holding texts taken from other pages. Each test starts from
 * testcar::completeInputs and presets every label to "old", so a label still reading "old"
 * afterwards was never reached. The failure tests show that the filling runs in steps and stops at
 * the first step that fails, leaving the later labels as they were. A step with nothing to show
 * writes an empty label and lets the filling go on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calc/summary.h"
#include "calc/wheelrate.h"
#include "test_wheelrate_car.h"

namespace veltrace {
namespace {

constexpr const char* kOld = "old";

SummaryTexts oldTexts() {
    SummaryTexts t;
    for (auto* a : {&t.scaleWeights, &t.springRates, &t.rideRates, &t.wheelRates, &t.crossWeights,
                    &t.weightTransfer})
        a->fill(kOld);
    for (auto* s : {&t.gs, &t.banking, &t.loadFront, &t.loadRear, &t.wdFront, &t.wdRear, &t.wdLeft,
                    &t.wdRight, &t.wdTotal, &t.cogX, &t.cogXWords, &t.cogZ, &t.cogZWords, &t.cogY,
                    &t.cogYWords, &t.rcFront, &t.rcRear, &t.rsFront, &t.rsRear, &t.gallons})
        *s = kOld;
    return t;
}

class Summary : public ::testing::Test {
protected:
    Summary() {
        testcar::completeInputs(in);
        car.instantcenters[0][0] = car.instantcenters[0][1] = -40;
        src.crossWeights = {"1", "2", "3", "4"};
        src.weightTransfer = {"5", "6", "7", "8"};
        src.frontDiff = "F";
        src.rearDiff = "R";
        // boxC feeds the banking label and boxD the gs label, so "0" makes both read 0 for the
        // complete car.
        src.boxC = "0";
        src.boxD = "0";
    }
    SummaryTexts fill() {
        SummaryTexts out = oldTexts();
        fillSummary(out, in, car, src);
        return out;
    }
    // Floors each wheel rate to tenths and prints it the way the rate labels print, so the
    // expectations follow whatever rates the run left in the car.
    static std::array<std::string, 4> tenths(const CarData& c) {
        std::array<std::string, 4> t;
        for (int i = 0; i < 4; ++i) t[i] = plainText(floorTenths(c.wheelratevals[i]));
        return t;
    }

    InputTexts in;
    CarData car;
    SummarySources src;
};

TEST_F(Summary, CompleteCarFillsEveryLabel) {
    // cgpos holds the lateral position, the height, then the distance behind the front axle.
    // 15.678 and 52.999 floor to 15.67 and 52.99.
    car.cgpos = {0, 15.678, 52.999};
    car.rollcenters[1][0] = 4.57;
    car.rollcenters[1][1] = 12.5;
    const SummaryTexts t = fill();

    EXPECT_EQ(t.scaleWeights, (std::array<std::string, 4>{"880", "820", "780", "720"}));
    EXPECT_EQ(t.springRates, (std::array<std::string, 4>{"425", "400", "225", "200"}));
    EXPECT_EQ(t.wheelRates, tenths(car));  // car now holds the rates with the bar
    EXPECT_EQ(t.crossWeights, src.crossWeights);
    EXPECT_EQ(t.weightTransfer, src.weightTransfer);
    EXPECT_EQ(t.gs, "0");
    EXPECT_EQ(t.banking, "0");
    EXPECT_EQ(t.loadFront, "F");
    EXPECT_EQ(t.loadRear, "R");
    EXPECT_EQ(t.cogX, "0");
    EXPECT_EQ(t.cogXWords, "inches to the driver side of the chassis centerline.");
    EXPECT_EQ(t.cogY, "15.67");
    EXPECT_EQ(t.cogYWords, "inches above ground.");
    EXPECT_EQ(t.cogZ, "52.99");
    EXPECT_EQ(t.cogZWords, "inches behind the front axle.");
    EXPECT_EQ(t.rcFront, "4.57");
    EXPECT_EQ(t.rcRear, "12.5");
    EXPECT_EQ(t.gallons, "18");
    // 1700 of 3200 in front before the jack-up: 53.125 -> 53.1; left 1660 -> 51.8.
    EXPECT_EQ(t.wdFront, "53.1 %  ;  1700 lbs.");
    EXPECT_EQ(t.wdRear, "46.9 %  ;  1500 lbs.");
    EXPECT_EQ(t.wdLeft, "51.8 %  ;  1660 lbs.");
    EXPECT_EQ(t.wdRight, "48.2 %  ;  1540 lbs.");
    EXPECT_EQ(t.wdTotal, "3200 lbs.");
    // Front moment 30*(RF+LF), rear 200*20 + 20*225.
    const double front = 30 * (car.wheelratevals[0] + car.wheelratevals[1]);
    // The front share of the front plus rear moments, in percent, floored to tenths.
    EXPECT_EQ(t.rsFront, plainText(floorTenths(100 * front / (front + 8500))));
}

// The ride rates are the wheel rates of the same car with both sway bar sizes set to 0, computed
// here by wheelrates on a copy.
TEST_F(Summary, RideRatesLeaveTheSwayBarOut) {
    in.setText(Input::SwayBarOuter, "1.500");
    in.setText(Input::SwayBarInner, "0.750");
    InputTexts noBar = in;
    noBar.setText(Input::SwayBarOuter, "0");
    noBar.setText(Input::SwayBarInner, "0");
    CarData bare = car;
    wheelrates(noBar, bare, Style::Silent);

    const SummaryTexts t = fill();
    EXPECT_EQ(t.rideRates, tenths(bare));
    EXPECT_NE(t.rideRates[0], t.wheelRates[0]);  // the bar stiffens the front
    EXPECT_EQ(t.rideRates[2], t.wheelRates[2]);  // and leaves the rear alone
}

TEST_F(Summary, FailureMidwayStopsTheFilling) {
    // The front calculation fails (no pivot-to-ball-joint distance), so the
    // kept front rates make the front moment cancel the rear one.
    in.setText(Input::LFPivotToBallJoint, "0");
    in.setText(Input::SwayBarOuter, "1.500");
    in.setText(Input::TireCenterRF, "25");
    in.setText(Input::TireCenterLF, "25");
    car.wheelratevals = {-170, -170, 0, 0};  // 25 * -340 = -(200*20 + 20*225)
    const SummaryTexts t = fill();

    EXPECT_EQ(t.scaleWeights[0], "880");
    EXPECT_EQ(t.rideRates[0], "-170");
    EXPECT_EQ(t.wheelRates[0], "-170");
    // The fill stops at the stiffness step, whose front and rear moments sum to 0. The scale
    // weights and rates are written before that step; the CG, cross weight and distribution labels
    // come after it.
    EXPECT_EQ(t.rsFront, kOld);
    EXPECT_EQ(t.cogX, kOld);
    EXPECT_EQ(t.crossWeights[0], kOld);
    EXPECT_EQ(t.wdTotal, kOld);
}

TEST_F(Summary, FailureInTheRideRatesStopsTheFilling) {
    // A kept front rate that is not a number (the front calculation fails
    // and leaves it) stops the filling inside the ride-rate step.
    in.setText(Input::LFPivotToBallJoint, "0");
    in.setText(Input::SwayBarOuter, "1.500");
    in.setText(Input::SwayBarInner, "0.250");
    car.wheelratevals = {std::nan(""), 0, 0, 0};
    const SummaryTexts t = fill();
    // The spring rates come before the ride rates, so they are written. The wheel rates come after
    // the failing ride-rate step and keep "old".
    EXPECT_EQ(t.springRates[0], "425");
    EXPECT_EQ(t.rideRates[0], kOld);
    EXPECT_EQ(t.wheelRates[0], kOld);
}

// With no springs and no bar, both moments are 0. The stiffness labels are emptied instead of
// stopping the filling.
TEST_F(Summary, NoRollMomentsEmptyTheStiffnessLabels) {
    for (Input::Id box : {Input::SwayBarOuter, Input::SpringRF, Input::SpringLF, Input::SpringRR, Input::SpringLR})
        in.setText(box, "0");
    const SummaryTexts t = fill();
    EXPECT_EQ(t.rsFront, "");
    EXPECT_EQ(t.rsRear, "");
    EXPECT_EQ(t.gallons, "18");  // the filling went on
}

struct CgCase {
    double lateral, height;
    const char* x;
    const char* xWords;
    const char* y;
    const char* yWords;
};

void PrintTo(const CgCase& c, std::ostream* os) {
    *os << "lateral " << c.lateral << " height " << c.height;
}

class SummaryCg : public Summary, public ::testing::WithParamInterface<CgCase> {};

// The number is the magnitude cut to hundredths, so -2.345 shows 2.34, and the words carry the
// direction. A negative lateral position and 0 both read driver side, and a positive one reads
// passenger side. A negative height reads below ground and 0 reads above.
TEST_P(SummaryCg, NumbersWithoutSignWordsWithDirection) {
    const CgCase& c = GetParam();
    car.cgpos = {c.lateral, c.height, 50};
    const SummaryTexts t = fill();
    EXPECT_EQ(t.cogX, c.x);
    EXPECT_EQ(t.cogXWords, c.xWords);
    EXPECT_EQ(t.cogY, c.y);
    EXPECT_EQ(t.cogYWords, c.yWords);
}

const char* kDriver = "inches to the driver side of the chassis centerline.";
INSTANTIATE_TEST_SUITE_P(
    Cases, SummaryCg,
    ::testing::Values(
        CgCase{-2.345, -0.5, "2.34", kDriver, "0.5", "inches below ground."},
        CgCase{0, 0, "0", kDriver, "0", "inches above ground."},
        CgCase{1.238, 14, "1.23", "inches to the passenger side of the chassis centerline.", "14",
               "inches above ground."}));

// Unlike the CG labels, the roll center heights keep their sign and floor downward: -1.234 gives
// -1.24 and 10.1275 gives 10.12.
TEST_F(Summary, RollCenterHeightsKeepTheirSign) {
    car.rollcenters[1][0] = -1.234;
    car.rollcenters[1][1] = 10.1275;
    const SummaryTexts t = fill();
    EXPECT_EQ(t.rcFront, "-1.24");
    EXPECT_EQ(t.rcRear, "10.12");
}

// 1500 of 3000 in front is exactly 50, shown without a decimal.
TEST_F(Summary, WeightDistributionOfTheWorkedExample) {
    in.setText(Input::FrontWeightLevel, "1500");
    in.setText(Input::TotalWeight, "3000");
    in.setText(Input::ScaleRF, "750");
    in.setText(Input::ScaleLF, "750");
    EXPECT_EQ(fill().wdFront, "50 %  ;  1500 lbs.");
}

TEST_F(Summary, TotalIsTheTypedTextCutToSevenCharacters) {
    in.setText(Input::TotalWeight, "3250.125");
    EXPECT_EQ(fill().wdTotal, "3250.12 lbs.");
}

// A total weight of 0 empties all five distribution labels, the total included.
TEST_F(Summary, NoTotalWeightEmptiesTheDistribution) {
    in.setText(Input::TotalWeight, "0");
    const SummaryTexts t = fill();
    for (const std::string* s : {&t.wdFront, &t.wdRear, &t.wdLeft, &t.wdRight, &t.wdTotal})
        EXPECT_EQ(*s, "");
}

// The box texts are shown as plain numbers, so the trailing zero of 12.50 is dropped.
TEST_F(Summary, BoxesCAndDShowInPlainText) {
    src.boxC = "12.50";
    src.boxD = "1.2";
    const SummaryTexts t = fill();
    EXPECT_EQ(t.banking, "12.5");
    EXPECT_EQ(t.gs, "1.2");
}

}  // namespace
}  // namespace veltrace
