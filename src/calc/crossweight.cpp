#include "calc/crossweight.h"

#include <cmath>

namespace veltrace {
namespace {

// Preloads this small are scale noise: shown as 0.
double deadBand(double x) { return (x > -0.1 && x < 0.1) ? 0.0 : x; }

}  // namespace

crossweight::crossweight(const CrossInfo& info) {
    for (int i = 1; i <= 8; ++i)
        if (info[i] == 0) return;
    const double w = info[6] + info[5] + info[7] + info[8];
    const double frontTrack = info[1] + info[2], rearTrack = info[3] + info[4];
    if (info[0] == 0 || frontTrack == 0 || rearTrack == 0) {
        failed = true;
        return;
    }
    const double rear = w * info[11] / info[0];
    const double front = w - rear;
    neutralRF_ = front * (info[1] + info[9]) / frontTrack;
    neutralLF_ = front * (info[2] - info[9]) / frontTrack;
    neutralRR_ = rear * (info[3] + info[9]) / rearTrack;
    neutralLR_ = rear * (info[4] - info[9]) / rearTrack;
    const double rf = info[6] - neutralRF_, lf = info[5] - neutralLF_;
    const double rr = info[8] - neutralRR_, lr = info[7] - neutralLR_;
    if (!std::isfinite(rf) || !std::isfinite(lf) || !std::isfinite(rr) || !std::isfinite(lr)) {
        failed = true;
        return;
    }
    RF = deadBand(rf), LF = deadBand(lf), RR = deadBand(rr), LR = deadBand(lr);
}

CrossInfo crossInfo(const InputTexts& in, const CarData& car) {
    return {in.value(Input::Wheelbase),  in.value(Input::TireCenterLF),  in.value(Input::TireCenterRF),  in.value(Input::TireCenterLR),
            in.value(Input::TireCenterRR),  in.value(Input::ScaleLF), in.value(Input::ScaleRF), in.value(Input::ScaleLR),
            in.value(Input::ScaleRR), car.cgpos[0], car.cgpos[1], car.cgpos[2]};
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
    const double p = floorTenths((in.value(Input::ScaleRR) + in.value(Input::ScaleLF)) * 100 / total);
    d.lfrr = plainText(p);
    d.rflr = plainText(100 - p);
    return d;
}

}  // namespace veltrace
