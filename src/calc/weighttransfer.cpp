/*
 * Turns a lap time and a corner diameter into lateral G, and turns lateral G on a banked turn into
 * new corner weights. weightTransfer scales the scale weights by a vertical load factor and splits
 * the sprung roll moment between the ends by the stored roll stiffness percents. It then moves
 * weight from the left to the right wheels across each track. Labels are filled in pairs (rear,
 * then front, then the differences). The first pair that fails stops the run with ok false, so the
 * pairs written before it stay written.
 */
#include "calc/weighttransfer.h"

#include <cmath>
#include <initializer_list>

namespace veltrace {
namespace {

constexpr double kPi = 3.141592;
constexpr double kGravity = 32.2;  // ft/s² per g

std::string hundredthsText(double x) { return plainText(floorHundredths(x)); }

// A value whose hundredths cannot be counted is an overflow, not a label.
bool showable(double x) { return std::isfinite(floorHundredths(x)); }

// Writes labels k and k + 1 when both values can be shown.
bool putPair(WeightTransfer& out, int k, double a, double b) {
    if (!showable(a) || !showable(b)) return false;
    out.labels[k] = hundredthsText(a);
    out.labels[k + 1] = hundredthsText(b);
    out.values[k] = a;
    out.values[k + 1] = b;
    return true;
}

}  // namespace

// B is taken as the corner's diameter: with A = 5 and B = 200, v = 100 × 3.141592 / 5 ≈ 62.83 and
// g = 62.83² / 100 / 32.2 ≈ 1.226, shown as 1.22.
LateralG lateralG(const std::string& boxA, const std::string& boxB) {
    const double a = leadingNumber(boxA);
    const double b = leadingNumber(boxB);
    if (a == 0 || b == 0) return {};
    // Half the circumference of the corner, covered in A seconds.
    const double v = (b / 2) * kPi / a;
    const double g = v * v / (b / 2) / kGravity;
    if (!showable(g)) return {LateralG::Failed, {}};
    return {LateralG::Computed, hundredthsText(g)};
}

WeightTransfer weightTransfer(const InputTexts& in, const CarData& car,
                              const std::string& boxC, const std::string& boxD) {
    WeightTransfer out;
    const double bank = leadingNumber(boxC) * kPi / 180;
    const double lateral = leadingNumber(boxD);
    // Box C is the bank in degrees and box D the lateral G; on a flat turn q is just the lateral G
    // and k is 1, so the scale weights are used as entered.
    const double q = lateral * std::cos(bank) - std::sin(bank);
    const double k = 1 + lateral * std::sin(bank);

    const double w = in.value(Input::TotalWeight), l = in.value(Input::Wheelbase), r = in.value(Input::RollingRadius);
    const double lf = in.value(Input::ScaleLF) * k, rf = in.value(Input::ScaleRF) * k;
    const double lr = in.value(Input::ScaleLR) * k, rr = in.value(Input::ScaleRR) * k;
    const double lfu = in.value(Input::UnsprungLF), rfu = in.value(Input::UnsprungRF), lru = in.value(Input::UnsprungLR), rru = in.value(Input::UnsprungRR);
    const double h = car.cgpos[1], b = car.cgpos[2];
    const double rcf = car.rollcenters[1][0], rcr = car.rollcenters[1][1];

    const double ws = w - (lfu + rfu + lru + rru);
    if (ws == 0 || l == 0) return out;
    // Sprung CG height: the total moment w·h, less the unsprung weight taken at the rolling
    // radius, over the sprung weight.
    const double hs = (w * h - (w - ws) * r) / ws;
    // Roll axis height at the CG, interpolated between the front and rear roll centres by b, the
    // CG's distance behind the front axle, over the wheelbase.
    const double ha = rcf + b * (rcr - rcf) / l;
    const double m = ws * q * (hs - ha);
    const double ff = ws * q * (l - b) / l;
    const double fr = ws * q - ff;
    const double s = m + q * r * (lfu * k + rfu * k);
    // rollstiffness holds whole percents, so 60 and 40 give sf = 0.6·s and sr = 0.4·s.
    const double sf = 0.01 * car.rollstiffness[0] * s;
    const double sr = 0.01 * car.rollstiffness[1] * s;
    for (double v : {hs, ha, m, ff, fr, sf, sr})
        if (!std::isfinite(v)) return out;

    // The rear labels are written before the front transfer is tried, so a
    // zero front track leaves new rear weights beside the old front ones.
    const double rearTrack = in.value(Input::TireCenterRR) + in.value(Input::TireCenterLR);
    if (rearTrack == 0) return out;
    const double dr = (sr + rcr * fr + r * q * (rru * k + lru * k)) / rearTrack;
    const double newLR = lr - dr, newRR = rr + dr;
    if (!putPair(out, 0, newLR, newRR)) return out;

    const double frontTrack = in.value(Input::TireCenterRF) + in.value(Input::TireCenterLF);
    if (frontTrack == 0) return out;
    const double df = (sf + rcf * ff) / frontTrack;
    const double newLF = lf - df, newRF = rf + df;
    if (!putPair(out, 2, newLF, newRF)) return out;

    const double frontDiff = newRF - newLF, rearDiff = newRR - newLR;
    if (!putPair(out, 4, frontDiff, rearDiff)) return out;
    out.ok = true;
    return out;
}

}  // namespace veltrace
