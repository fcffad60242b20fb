/*
 * Works out the center of gravity: its lateral position from the scale weights and tire-centre
 * distances, its height by the jack-up method, and its distance behind the front axle from the
 * front weight share. cgReadings gathers the box values and centerOfGravity does the arithmetic.
 * getcenterofgravity checks the boxes first when interactive, then stores the result into cgpos.
 * The remaining functions fill boxes A and C from the scales and word cgpos for the dialog.
 */
#include "calc/centerofgravity.h"

#include <cmath>

namespace veltrace {
namespace {

// Stores `v` into `slot` only when it is a real number; -0 is kept as 0.
bool store(double v, double& slot) {
    if (!std::isfinite(v)) return false;
    slot = v == 0 ? 0.0 : v;
    return true;
}

}  // namespace

CgResult centerOfGravity(const CgReadings& in) {
    CgResult r;
    auto& cg = r.cgpos;
    const double L = in.wheelbase;
    const Corners& t = in.tireCenter;
    const Corners& w = in.weight;
    const double W = in.totalWeight;
    const double H = in.rearLift;
    auto fail = [&r] {
        r.outcome = CgOutcome::DataError;
        return r;
    };

    if (W == 0) return fail();
    // Each side's weights times their tire-centre distances give a moment about the centerline;
    // right minus left over W makes positive values lie toward the right wheels.
    if (!store(((w.RF * t.RF + t.RR * w.RR) - (t.LR * w.LR + w.LF * t.LF)) / W, cg[0])) return fail();

    // The jack-up method: the rear is raised by H, the front gains F2 - F1.
    const double underRoot = L * L - H * H;
    const double HW = H * W;
    // The negated test also rejects a NaN under the root; H = 0 or W = 0 would divide by zero.
    if (!(underRoot >= 0) || HW == 0) return fail();
    // Example: L = 100, H = 10, W = 3000 and a front gain of 30 give 30·100·√9900 / 30000 ≈ 9.95,
    // then the rolling radius is added.
    const double lift = (in.frontWeightLifted - in.frontWeightLevel) * L * std::sqrt(underRoot) / HW;
    if (!store(lift + in.rollingRadius, cg[1])) return fail();

    // Rear weight share times the wheelbase: front 1500 of 3000 with L = 100 puts the CG 50 behind
    // the front axle.
    if (!store(L - (w.LF + w.RF) / W * L, cg[2])) return fail();
    return r;
}

CgReadings cgReadings(const InputTexts& in) {
    CgReadings r;
    r.wheelbase = in.value(Input::Wheelbase);
    r.tireCenter = readCorners(in, tireCenter);
    r.totalWeight = in.value(Input::TotalWeight);
    r.rollingRadius = in.value(Input::RollingRadius);
    r.frontWeightLevel = in.value(Input::FrontWeightLevel);
    r.rearLift = in.value(Input::RearLift);
    r.frontWeightLifted = in.value(Input::FrontWeightLifted);
    r.weight = readCorners(in, scaleWeight);
    return r;
}

CgOutcome getcenterofgravity(const InputTexts& in, CarData& car, Style style) {
    // Reset first so every early return below leaves all three at 0.
    car.cgpos = {0, 0, 0};
    if (style == Style::Interactive) {
        // Checks every input id from Wheelbase through ScaleLR inclusive, by their order in Input.
        for (int i = Input::Wheelbase; i <= Input::ScaleLR; ++i) {
            const auto v = strictNumber(in.text(i));
            if (!v) return CgOutcome::DataError;
            if (!(*v > 0)) return CgOutcome::SuspensionError;
        }
    }
    const CgResult r = centerOfGravity(cgReadings(in));
    car.cgpos = r.cgpos;
    return r.outcome;
}

void setweightsfromscales(InputTexts& in) {
    in.setValue(Input::TotalWeight, in.value(Input::ScaleRF) + in.value(Input::ScaleLF) +
                                        in.value(Input::ScaleRR) + in.value(Input::ScaleLR));
    in.setValue(Input::FrontWeightLevel, in.value(Input::ScaleRF) + in.value(Input::ScaleLF));
}

void fillcgweights(InputTexts& in) {
    for (Wheel w : kWheels) {
        // One wheel without a scale weight makes both derived boxes "0" rather than a partial sum.
        if (in.value(scaleWeight(w)) == 0) {
            in.setText(Input::TotalWeight, "0");
            in.setText(Input::FrontWeightLevel, "0");
            return;
        }
    }
    setweightsfromscales(in);
}

std::string cgNumber(double v) { return plainText(floorHundredths(std::abs(v))); }

const char* cgLateralWords(double lateral) {
    // Exactly 0 reads as the driver side.
    return lateral > 0 ? "inches to the passenger side of the chassis centerline."
                       : "inches to the driver side of the chassis centerline.";
}

const char* cgHeightWords(double height) {
    return height >= 0 ? "inches above ground." : "inches below ground.";
}

CgDialogTexts cgDialogTexts(const CarData& car) {
    CgDialogTexts t;
    const auto& p = car.cgpos;
    t.number = {cgNumber(p[0]), cgNumber(p[1]), cgNumber(p[2])};
    t.wording = {cgLateralWords(p[0]), cgHeightWords(p[1]), kCgBehindWords};
    // Heights from 8 to 36 inclusive count as plausible.
    t.plausible = !(p[1] < 8 || p[1] > 36);
    return t;
}

}  // namespace veltrace
