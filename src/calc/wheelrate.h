#pragma once
// Wheel rates and the roll stiffness split.

#include <array>
#include <string>

#include "calc/corners.h"
#include "calc/style.h"

namespace veltrace {

// One front wheel for `getwheelrate_wishbone`: its motion ratio boxes A..D,
// the instant centre, the spring, the sway bar and the tire centre.
struct WishboneSide {
    double pivotToSpring = 0, pivotToSwayBar = 0, pivotToBallJoint = 0, centerlineToPivot = 0;
    double instantCenter = 0;
    double springRate = 0;
    double barOuter = 0, barInner = 0, barLength = 0, barArm = 0;
    double tireCenter = 0;
};
struct WishboneData {
    WishboneSide left, right;
};

// One rear wheel for `getwheelrate_panhard`.
struct PanhardSide {
    double springToCenterline = 0, tireCenter = 0, springRate = 0, springAngle = 0;
};
struct PanhardData {
    PanhardSide left, right;
};

// Data: a required rear value is 0. Error: the arithmetic failed.
enum class WheelProblem { None, Data, Error };

class wheelrate {
public:
    double L = 0;
    double R = 0;
    WheelProblem problem = WheelProblem::None;

    void getwheelrate_wishbone(const WishboneData& data);
    void getwheelrate_panhard(const PanhardData& data);
};

// The tables as `wheelrates` fills them from the boxes and the instant centres.
WishboneData wishboneData(const InputTexts& in, const CarData& car);
PanhardData panhardData(const InputTexts& in);

// Ok: all four new (interactive callers show `wr`). RearData / RearError:
// the rear failed (msg::wrData / msg::wrError when interactive). The front
// result never fails the procedure; frontFailed says whether it was kept.
enum class WheelRatesOutcome { Ok, RearData, RearError };
struct WheelRatesResult {
    WheelRatesOutcome outcome = WheelRatesOutcome::Ok;
    bool frontFailed = false;
    Corners rates;  // the front pair unless frontFailed, the rear pair when Ok
};
WheelRatesResult wheelRates(const WishboneData& front, const PanhardData& rear);
// Puts the pairs that `r` computed into `rates`; the others keep their values.
void storeWheelRates(const WheelRatesResult& r, std::array<double, 4>& rates);

// The procedure: the two calculations on the boxes, stored into wheelratevals.
WheelRatesResult wheelrates(const InputTexts& in, CarData& car, Style style);

// The roll moments of the two ends from the wheel rates (LF, RF, LR, RR).
struct RollMoments {
    double front = 0, rear = 0;
};
RollMoments rollMoments(const InputTexts& in, const std::array<double, 4>& rates);

// The roll stiffness split and its display percentages. ok is false when the
// split has no value (front + rear moment is 0) or does not fit; then nothing
// is stored.
struct RollCouple {
    bool ok = false;
    double front = 0;  // 100 * F / (F + Rr), unrounded
    double rear = 0;
    std::string frontText;  // floor to hundredths, plain text
    std::string rearText;
    std::array<std::int32_t, 2> stiffness{};  // the whole percents for rollstiffness
};
RollCouple rollCouple(const RollMoments& m);
// Stores rollstiffness when the split is ok.
RollCouple rollcouple(const InputTexts& in, CarData& car);

// The four value texts of the `wr` dialog: LF, RF, LR, RR, floor to hundredths.
std::array<std::string, 4> wrRateTexts(const CarData& car);

// The analysis window's load: the four calculations silently, then rollcouple.
void analysisRecalc(const InputTexts& in, CarData& car);

}  // namespace veltrace
