// Test, Apply and Clear on the Add Weight, Subtract Weight and Fuel tabs: the
// remembered table always undoes exactly what the scale weights carry.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "calc/weightchange.h"
#include "test_weightchange_car.h"

namespace veltrace {
namespace {

constexpr double kHeight = 1e-9;

struct Tab {
    const char* name;
    InputGroup boxes;  // A, B, C, D
    WeightRun (*run)(InputTexts&, CarData&);
    std::array<double, 4> CarData::*remembered;
    bool negatedAmount;  // fuel keeps minus the gallons
    WeightTable v1, v2;  // two loads to try
};

void PrintTo(const Tab& tab, std::ostream* os) { *os << tab.name; }

WeightRun runAlcohol(InputTexts& in, CarData& car) { return addedfuel(in, car, true); }

// The fuel values put cents where a floored negative load would not take them
// off again (−0.01 on two corners): repeated runs show whether removal is exact.
const Tab kTabs[] = {
    {"AddWeight", InputGroup::AddWeight, add_weight, &CarData::addweightdata, false, {20, 40, 25, 100}, {5, -30, 10, 50}},
    {"SubtractWeight", InputGroup::SubtractWeight, subtract_weight, &CarData::subweightdata, false, {20, 40, 25, 100}, {5, -30, 10, 50}},
    {"Fuel", InputGroup::Fuel, runAlcohol, &CarData::fueldata, true, {20, 18, 5, 10}, {-30, 20, 7, 7.5}},
};

struct Car {
    InputTexts in;
    CarData data;
    Car() { testcar::fill(in, data); }
};

using testcar::setTable;

WeightTable rememberedFor(const Tab& tab, WeightTable t) {
    if (tab.negatedAmount) t[3] = -t[3];
    return t;
}

// Everything a run may write.
std::vector<std::string> stored(const Car& c) {
    return {c.in.text(Input::TotalWeight), c.in.text(Input::FrontWeightLevel), c.in.text(Input::FrontWeightLifted), c.in.text(Input::ScaleRF), c.in.text(Input::ScaleLF), c.in.text(Input::ScaleRR),
            c.in.text(Input::ScaleLR)};
}

WeightRun runChecked(const Tab& tab, Car& c) {
    WeightRun r = tab.run(c.in, c.data);
    EXPECT_EQ(testcar::firstBadBox(c.in), "");
    return r;
}

void clearTab(const Tab& tab, Car& c) {
    c.in.setText(inputsOf(tab.boxes)[3], "0");
    runChecked(tab, c);
    for (int i = 0; i < 3; ++i) c.in.setText(inputsOf(tab.boxes)[i], "0");
}

void expectUnloaded(const Car& c) {
    for (Wheel w : kWheels) EXPECT_EQ(c.in.text(scaleWeight(w)), "750") << "wheel " << at(w);
    EXPECT_EQ(c.in.text(Input::TotalWeight), "3000");
    EXPECT_EQ(c.in.text(Input::FrontWeightLevel), "1500");
    EXPECT_NEAR(c.data.cgpos[1], 15, kHeight);
}

class TabRuns : public testing::TestWithParam<Tab> {};

TEST_P(TabRuns, SecondTestReplacesTheFirst) {
    const Tab& tab = GetParam();
    Car twice, once;
    setTable(twice.in, tab.boxes, tab.v1);
    const WeightRun r = runChecked(tab, twice);
    EXPECT_TRUE(r.ran && r.stored && r.outcome == WeightOutcome::Ok);
    EXPECT_NE(twice.in.text(Input::ScaleRF), "750");
    setTable(twice.in, tab.boxes, tab.v2);
    runChecked(tab, twice);
    setTable(once.in, tab.boxes, tab.v2);
    runChecked(tab, once);
    EXPECT_EQ(stored(twice), stored(once));
    EXPECT_NEAR(twice.data.cgpos[1], once.data.cgpos[1], kHeight);
    EXPECT_EQ(twice.data.*tab.remembered, rememberedFor(tab, tab.v2));
}

TEST_P(TabRuns, SameValuesAgainGiveTheSameScaleWeights) {
    const Tab& tab = GetParam();
    Car c;
    setTable(c.in, tab.boxes, tab.v1);
    runChecked(tab, c);
    const auto afterOne = stored(c);
    const double height = c.data.cgpos[1];
    for (int i = 0; i < 3; ++i) runChecked(tab, c);
    EXPECT_EQ(stored(c), afterOne);
    EXPECT_NEAR(c.data.cgpos[1], height, kHeight);
}

TEST_P(TabRuns, ClearTakesTheLoadOff) {
    const Tab& tab = GetParam();
    Car c;
    setTable(c.in, tab.boxes, tab.v1);
    runChecked(tab, c);
    clearTab(tab, c);
    expectUnloaded(c);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(c.in.text(inputsOf(tab.boxes)[i]), "0");
}

TEST_P(TabRuns, ZeroAmountOnlyRemovesTheRememberedLoad) {
    const Tab& tab = GetParam();
    Car c;
    setTable(c.in, tab.boxes, tab.v1);
    runChecked(tab, c);
    WeightTable none = tab.v2;
    none[3] = 0;
    setTable(c.in, tab.boxes, none);
    runChecked(tab, c);
    expectUnloaded(c);
    EXPECT_EQ(c.data.*tab.remembered, none);
}

INSTANTIATE_TEST_SUITE_P(Tabs, TabRuns, testing::ValuesIn(kTabs),
                         [](const testing::TestParamInfo<Tab>& info) { return std::string(info.param.name); });

// Apply makes the weight part of the car; a later Test and Clear work on top.
struct ApplyCase {
    const char* name;
    int tab;  // index into kTabs
    std::vector<std::string> afterApply;  // boxes 11, 10, 13, 12: LF, RF, LR, RR
    std::vector<std::string> afterTest;   // after a Test of 50 lb over the right rear tire
};

class ApplyThenTest : public testing::TestWithParam<ApplyCase> {};

std::vector<std::string> corners(const InputTexts& in) {
    return {in.text(Input::ScaleLF), in.text(Input::ScaleRF), in.text(Input::ScaleLR), in.text(Input::ScaleRR)};
}

TEST_P(ApplyThenTest, AppliedWeightStays) {
    const ApplyCase& c = GetParam();
    const Tab& tab = kTabs[c.tab];
    Car car;
    setTable(car.in, tab.boxes, tab.v1);
    runChecked(tab, car);
    for (int i = 0; i < 4; ++i) car.in.setText(inputsOf(tab.boxes)[i], "0");
    car.data.*tab.remembered = {};
    EXPECT_EQ(corners(car.in), c.afterApply);

    setTable(car.in, tab.boxes, {0, 0, 10, 50});
    runChecked(tab, car);
    EXPECT_EQ(corners(car.in), c.afterTest);
    clearTab(tab, car);
    EXPECT_EQ(corners(car.in), c.afterApply);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ApplyThenTest,
    testing::Values(ApplyCase{"Add", 0, {"763.33", "776.67", "770", "790"}, {"763.33", "776.67", "770", "840"}},
                    ApplyCase{"Subtract", 1, {"736.67", "723.33", "730", "710"}, {"736.67", "723.33", "730", "660"}}),
    [](const testing::TestParamInfo<ApplyCase>& info) { return std::string(info.param.name); });

// A run that asks for a message stores nothing: every box, cgpos and the
// remembered table stay as they were, so they still agree with each other.
struct FailureCase {
    const char* name;
    int tab;
    void (*before)(Car&);  // brings the car into the failing state
    WeightTable values;     // the tab's boxes for the failing run
    WeightOutcome want;
};

class FailedRun : public testing::TestWithParam<FailureCase> {};

TEST_P(FailedRun, GivesItsOutcomeAndStoresNothing) {
    const FailureCase& c = GetParam();
    const Tab& tab = kTabs[c.tab];
    Car car;
    c.before(car);
    setTable(car.in, tab.boxes, c.values);
    std::vector<std::string> texts;
    for (int i = 0; i < kInputCount; ++i) texts.push_back(car.in.text(i));
    const auto remembered = car.data.*tab.remembered;
    const auto cgpos = car.data.cgpos;

    const WeightRun r = runChecked(tab, car);
    EXPECT_TRUE(r.ran);
    EXPECT_FALSE(r.stored);
    EXPECT_EQ(r.outcome, c.want);
    for (int i = 0; i < kInputCount; ++i) EXPECT_EQ(car.in.text(i), texts[i]) << "box " << i;
    EXPECT_EQ(car.data.*tab.remembered, remembered);
    EXPECT_EQ(car.data.cgpos, cgpos);
}

void nothing(Car&) {}

// 800 lb off the right rear leaves it at −50; the next Test's undo step sees it.
void rightRearBelowZero(Car& c) {
    setTable(c.in, InputGroup::SubtractWeight, {0, 0, 10, 800});
    subtract_weight(c.in, c.data);
    ASSERT_EQ(c.in.text(Input::ScaleRR), "-50");
}

void subtractTested(Car& c) {
    setTable(c.in, InputGroup::SubtractWeight, {20, 40, 25, 100});
    subtract_weight(c.in, c.data);
}

// As if the scale weights had been retyped after a large Test: undoing the
// remembered 4000 lb drives every corner below zero.
void addRememberedTooLarge(Car& c) { c.data.addweightdata = {30, 50, 0, 4000}; }

void addRememberedOverflows(Car& c) { c.data.addweightdata = {30, 1e300, 10, 1e300}; }

void noCgHeight(Car& c) { c.data.cgpos[1] = 0; }

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedRun,
    testing::Values(
        FailureCase{"SubtractUndoSeesNegativeCorner", 1, rightRearBelowZero, {0, 0, 10, 100}, WeightOutcome::WeightDataMissing},
        FailureCase{"SubtractWholeCarAfterUndo", 1, subtractTested, {30, 50, 10, 3000}, WeightOutcome::WeightError},
        FailureCase{"AddUndoOverflows", 0, addRememberedOverflows, {20, 40, 25, 100}, WeightOutcome::WeightError},
        FailureCase{"AddAfterUndoBelowZero", 0, addRememberedTooLarge, {20, 40, 25, 100}, WeightOutcome::WeightDataMissing},
        FailureCase{"FuelWithoutCgHeight", 2, noCgHeight, {20, 18, 5, 10}, WeightOutcome::FuelMissingData},
        FailureCase{"FuelOverflows", 2, nothing, {20, 18, 5, 1e308}, WeightOutcome::FuelError}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// After a failed Test the remembered weight is still the one on the car, so
// Clear takes it off exactly.
TEST(FailedRun, ClearAfterAFailedTestStillRestoresTheCar) {
    Car c;
    subtractTested(c);
    setTable(c.in, InputGroup::SubtractWeight, {30, 50, 10, 3000});
    EXPECT_FALSE(subtract_weight(c.in, c.data).stored);
    clearTab(kTabs[1], c);
    expectUnloaded(c);
}

// The silent first check: add needs the inputs up to the unsprung weights above 0, subtract and fuel
// only refuse an exact 0.
struct FirstCheckCase {
    const char* name;
    int tab;
    Input::Id box;
    const char* text;
    bool ran;
};

class FirstCheck : public testing::TestWithParam<FirstCheckCase> {};

TEST_P(FirstCheck, SilentReturn) {
    const FirstCheckCase& c = GetParam();
    const Tab& tab = kTabs[c.tab];
    Car car;
    setTable(car.in, tab.boxes, tab.v1);
    car.in.setText(c.box, c.text);
    const auto before = stored(car);
    const WeightRun r = tab.run(car.in, car.data);
    EXPECT_EQ(r.ran, c.ran);
    if (!c.ran) {
        EXPECT_EQ(r.outcome, WeightOutcome::Ok);
        EXPECT_EQ(stored(car), before);
        EXPECT_EQ(car.data.*tab.remembered, WeightTable{});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FirstCheck,
    testing::Values(FirstCheckCase{"AddZeroUnsprung", 0, Input::UnsprungLR, "0", false},
                    FirstCheckCase{"AddNegativeUnsprung", 0, Input::UnsprungRF, "-100", false},
                    FirstCheckCase{"AddEmptyWheelbase", 0, Input::Wheelbase, "", false},
                    FirstCheckCase{"SubtractZeroTireCentre", 1, Input::TireCenterRR, "0", false},
                    FirstCheckCase{"SubtractNegativeUnsprungRuns", 1, Input::UnsprungRF, "-100", true},
                    FirstCheckCase{"FuelZeroRollingRadius", 2, Input::RollingRadius, "0", false},
                    FirstCheckCase{"FuelNegativeUnsprungRuns", 2, Input::UnsprungRF, "-100", true}),
    [](const testing::TestParamInfo<FirstCheckCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace veltrace
