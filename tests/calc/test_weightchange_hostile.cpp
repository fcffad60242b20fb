// Whatever is typed into the boxes, no result text reads "inf", "nan" or
// "-0": every weight, fuel, transfer, cross-weight and jack result is swept
// with one odd value in one box at a time.

#include <gtest/gtest.h>

#include "calc/crossweight.h"
#include "calc/jackweight.h"
#include "calc/weightchange.h"
#include "calc/weighttransfer.h"
#include "test_weightchange_car.h"

namespace veltrace {
namespace {

const char* const kOdd[] = {"1e308", "-1e308", "1e-320", "-0", "-5", "abc", "", "0", "-1e-300", "3000"};

void expectClean(const std::string& text, const std::string& where) {
    EXPECT_FALSE(testcar::badText(text)) << where << ": " << text;
}

// The box the odd text was typed into may still show it: only what the
// program wrote is checked.
void expectCleanBoxes(const InputTexts& in, int typed, const std::string& where) {
    for (int i = 0; i < kInputCount; ++i)
        if (i != typed) expectClean(in.text(i), where + ", box " + std::to_string(i));
}

class OddBox : public testing::TestWithParam<int> {};

TEST_P(OddBox, NoBadText) {
    const int box = GetParam();
    for (const char* odd : kOdd) {
        const std::string where = "box " + std::to_string(box) + " = \"" + odd + "\"";
        InputTexts in;
        CarData car;
        testcar::fill(in, car);
        car.rollcenters[1][0] = 2;
        car.rollcenters[1][1] = 10;
        car.rollstiffness = {60, 40};
        const WeightTable load{20, 40, 25, 100};
        for (InputGroup tab : {InputGroup::Fuel, InputGroup::AddWeight, InputGroup::SubtractWeight})
            testcar::setTable(in, tab, load);
        in.setText(box, odd);

        // Twice each, so the second run undoes the first.
        for (int run = 0; run < 2; ++run) {
            add_weight(in, car);
            subtract_weight(in, car);
            addedfuel(in, car, run == 0);
            expectCleanBoxes(in, box, where);
        }
        const WeightLabels w = weightLabels(in);
        for (const std::string* t : {&w.lf, &w.rf, &w.lr, &w.rr, &w.front, &w.rear, &w.left, &w.right})
            expectClean(*t, where + " weight label");

        for (const char* d : {"1", odd}) {
            const WeightTransfer t = weightTransfer(in, car, "20", d);
            for (const auto& label : t.labels)
                if (label) expectClean(*label, where + " transfer");
        }
        const LateralG g = lateralG(odd, "300");
        expectClean(g.boxD, where + " lateral g");

        if (const auto cross = crossDisplay(in, car)) {
            for (const std::string& t : cross->preload) expectClean(t, where + " preload");
            expectClean(cross->lfrr, where + " lfrr");
            expectClean(cross->rflr, where + " rflr");
        }

        for (int jack = 0; jack < 4; ++jack) {
            JackBoxes boxes{"800", "700", "700", odd};
            jackRule(jack, boxes, in, car);
            for (int i = 0; i < 3; ++i) expectClean(boxes[i], where + " jack");
            if (boxes[3] != odd) expectClean(boxes[3], where + " jack");
            jackRefill(boxes, in);
            for (const std::string& t : boxes) expectClean(t, where + " refill");
            jackWriteBack(boxes, in);
            expectCleanBoxes(in, box, where + " write-back");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, OddBox, testing::Range(int(Input::Wheelbase), int(Input::PanhardAxleHeight)));

}  // namespace
}  // namespace veltrace
