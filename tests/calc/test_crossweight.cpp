// Spring preload of each wheel and the diagonal percentages.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "calc/crossweight.h"

namespace veltrace {
namespace {

struct CrossCase {
    const char* name;
    const char* wheelbase;
    const char* lf;  // scale weights: boxes 11, 10, 13, 12
    const char* rf;
    const char* lr;
    const char* rr;
    const char* total;  // box 5
    double lateral;     // cgpos(0), + toward the right
    std::optional<CrossDisplay> want;
};

void PrintTo(const CrossCase& c, std::ostream* os) { *os << c.name; }

class CrossPage : public testing::TestWithParam<CrossCase> {};

TEST_P(CrossPage, Labels) {
    const CrossCase& c = GetParam();
    InputTexts in;
    in.setText(Input::Wheelbase, c.wheelbase);
    for (Wheel w : kWheels) in.setText(tireCenter(w), "30");
    in.setText(Input::ScaleLF, c.lf);
    in.setText(Input::ScaleRF, c.rf);
    in.setText(Input::ScaleLR, c.lr);
    in.setText(Input::ScaleRR, c.rr);
    in.setText(Input::TotalWeight, c.total);
    CarData car;
    car.cgpos = {c.lateral, 15, 50};
    const std::optional<CrossDisplay> got = crossDisplay(in, car);
    ASSERT_EQ(got.has_value(), c.want.has_value());
    if (!got) return;
    EXPECT_EQ(got->preload, c.want->preload);
    EXPECT_EQ(got->lfrr, c.want->lfrr);
    EXPECT_EQ(got->rflr, c.want->rflr);
}

CrossDisplay shown(const char* lf, const char* rf, const char* lr, const char* rr, const char* lfrr,
                   const char* rflr) {
    return {{lf, rf, lr, rr}, lfrr, rflr};
}

// Every neutral weight is a quarter of the scale total when the CG is on the
// centerline halfway back (tracks 30, wheelbase 100, CG 50 behind the front).
INSTANTIATE_TEST_SUITE_P(
    Cases, CrossPage,
    testing::Values(
        CrossCase{"SquareCar", "100", "800", "700", "700", "800", "3000", 0,
                  shown(" 50", "-50", "-50", " 50", "53.3", "46.7")},
        // CG 1 in to the right: right wheels' neutral 775, left 725.
        CrossCase{"CgRightOfCentre", "100", "750", "750", "750", "750", "3000", 1,
                  shown(" 25", "-25", " 25", "-25", "50", "50")},
        // Preloads 0.05, −0.09, 0.04 and 0 all fall in the dead band.
        CrossCase{"DeadBand", "100", "750.05", "749.91", "750.04", "750", "3000", 0,
                  shown(" 0", " 0", " 0", " 0", "50", "50")},
        // 0.15 − 0.25 is exactly −0.1 and stays; 0.35 − 0.25 is just under 0.1.
        CrossCase{"ExactlyMinusATenth", "100", "0.15", "0.35", "0.25", "0.25", "1", 0,
                  shown("-.1", " 0", " 0", " 0", "40", "60")},
        // Cut to five characters, not rounded: 123.456 → " 123.".
        CrossCase{"CutToFiveCharacters", "100", "873.456", "626.544", "750", "750", "3000", 0,
                  shown(" 123.", "-123.", " 0", " 0", "54.1", "45.9")},
        CrossCase{"OneScaleWeightMissing", "100", "800", "700", "700", "0", "3000", 0,
                  shown(" 0", " 0", " 0", " 0", "26.6", "73.4")},
        CrossCase{"NoTotalWeight", "100", "800", "700", "700", "800", "0", 0,
                  shown(" 50", "-50", "-50", " 50", "0", "0")},
        // The percentages divide by the entered total, not the scale sum.
        CrossCase{"TotalDiffersFromScales", "100", "800", "700", "700", "800", "3200", 0,
                  shown(" 50", "-50", "-50", " 50", "50", "50")},
        CrossCase{"NoWheelbase", "0", "800", "700", "700", "800", "3000", 0, std::nullopt}),
    [](const testing::TestParamInfo<CrossCase>& info) { return std::string(info.param.name); });

CrossInfo crossCar(double wheelbase, Corners tires) {
    CrossInfo info;
    info.wheelbase = wheelbase;
    info.tireCenter = tires;
    info.weight = {800, 700, 700, 800};
    info.cgBehind = 50;
    return info;
}

TEST(CrossWeightClass, ZeroWheelbaseFailsWithZeroPreloads) {
    const crossweight cw(crossCar(0, {30, 30, 30, 30}));
    EXPECT_TRUE(cw.failed);
    EXPECT_EQ(cw.LF, 0);
    EXPECT_EQ(cw.RR, 0);
}

TEST(CrossWeightClass, MissingDataIsNotAFailure) {
    const crossweight cw(crossCar(0, {30, 0, 30, 30}));
    EXPECT_FALSE(cw.failed);
    EXPECT_EQ(cw.LF, 0);
}

// The right front tire 31 out, the left 29: with the CG on the centerline the
// left front carries 1500 · 31 / 60 = 775 at neutral, the right 1500 · 29 / 60
// = 725. The rear, tracks equal, splits 750 / 750.
TEST(CrossWeightClass, EachWheelsShareComesFromTheOppositeTire) {
    CrossInfo info = crossCar(100, {29, 31, 30, 30});
    info.weight = {750, 750, 750, 750};
    const crossweight cw(info);
    ASSERT_FALSE(cw.failed);
    EXPECT_DOUBLE_EQ(cw.LF, -25);
    EXPECT_DOUBLE_EQ(cw.RF, 25);
    EXPECT_EQ(cw.LR, 0);
    EXPECT_EQ(cw.RR, 0);
}

}  // namespace
}  // namespace veltrace
