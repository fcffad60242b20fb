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

CgOutcome getcenterofgravity(const InputTexts& in, CarData& car, int style) {
    car.cgpos = {0, 0, 0};

    if (style == 1) {
        for (int i = Input::Wheelbase; i <= Input::ScaleLR; ++i) {
            const auto v = strictNumber(in.text(i));
            if (!v) return CgOutcome::DataError;
            if (!(*v > 0)) return CgOutcome::SuspensionError;
        }
    }

    const double L = in.value(Input::Wheelbase);
    const double tRF = in.value(Input::TireCenterRF), tLF = in.value(Input::TireCenterLF), tRR = in.value(Input::TireCenterRR), tLR = in.value(Input::TireCenterLR);
    const double W = in.value(Input::TotalWeight);
    const double r = in.value(Input::RollingRadius);
    const double F1 = in.value(Input::FrontWeightLevel);
    const double H = in.value(Input::RearLift);
    const double F2 = in.value(Input::FrontWeightLifted);
    const double wRF = in.value(Input::ScaleRF), wLF = in.value(Input::ScaleLF), wRR = in.value(Input::ScaleRR), wLR = in.value(Input::ScaleLR);

    if (W == 0) return CgOutcome::DataError;
    if (!store(((wRF * tRF + tRR * wRR) - (tLR * wLR + wLF * tLF)) / W, car.cgpos[0]))
        return CgOutcome::DataError;

    // The jack-up method: the rear is raised by H, the front gains F2 - F1.
    const double underRoot = L * L - H * H;
    const double HW = H * W;
    if (!(underRoot >= 0) || HW == 0) return CgOutcome::DataError;
    if (!store((F2 - F1) * L * std::sqrt(underRoot) / HW + r, car.cgpos[1]))
        return CgOutcome::DataError;

    if (!store(L - (wLF + wRF) / W * L, car.cgpos[2])) return CgOutcome::DataError;
    return CgOutcome::Ok;
}

std::string cgNumber(double v) { return plainText(floorHundredths(std::abs(v))); }

const char* cgLateralWords(double lateral) {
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
    t.plausible = !(p[1] < 8 || p[1] > 36);
    return t;
}

}  // namespace veltrace
