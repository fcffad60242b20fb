#pragma once
// What the other three wheels carry when one weight jacker is turned.

#include <array>
#include <string>

#include "calc/corners.h"

namespace veltrace {

// The four jack boxes: 0 LF, 1 RF, 2 LR, 3 RR (the analysis window's boxes 4..7).
using JackBoxes = std::array<std::string, 4>;

// Tab 4 shown: when any box reads 0, all four take the scale weights.
void jackRefill(JackBoxes& boxes, const InputTexts& in);

// A jack box lost the focus. Skipped: a tire centre reads 0, nothing changes.
// Failed: the window shows msg::weightTransferError; boxes written so far keep
// their text.
enum class JackOutcome { Skipped, Done, Failed };

// What the jack rule reads of the car.
struct JackCar {
    Corners tireCenter;
    Corners weight;  // scale weights
    double totalWeight = 0;
    double cgLateral = 0;  // cgpos(0), + toward the right
};
JackCar jackCar(const InputTexts& in, const CarData& car);

struct JackResult {
    JackOutcome outcome = JackOutcome::Skipped;
    JackBoxes boxes;  // the boxes afterwards, with what a failing rule wrote before it failed
};
// The rule on plain values: the `turned` wheel's box is as typed; the other
// three follow.
JackResult jackWeights(Wheel turned, const JackBoxes& boxes, const JackCar& car);

// The page's rule on box 0..3 (LF, RF, LR, RR): writes the boxes the result holds.
JackOutcome jackRule(int box, JackBoxes& boxes, const InputTexts& in, const CarData& car);

// Apply: the jack weights become the scale weights.
void jackWriteBack(const JackBoxes& boxes, InputTexts& in);

}  // namespace veltrace
