#pragma once
// Wheel rates and the roll stiffness split.

#include <array>
#include <string>

#include "calc/inputtexts.h"

namespace veltrace {

// data(slot, side): 11 slots, side 0 left, 1 right.
using WheelData = double[11][2];

class wheelrate {
public:
    double L = 0;
    double R = 0;
    std::string problem;  // "" success, "data", "error"

    void getwheelrate_wishbone(const WheelData& data);
    void getwheelrate_panhard(const WheelData& data);
};

// Ok: all four stored (interactive callers show `wr`). RearData / RearError:
// the rear failed (msg::wrData / msg::wrError when interactive). The front
// result never fails the procedure; frontFailed says whether it was kept.
enum class WheelRatesOutcome { Ok, RearData, RearError };
struct WheelRatesResult {
    WheelRatesOutcome outcome = WheelRatesOutcome::Ok;
    bool frontFailed = false;
};
WheelRatesResult wheelrates(const InputTexts& in, CarData& car, int style);

// Stores rollstiffness and gives the display percentages. ok is false when
// the split has no value (front + rear moment is 0) or does not fit; then
// nothing is stored.
struct RollCouple {
    bool ok = false;
    double front = 0;  // 100 * F / (F + Rr), unrounded
    double rear = 0;
    std::string frontText;  // floor to hundredths, plain text
    std::string rearText;
};
RollCouple rollcouple(const InputTexts& in, CarData& car);

// The four value texts of the `wr` dialog: LF, RF, LR, RR, floor to hundredths.
std::array<std::string, 4> wrRateTexts(const CarData& car);

// The analysis window's load: the four calculations silently, then rollcouple.
void analysisRecalc(const InputTexts& in, CarData& car);

}  // namespace veltrace
