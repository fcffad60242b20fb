// The weightchange class: how a test weight splits over the wheels, and when
// the class refuses.

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include "calc/weightchange.h"
#include "test_weightchange_car.h"

namespace veltrace {
namespace {

constexpr double kPound = 1e-9;  // corner weights are cents apart at most

using testcar::squareTable;

CarTable widerRightFront() {
    CarTable t = squareTable();
    t.tireCenter.RF = 32;
    return t;
}

struct SplitCase {
    const char* name;
    CarTable car;
    WeightTable weight;  // A, B, C, D
    double add[5];       // LF, RF, LR, RR, ncgh after addweight
    double sub[5];       // the same after subtractweight
};

class WeightSplit : public testing::TestWithParam<SplitCase> {};

void expectResults(const weightchange& r, const double (&want)[5]) {
    EXPECT_EQ(r.outcome, WeightOutcome::Ok);
    EXPECT_NEAR(r.LF, want[0], kPound);
    EXPECT_NEAR(r.RF, want[1], kPound);
    EXPECT_NEAR(r.LR, want[2], kPound);
    EXPECT_NEAR(r.RR, want[3], kPound);
    EXPECT_NEAR(r.ncgh, want[4], kPound);
}

TEST_P(WeightSplit, AddAndSubtract) {
    const SplitCase& c = GetParam();
    weightchange added;
    added.addweight(c.car, c.weight);
    expectResults(added, c.add);
    weightchange taken;
    taken.subtractweight(c.car, c.weight);
    expectResults(taken, c.sub);
}

// Hand-worked: Fs = floor(B·D/L), G = A + tRF − tRR, LFs = floor(Fs·G/front track),
// LRs = floor(Rs·A/rear track), all to the cent.
INSTANTIATE_TEST_SUITE_P(
    Cases, WeightSplit,
    testing::Values(
        // Fs 40, LFs 13.33 (1333.3 cents cut), RFs 26.67, Rs 60 split 20 / 40.
        SplitCase{"AheadOfTheAxle", squareTable(), {20, 40, 25, 100},
                  {763.33, 776.67, 770, 790, 47500.0 / 3100}, {736.67, 723.33, 730, 710, 42500.0 / 2900}},
        // A = 0: over the right rear tire centre, only the right rear takes it.
        SplitCase{"OverTheRightRearTire", squareTable(), {0, 0, 10, 50},
                  {750, 750, 750, 800, 45500.0 / 3050}, {750, 750, 750, 700, 44500.0 / 2950}},
        // Behind the axle: the front loses 20 lb, the rear gains 120 > D.
        SplitCase{"BehindTheAxle", squareTable(), {30, -20, 20, 100},
                  {740, 740, 810, 810, 47000.0 / 3100}, {760, 760, 690, 690, 43000.0 / 2900}},
        // Negative shares are floored down: −13.333 → −13.34.
        SplitCase{"NegativeShareFloorsDown", squareTable(), {20, -40, 0, 100},
                  {736.66, 723.34, 796.66, 843.34, 45000.0 / 3100},
                  {763.34, 776.66, 703.34, 656.66, 45000.0 / 2900}},
        // Right front 2 in further out than the right rear: G = A + 2.
        SplitCase{"WiderRightFront", widerRightFront(),
                  {20, 40, 25, 100},
                  {764.19, 775.81, 770, 790, 47500.0 / 3100}, {735.81, 724.19, 730, 710, 42500.0 / 2900}},
        // Zero weight: nothing moves, the CG height stays.
        SplitCase{"ZeroWeight", squareTable(), {20, 40, 25, 0},
                  {750, 750, 750, 750, 15}, {750, 750, 750, 750, 15}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

// Any scale weight, the wheelbase or a tire centre not above 0 is missing
// data; the CG height is not checked.
class WeightMissing : public testing::TestWithParam<testcar::TableField> {};

TEST_P(WeightMissing, EachCheckedValue) {
    for (double bad : {0.0, -5.0, std::nan("")}) {
        CarTable car = squareTable();
        GetParam().of(car) = bad;
        weightchange added, taken;
        added.addweight(car, {20, 40, 25, 100});
        taken.subtractweight(car, {20, 40, 25, 100});
        for (const weightchange* r : {&added, &taken}) {
            EXPECT_EQ(r->outcome, WeightOutcome::WeightDataMissing) << GetParam().name << " = " << bad;
            EXPECT_EQ(r->LF, 0);
            EXPECT_EQ(r->RF, 0);
            EXPECT_EQ(r->LR, 0);
            EXPECT_EQ(r->RR, 0);
            EXPECT_EQ(r->ncgh, 0);
        }
    }
}
INSTANTIATE_TEST_SUITE_P(CarTable, WeightMissing,
                         testing::ValuesIn(std::begin(testcar::kNeededFields), std::end(testcar::kNeededFields) - 1),
                         testcar::fieldName);

TEST(WeightChange, CgHeightZeroIsNotCheckedForTestWeight) {
    CarTable car = squareTable();
    car.cgHeight = 0;
    weightchange r;
    r.addweight(car, {20, 40, 25, 100});
    EXPECT_EQ(r.outcome, WeightOutcome::Ok);
    EXPECT_NEAR(r.ncgh, 2500.0 / 3100, kPound);
}

struct ErrorCase {
    const char* name;
    bool add;
    WeightTable weight;
};

class WeightArithmetic : public testing::TestWithParam<ErrorCase> {};

TEST_P(WeightArithmetic, GivesErrorAndZeroResults) {
    const ErrorCase& c = GetParam();
    weightchange r;
    if (c.add)
        r.addweight(squareTable(), c.weight);
    else
        r.subtractweight(squareTable(), c.weight);
    EXPECT_EQ(r.outcome, WeightOutcome::WeightError);
    EXPECT_EQ(r.LF + r.RF + r.LR + r.RR + r.ncgh, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WeightArithmetic,
    testing::Values(
        // Taking the whole car off leaves nothing to divide the CG moment by.
        ErrorCase{"SubtractWholeCar", false, {30, 50, 10, 3000}},
        // Adding minus the whole car: W + D = 0.
        ErrorCase{"AddMinusWholeCar", true, {30, 50, 10, -3000}},
        ErrorCase{"AddOverflows", true, {30, 1e300, 10, 1e300}},
        ErrorCase{"SubtractOverflows", false, {30, 1e300, 10, 1e300}}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

// storecornerweights: the boxes, and a box 9 that the CG calculation turns
// back into the new height: h = r + (box 9 − box 7)·L·sqrt(L² − E²)/(E·W).
TEST(StoreCornerWeights, WritesBoxesAndAJackReadingForTheNewHeight) {
    InputTexts in;
    CarData car;
    testcar::fill(in, car);
    storecornerweights(in, car, 763.33, 776.67, 770, 790, 15.5);
    EXPECT_EQ(in.text(Input::ScaleRF), "776.67");
    EXPECT_EQ(in.text(Input::ScaleLF), "763.33");
    EXPECT_EQ(in.text(Input::ScaleRR), "790");
    EXPECT_EQ(in.text(Input::ScaleLR), "770");
    EXPECT_EQ(in.text(Input::TotalWeight), "3100");
    EXPECT_EQ(in.text(Input::FrontWeightLevel), "1540");
    EXPECT_EQ(car.cgpos[1], 15.5);
    EXPECT_EQ(car.cgpos[0], 0);
    EXPECT_EQ(car.cgpos[2], 50);
    const double l = 100, e = 10, w = 3100, r = 12;
    const double h = r + (in.value(Input::FrontWeightLifted) - in.value(Input::FrontWeightLevel)) * l * std::sqrt(l * l - e * e) / (e * w);
    EXPECT_NEAR(h, 15.5, 1e-9);
}

// With the rear raised as far as the wheelbase or more there is no reading to
// write: box 9 keeps its text, the rest is stored.
TEST(StoreCornerWeights, RearElevationAtOrPastWheelbaseLeavesBox9) {
    for (const char* elevation : {"100", "120"}) {
        InputTexts in;
        CarData car;
        testcar::fill(in, car);
        in.setText(Input::RearLift, elevation);
        storecornerweights(in, car, 760, 760, 760, 760, 16);
        EXPECT_EQ(in.text(Input::FrontWeightLifted), "1520") << elevation;
        EXPECT_EQ(in.text(Input::TotalWeight), "3040");
        EXPECT_EQ(car.cgpos[1], 16);
    }
}

struct LabelCase {
    const char* name;
    const char* rf;  // box 10
    const char* lf;  // box 11
    const char* rr;  // box 12
    const char* lr;  // box 13
    const char* total;  // box 5
    WeightLabels want;
};

class WeightLabelRule : public testing::TestWithParam<LabelCase> {};

TEST_P(WeightLabelRule, Texts) {
    const LabelCase& c = GetParam();
    InputTexts in;
    in.setText(Input::ScaleRF, c.rf);
    in.setText(Input::ScaleLF, c.lf);
    in.setText(Input::ScaleRR, c.rr);
    in.setText(Input::ScaleLR, c.lr);
    in.setText(Input::TotalWeight, c.total);
    const WeightLabels got = weightLabels(in);
    EXPECT_EQ(got.lf, c.want.lf);
    EXPECT_EQ(got.rf, c.want.rf);
    EXPECT_EQ(got.lr, c.want.lr);
    EXPECT_EQ(got.rr, c.want.rr);
    EXPECT_EQ(got.front, c.want.front);
    EXPECT_EQ(got.rear, c.want.rear);
    EXPECT_EQ(got.left, c.want.left);
    EXPECT_EQ(got.right, c.want.right);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WeightLabelRule,
    testing::Values(
        // Front 1587 / 3000 = 52.9 % shows 52 and 48; left 1487 / 3000 = 49.57 % shows 49 and 51.
        LabelCase{"FlooredPercentages", "800", "787.19", "713", "700", "3000",
                  {"787.1", "800", "700", "713", "52", "48", "49", "51"}},
        // Corners are cut toward minus infinity: −3.01 shows −3.1.
        LabelCase{"NegativeCorner", "800", "-3.01", "1203.01", "1000", "3000",
                  {"-3.1", "800", "1000", "1203", "26", "74", "33", "67"}},
        LabelCase{"NoTotal", "800", "787", "713", "700", "0",
                  {"0", "0", "0", "0", "0", "0", "0", "0"}}),
    [](const testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace veltrace
