// Every floor the program takes, stored or shown, cuts the value's 15-digit
// decimal form. Each row is a case where cutting the binary value instead
// loses a step (14.5 · 2 / 100 is 0.28999999999999998 in binary).

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <ostream>

#include "calc/crossweight.h"
#include "calc/summary.h"
#include "calc/weightchange.h"
#include "test_weightchange_car.h"

namespace veltrace {
namespace {

struct FloorPlace {
    const char* name;
    double value;   // what the program floors, computed as the program computes it
    int places;     // 2 hundredths, 1 tenths, 0 whole
    std::function<std::string(InputTexts&, CarData&)> run;  // the program's text for it
    const char* expected;
};

void PrintTo(const FloorPlace& c, std::ostream* os) { *os << c.name; }

void setBoxes(InputTexts& in, InputGroup tab, std::initializer_list<const char*> texts) {
    int k = 0;
    for (const char* t : texts) in.setText(inputsOf(tab)[k++], t);
}

double binaryFloor(double x, int places) {
    const double scale = std::pow(10.0, places);
    return std::floor(x * scale) / scale;
}

class OneFloorRule : public testing::TestWithParam<FloorPlace> {};

TEST_P(OneFloorRule, CutsTheDecimalFormNotTheBinaryValue) {
    const FloorPlace& c = GetParam();
    // The row only proves something when the two cuts part.
    ASSERT_NE(plainText(binaryFloor(c.value, c.places)),
              plainText(c.places == 2 ? floorHundredths(c.value)
                        : c.places == 1 ? floorTenths(c.value) : floorWhole(c.value)));
    InputTexts in;
    CarData car;
    testcar::fill(in, car);
    EXPECT_EQ(c.run(in, car), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Places, OneFloorRule,
    testing::Values(
        // 2 lb placed 14.5 in ahead of the rear axle, over the left tires (A is
        // the whole track): the left front takes the whole front share, 0.29.
        FloorPlace{"TestWeightFrontShare", 14.5 * 2 / 100, 2,
                   [](InputTexts& in, CarData& car) {
                       setBoxes(in, InputGroup::AddWeight, {"60", "14.5", "10", "2"});
                       add_weight(in, car);
                       return in.text(Input::ScaleLF) + " " + in.text(Input::ScaleRF);
                   },
                   "750.29 750"},
        // 5 gal of pump gas 19.4 in ahead of the axle on a 97 in wheelbase:
        // the front takes 6.03 lb, 3.01 on the left and 3.02 on the right.
        FloorPlace{"FuelFrontShare", 19.4 * (5 * 6.03) / 97, 2,
                   [](InputTexts& in, CarData& car) {
                       in.setText(Input::Wheelbase, "97");
                       setBoxes(in, InputGroup::Fuel, {"-19.4", "18", "0", "5"});
                       addedfuel(in, car, false);
                       return in.text(Input::ScaleLF) + " " + in.text(Input::ScaleRF);
                   },
                   "753.01 753.02"},
        // 1740 of 3000 lb on the front wheels is 58 %.
        FloorPlace{"WeightLabelPercent", 1740.0 / 3000 * 100, 0,
                   [](InputTexts& in, CarData&) {
                       in.setText(Input::ScaleRF, "870");
                       in.setText(Input::ScaleLF, "870");
                       const WeightLabels l = weightLabels(in);
                       return l.front + " " + l.rear;
                   },
                   "58 42"},
        // The Car Summary's front share: 1740 of 3000 lb before the jack-up.
        FloorPlace{"SummaryFrontPercent", 1740.0 / 3000 * 100, 1,
                   [](InputTexts& in, CarData& car) {
                       in.setText(Input::FrontWeightLevel, "1740");
                       SummaryTexts t;
                       fillSummary(t, in, car, SummarySources{});
                       return t.wdFront;
                   },
                   "58 %  ;  1500 lbs."},
        // Corner weights with cents, as fuel leaves them: LF + RR is 51.5 %.
        FloorPlace{"CrossDiagonalPercent", (750.25 + 800.93) * 100 / 3012, 1,
                   [](InputTexts& in, CarData& car) {
                       in.setText(Input::ScaleRR, "750.25");
                       in.setText(Input::ScaleLF, "800.93");
                       in.setText(Input::TotalWeight, "3012");
                       const auto d = crossDisplay(in, car);
                       return d ? d->lfrr + " " + d->rflr : std::string("failed");
                   },
                   "51.5 48.5"}),
    [](const testing::TestParamInfo<FloorPlace>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace veltrace
