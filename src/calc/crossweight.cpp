/*
 * Splits the weight into the loads each wheel would carry with no spring preload, given the CG's
 * lateral and longitudinal position, and reports each wheel's scale weight minus that load as its
 * preload. crossInfo gathers the boxes and cgpos, the crossweight constructor does the work, and
 * crossDisplay formats the preloads and the LF+RR diagonal percentage.
 */
#include "calc/crossweight.h"

#include <cmath>

namespace veltrace {
namespace {

// Preloads this small are scale noise: shown as 0.
double deadBand(double x) { return (x > -0.1 && x < 0.1) ? 0.0 : x; }

}  // namespace

crossweight::crossweight(const CrossInfo& info) {
    const Corners& t = info.tireCenter;
    const Corners& s = info.weight;
    const double y = info.cgLateral;
    // A zero tire centre or scale weight ends the calculation without setting failed, so the
    // preloads stay 0 and the page still shows them.
    for (Wheel k : kWheels)
        if (t[k] == 0 || s[k] == 0) return;
    const double w = s.RF + s.LF + s.LR + s.RR;
    const double frontTrack = t.RF + t.LF, rearTrack = t.RR + t.LR;
    if (info.wheelbase == 0 || frontTrack == 0 || rearTrack == 0) {
        failed = true;
        return;
    }
    const double rear = w * info.cgBehind / info.wheelbase;
    const double front = w - rear;
    // Each wheel's share is the CG's distance from the opposite tire over the track.
    neutralRF_ = front * (t.LF + y) / frontTrack;
    neutralLF_ = front * (t.RF - y) / frontTrack;
    neutralRR_ = rear * (t.LR + y) / rearTrack;
    neutralLR_ = rear * (t.RR - y) / rearTrack;
    // Example: front 1500, both tire centres 30, y = 3: RF neutral is 1500·33/60 = 825 and LF is
    // 1500·27/60 = 675.
    const double rf = s.RF - neutralRF_, lf = s.LF - neutralLF_;
    const double rr = s.RR - neutralRR_, lr = s.LR - neutralLR_;
    if (!std::isfinite(rf) || !std::isfinite(lf) || !std::isfinite(rr) || !std::isfinite(lr)) {
        failed = true;
        return;
    }
    RF = deadBand(rf), LF = deadBand(lf), RR = deadBand(rr), LR = deadBand(lr);
}

CrossInfo crossInfo(const InputTexts& in, const CarData& car) {
    CrossInfo info;
    info.wheelbase = in.value(Input::Wheelbase);
    info.tireCenter = readCorners(in, tireCenter);
    info.weight = readCorners(in, scaleWeight);
    info.cgLateral = car.cgpos[0];
    info.cgBehind = car.cgpos[2];
    return info;
}

std::optional<CrossDisplay> crossDisplay(const InputTexts& in, const CarData& car) {
    const crossweight cw(crossInfo(in, car));
    if (cw.failed) return std::nullopt;
    CrossDisplay d;
    auto cut = [](double x) { return leftChars(signedText(x), 5); };
    d.preload = {cut(cw.LF), cut(cw.RF), cut(cw.LR), cut(cw.RR)};
    const double total = in.value(Input::TotalWeight);
    if (total == 0) {
        d.lfrr = d.rflr = "0";
        return d;
    }
    // Uses the TotalWeight box, not the scale sum: RR 800 plus LF 760 of 3000 gives 52.0, and 48
    // for the other diagonal.
    const double p = floorTenths((in.value(Input::ScaleRR) + in.value(Input::ScaleLF)) * 100 / total);
    d.lfrr = plainText(p);
    d.rflr = plainText(100 - p);
    return d;
}

}  // namespace veltrace
