/*
 * Checks rearrollcenter, which stores the mean of the Panhard axle and frame heights as the rear
 * roll center height and puts its lateral position on the centerline. Also checks rrcDialogText,
 * which shows that height floored to hundredths. A failing run keeps the previous height of 7.5
 * and lateral position of 0.25.
 */
#include <gtest/gtest.h>

#include "calc/rearrollcenter.h"

namespace veltrace {
namespace {

struct RrcCase {
    const char* axle;  
    const char* frame;
    Style style;
    RrcOutcome outcome;
    double height;      // stored height; the previous 7.5 when the run fails
    const char* shown;
};

void PrintTo(const RrcCase& c, std::ostream* os) {
    *os << "axle " << c.axle << " frame " << c.frame << (c.style == Style::Silent ? " silent" : "");
}

class RearRollCenter : public ::testing::TestWithParam<RrcCase> {};

TEST_P(RearRollCenter, MeanPanhardHeightOnTheCenterline) {
    const RrcCase& c = GetParam();
    InputTexts in;
    in.setText(Input::PanhardAxleHeight, c.axle);
    in.setText(Input::PanhardFrameHeight, c.frame);
    CarData car;
    car.rollcenters[0][1] = 0.25;
    car.rollcenters[1][1] = 7.5;
    EXPECT_EQ(rearrollcenter(in, car, c.style), c.outcome);
    EXPECT_DOUBLE_EQ(car.rollcenters[1][1], c.height);
    EXPECT_EQ(car.rollcenters[0][1], c.outcome == RrcOutcome::Ok ? 0.0 : 0.25);
    EXPECT_EQ(rrcDialogText(car), c.shown);
}

// Worked: (11 + 14) / 2 = 12.5. (10.127 + 10.128) / 2 = 10.1275, shown as 10.12. (-2 - 0.468) / 2
// = -1.234, shown as -1.24. A frame height of 0 fails in either style, as do a text and 1e308 for
// both heights.
INSTANTIATE_TEST_SUITE_P(
    Cases, RearRollCenter,
    ::testing::Values(
        RrcCase{"11", "14", Style::Interactive, RrcOutcome::Ok, 12.5, "12.5"},
        RrcCase{"10.127", "10.128", Style::Interactive, RrcOutcome::Ok, 10.1275, "10.12"},
        RrcCase{"-2", "-0.468", Style::Silent, RrcOutcome::Ok, -1.234, "-1.24"},
        RrcCase{"11", "0", Style::Interactive, RrcOutcome::DataError, 7.5, "7.5"},
        RrcCase{"11", "0", Style::Silent, RrcOutcome::DataError, 7.5, "7.5"},
        RrcCase{"abc", "14", Style::Interactive, RrcOutcome::DataError, 7.5, "7.5"},
        RrcCase{"1e308", "1e308", Style::Silent, RrcOutcome::DataError, 7.5, "7.5"}));

}  // namespace
}  // namespace veltrace
