// Fuel: densities, where the fuel cell puts its weight, and what a change of
// fuel type does to fuel already in the car.

#include <gtest/gtest.h>

#include <ostream>

#include "calc/weightchange.h"
#include "test_weightchange_car.h"

namespace veltrace {
namespace {

constexpr double kHeight = 1e-9;

struct FuelCase {
    const char* name;
    bool alcohol;
    const char* rrTire;  // box 3
    const char* lrTire;  // box 4
    WeightTable fuel;    // A (behind the axle +), B height, C (left +), gallons
    const char* lf;
    const char* rf;
    const char* lr;
    const char* rr;
    const char* total;
    double weight;  // lb of fuel
};

void PrintTo(const FuelCase& c, std::ostream* os) { *os << c.name; }

class FuelLoad : public testing::TestWithParam<FuelCase> {};

TEST_P(FuelLoad, ScaleWeightsAndCgHeight) {
    const FuelCase& c = GetParam();
    InputTexts in;
    CarData car;
    testcar::fill(in, car);
    in.setText(Input::TireCenterRR, c.rrTire);
    in.setText(Input::TireCenterLR, c.lrTire);
    testcar::setTable(in, InputGroup::Fuel, c.fuel);
    const WeightRun r = addedfuel(in, car, c.alcohol);
    ASSERT_TRUE(r.stored);
    EXPECT_EQ(in.text(Input::ScaleLF), c.lf);
    EXPECT_EQ(in.text(Input::ScaleRF), c.rf);
    EXPECT_EQ(in.text(Input::ScaleLR), c.lr);
    EXPECT_EQ(in.text(Input::ScaleRR), c.rr);
    EXPECT_EQ(in.text(Input::TotalWeight), c.total);
    EXPECT_NEAR(car.cgpos[1], (c.fuel[1] * c.weight + 3000 * 15) / (3000 + c.weight), kHeight);
    EXPECT_EQ(car.fueldata, (WeightTable{c.fuel[0], c.fuel[1], c.fuel[2], -c.fuel[3]}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FuelLoad,
    testing::Values(
        // Over the axle on the centerline: the rear takes it all, split by the
        // right rear tire centre over the rear track.
        FuelCase{"AlcoholOverTheAxle", true, "30", "30", {0, 18, 0, 10},
                 "750", "750", "782.9", "782.9", "3065.8", 65.8},
        FuelCase{"PumpGasOverTheAxle", false, "30", "30", {0, 18, 0, 10},
                 "750", "750", "780.15", "780.15", "3060.3", 60.3},
        // Left rear: floor(65.8 · 32 / 60) = 35.09, the right rear the rest.
        FuelCase{"OverTheAxleUnequalRearTires", true, "32", "28", {0, 18, 0, 10},
                 "750", "750", "785.09", "780.71", "3065.8", 65.8},
        // 20 in behind the axle: the front loses 13.16, the rear gains 78.96,
        // 35/60 of it (46.06, not the binary 46.0599...) on the left rear.
        FuelCase{"BehindTheAxle", true, "30", "30", {20, 18, 5, 10},
                 "742.32", "744.52", "796.06", "782.9", "3065.8", 65.8}),
    [](const testing::TestParamInfo<FuelCase>& info) { return std::string(info.param.name); });

// The fuel is taken out at the density checked now, not the one it went in
// with: 0.55 lb per gallon stays behind.
TEST(FuelType, ChangeAfterFuelWentIn) {
    InputTexts in;
    CarData car;
    testcar::fill(in, car);
    testcar::setTable(in, InputGroup::Fuel, {0, 18, 0, 10});
    addedfuel(in, car, true);
    ASSERT_EQ(in.text(Input::TotalWeight), "3065.8");

    // Apply again as pump gas: out go 60.3 lb, in go 60.3 lb.
    addedfuel(in, car, false);
    EXPECT_EQ(in.text(Input::TotalWeight), "3065.8");
    EXPECT_EQ(in.text(Input::ScaleLR), "782.9");
    EXPECT_NEAR(in.value(Input::TotalWeight) - 3060.3, 0.55 * 10, 1e-9);  // a fresh pump-gas fill: 3060.3

    // Clear as pump gas leaves 5.5 lb of the alcohol in the scale weights.
    in.setText(Input::FuelGallons, "0");
    addedfuel(in, car, false);
    EXPECT_EQ(in.text(Input::TotalWeight), "3005.5");
    EXPECT_EQ(in.text(Input::ScaleLR), "752.75");
    EXPECT_EQ(in.text(Input::ScaleRR), "752.75");
    EXPECT_EQ(in.text(Input::ScaleLF), "750");
}

using testcar::squareTable;

// Unlike a test weight, fuel needs the CG height too.
class FuelMissing : public testing::TestWithParam<testcar::TableField> {};

TEST_P(FuelMissing, EachCheckedValue) {
    CarTable car = squareTable();
    GetParam().of(car) = 0;
    weightchange r;
    r.getfuelchange(car, {0, 18, 0, 10}, 1);
    EXPECT_EQ(r.outcome, WeightOutcome::FuelMissingData);
    EXPECT_EQ(r.LF + r.RF + r.LR + r.RR + r.ncgh, 0);
}
INSTANTIATE_TEST_SUITE_P(CarTable, FuelMissing, testing::ValuesIn(testcar::kNeededFields), testcar::fieldName);

struct DensityCase {
    int gtype;
    double gallons;
    double rear;  // what each rear wheel gains over the axle
};

class FuelDensity : public testing::TestWithParam<DensityCase> {};

// 1 is alcohol, any other type pump gas; negative gallons take fuel out.
TEST_P(FuelDensity, RearWheelsOverTheAxle) {
    const DensityCase& c = GetParam();
    weightchange r;
    r.getfuelchange(squareTable(), {0, 18, 0, c.gallons}, c.gtype);
    ASSERT_EQ(r.outcome, WeightOutcome::Ok);
    EXPECT_NEAR(r.LR, 750 + c.rear, 1e-9);
    EXPECT_NEAR(r.RR, 750 + c.rear, 1e-9);
    EXPECT_NEAR(r.LF, 750, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, FuelDensity,
                         testing::Values(DensityCase{1, 10, 32.9}, DensityCase{0, 10, 30.15},
                                         DensityCase{2, 10, 30.15}, DensityCase{1, -10, -32.9}));

}  // namespace
}  // namespace veltrace
