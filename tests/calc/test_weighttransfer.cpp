// Weight transfer on a banked corner and the lateral-G rule.

#include <gtest/gtest.h>

#include <ostream>

#include "calc/weighttransfer.h"
#include "test_weightchange_car.h"

namespace veltrace {
namespace {

// W 3000, L 100, r 12, tracks 30, corners 750, unsprung 100 each, CG 15 high
// and 50 behind the front axle, roll centres 2 (front) and 10 (rear), roll
// stiffness 60 / 40.
struct Car {
    InputTexts in;
    CarData data;
    Car() {
        testcar::fill(in, data);
        data.rollcenters[1][0] = 2;
        data.rollcenters[1][1] = 10;
        data.rollstiffness = {60, 40};
    }
};

using Labels = std::array<std::optional<std::string>, 6>;  // LR, RR, LF, RF, front, rear diff

struct TransferCase {
    const char* name;
    void (*change)(Car&);
    const char* c;  // bank angle
    const char* d;  // lateral g
    bool ok;
    Labels labels;
};

void PrintTo(const TransferCase& c, std::ostream* os) { *os << c.name; }

class Transfer : public testing::TestWithParam<TransferCase> {};

TEST_P(Transfer, Labels) {
    const TransferCase& c = GetParam();
    Car car;
    c.change(car);
    const WeightTransfer got = weightTransfer(car.in, car.data, c.c, c.d);
    EXPECT_EQ(got.ok, c.ok);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(got.labels[i], c.labels[i]) << "label " << i;
}

// The numbers behind the worked example's labels, uncut: ΔF = 940/3, ΔR = 1310/3.
TEST(TransferValues, WorkedExampleUnrounded) {
    Car car;
    const WeightTransfer got = weightTransfer(car.in, car.data, "0", "1");
    ASSERT_TRUE(got.ok);
    const double expected[6] = {750 - 1310.0 / 3, 750 + 1310.0 / 3, 750 - 940.0 / 3,
                                750 + 940.0 / 3, 1880.0 / 3, 2620.0 / 3};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(got.values[i], expected[i], 1e-9) << "value " << i;
}

void asIs(Car&) {}
void noFrontTrack(Car& c) {
    c.in.setText(Input::TireCenterRF, "0");
    c.in.setText(Input::TireCenterLF, "");
}
void noRearTrack(Car& c) {
    c.in.setText(Input::TireCenterRR, "0");
    c.in.setText(Input::TireCenterLR, "0");
}
void noWheelbase(Car& c) { c.in.setText(Input::Wheelbase, "0"); }
void allUnsprung(Car& c) { c.in.setText(Input::TotalWeight, "400"); }  // sprung weight 0
void newCar(Car& c) {
    c.in = InputTexts{};
    c.data = CarData{};
}

const std::nullopt_t none = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Cases, Transfer,
    testing::Values(
        // Ws 2600, hs 15.46, ha 6, M 24600, Ff = Fr = 1300, S 27000:
        // ΔF = 313.33…, ΔR = 436.66…
        TransferCase{"WorkedExample", asIs, "0", "1", true,
                     {"313.33", "1186.66", "436.66", "1063.33", "626.66", "873.33"}},
        TransferCase{"NoLateralG", asIs, "0", "0", true, {"750", "750", "750", "750", "0", "0"}},
        // q = 1.0675…, k = 1.5130…: every corner is loaded by k first.
        TransferCase{"BankedCorner", asIs, "20", "1.5", true,
                     {"637.95", "1631.59", "787.13", "1482.4", "695.26", "993.63"}},
        // q < 0: the weight goes to the left tires; negative differences floor down.
        TransferCase{"SteepBankLowG", asIs, "45", "0.5", true,
                     {"1176.54", "853.78", "1128.94", "901.38", "-227.57", "-322.77"}},
        // The rear labels are written before the front transfer divides by 0.
        TransferCase{"NoFrontTrack", noFrontTrack, "0", "1", false,
                     {"313.33", "1186.66", none, none, none, none}},
        TransferCase{"NoRearTrack", noRearTrack, "0", "1", false, {}},
        TransferCase{"NoWheelbase", noWheelbase, "0", "1", false, {}},
        TransferCase{"NoSprungWeight", allUnsprung, "0", "1", false, {}},
        TransferCase{"NewCar", newCar, "0", "1", false, {}},
        TransferCase{"Overflow", asIs, "0", "1e307", false, {}}),
    [](const testing::TestParamInfo<TransferCase>& info) { return std::string(info.param.name); });

struct GCase {
    const char* name;
    const char* a;
    const char* b;
    LateralG::Kind kind;
    const char* d;
};

void PrintTo(const GCase& c, std::ostream* os) { *os << c.name; }

class LateralGRule : public testing::TestWithParam<GCase> {};

TEST_P(LateralGRule, BoxD) {
    const GCase& c = GetParam();
    const LateralG got = lateralG(c.a, c.b);
    EXPECT_EQ(got.kind, c.kind);
    if (c.kind == LateralG::Computed) {
        EXPECT_EQ(got.boxD, c.d);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LateralGRule,
    testing::Values(
        // v = 150 · 3.141592 / 10 ft/s, G = v² / 150 / 32.2 = 0.4597…
        GCase{"TenSecondsThreeHundredFeet", "10", "300", LateralG::Computed, "0.45"},
        GCase{"FiveSeconds", "5", "300", LateralG::Computed, "1.83"},
        GCase{"EmptyA", "", "300", LateralG::Skipped, ""},
        GCase{"ZeroA", "0", "300", LateralG::Skipped, ""},
        GCase{"EmptyB", "10", "", LateralG::Skipped, ""},
        GCase{"TextA", "abc", "300", LateralG::Skipped, ""},
        GCase{"Overflow", "1e-300", "300", LateralG::Failed, ""}),
    [](const testing::TestParamInfo<GCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace veltrace
