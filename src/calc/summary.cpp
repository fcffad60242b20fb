#include "calc/summary.h"

#include <cmath>

#include "calc/centerofgravity.h"
#include "calc/wheelrate.h"

namespace veltrace {
namespace {

// Writes the cut value as plain text; false (nothing written) when the value
// or its cut is not a real number, which ends the filling.
bool cutText(double v, double (*cut)(double), std::string& out) {
    const double c = cut(v);
    if (!std::isfinite(v) || !std::isfinite(c)) return false;
    out = plainText(c);
    return true;
}

bool rateTexts(const CarData& car, std::array<std::string, 4>& out) {
    for (int i = 0; i < 4; ++i)
        if (!cutText(car.wheelratevals[i], floorTenths, out[i])) return false;
    return true;
}

std::string sideText(double pct, double weight) {
    return plainText(pct) + " %  ; " + leftChars(signedText(weight), 7) + " lbs.";
}

bool weightDistribution(SummaryTexts& out, const InputTexts& in) {
    const double total = in.value(Input::TotalWeight);
    if (total == 0) {
        out.wdFront.clear();
        out.wdRear.clear();
        out.wdLeft.clear();
        out.wdRight.clear();
        out.wdTotal.clear();
        return true;
    }
    const double wRF = in.value(Input::ScaleRF), wLF = in.value(Input::ScaleLF), wRR = in.value(Input::ScaleRR), wLR = in.value(Input::ScaleLR);
    // Front weight before the jack-up and left scale weights, as percentages.
    const double pf = floorTenths(in.value(Input::FrontWeightLevel) / total * 100);
    const double pl = floorTenths((wLR + wLF) / total * 100);
    const double front = wLF + wRF, rear = wLR + wRR, left = wLR + wLF, right = wRR + wRF;
    for (double v : {pf, pl, 100 - pf, 100 - pl, front, rear, left, right})
        if (!std::isfinite(v)) return false;
    out.wdFront = sideText(pf, front);
    out.wdRear = sideText(100 - pf, rear);
    out.wdLeft = sideText(pl, left);
    out.wdRight = sideText(100 - pl, right);
    out.wdTotal = leftChars(in.text(Input::TotalWeight), 7) + " lbs.";
    return true;
}

}  // namespace

void fillSummary(SummaryTexts& out, const InputTexts& in, CarData& car, const SummarySources& src) {
    // Scale weights and spring rates, LF RF LR RR.
    for (Wheel w : kWheels) {
        out.scaleWeights[at(w)] = plainText(in.value(scaleWeight(w)));
        out.springRates[at(w)] = plainText(in.value(springRate(w)));
    }

    // Ride rates: the wheel rates without the sway bar (no outer diameter, no
    // bar). They are stored like the wheel rates, so a pair that fails shows
    // the rates kept from before.
    WishboneData noBar = wishboneData(in, car);
    for (WishboneSide* side : {&noBar.left, &noBar.right}) side->barOuter = side->barInner = 0;
    storeWheelRates(wheelRates(noBar, panhardData(in)), car.wheelratevals);
    if (!rateTexts(car, out.rideRates)) return;
    wheelrates(in, car, Style::Silent);

    const RollMoments m = rollMoments(in, car.wheelratevals);
    const double front = m.front, rear = m.rear;
    if (!std::isfinite(front) || !std::isfinite(rear)) return;

    if (!rateTexts(car, out.wheelRates)) return;

    if (front != 0 || rear != 0) {
        const double sum = front + rear;
        if (sum == 0 || !std::isfinite(sum)) return;
        if (!cutText(100 * front / sum, floorTenths, out.rsFront)) return;
        if (!cutText(100 * rear / sum, floorTenths, out.rsRear)) return;
    } else {
        out.rsFront.clear();
        out.rsRear.clear();
    }

    const auto& cg = car.cgpos;
    if (!std::isfinite(cg[0]) || !std::isfinite(cg[1]) || !std::isfinite(cg[2])) return;
    out.cogX = cgNumber(cg[0]);
    out.cogXWords = cgLateralWords(cg[0]);
    out.cogYWords = cgHeightWords(cg[1]);
    out.cogY = cgNumber(cg[1]);
    out.cogZ = cgNumber(cg[2]);
    out.cogZWords = kCgBehindWords;

    out.crossWeights = src.crossWeights;
    out.weightTransfer = src.weightTransfer;
    out.gs = plainText(leadingNumber(src.boxD));
    out.banking = plainText(leadingNumber(src.boxC));
    out.loadFront = src.frontDiff;
    out.loadRear = src.rearDiff;

    if (!cutText(car.rollcenters[1][0], floorHundredths, out.rcFront)) return;
    if (!cutText(car.rollcenters[1][1], floorHundredths, out.rcRear)) return;

    out.gallons = plainText(in.value(Input::FuelGallons));

    weightDistribution(out, in);
}

}  // namespace veltrace
