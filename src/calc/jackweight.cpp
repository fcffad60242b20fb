/*
 * Models the weight-jacker page: when one wheel's jack box changes, the other three are recomputed
 * so each axle keeps its scale total and the weights balance about the CG's lateral position.
 * jackRefill seeds the boxes, jackRule runs jackWeights for the edited box, and jackWriteBack
 * copies the result into the scale weights.
 */
#include "calc/jackweight.h"

#include <cmath>

namespace veltrace {

void jackRefill(JackBoxes& boxes, const InputTexts& in) {
    bool anyZero = false;
    for (const std::string& b : boxes) anyZero = anyZero || leadingNumber(b) == 0;
    // A single zero box refills all four; otherwise the typed jack weights are kept.
    if (!anyZero) return;
    for (Wheel w : kWheels) boxes[at(w)] = plainText(in.value(scaleWeight(w)));
}

JackCar jackCar(const InputTexts& in, const CarData& car) {
    JackCar c;
    c.tireCenter = readCorners(in, tireCenter);
    c.weight = readCorners(in, scaleWeight);
    c.totalWeight = in.value(Input::TotalWeight);
    c.cgLateral = car.cgpos[0];
    return c;
}

JackResult jackWeights(Wheel turned, const JackBoxes& boxes, const JackCar& car) {
    JackResult r{JackOutcome::Skipped, boxes};
    const Corners& t = car.tireCenter;
    if (t.RF == 0 || t.LF == 0 || t.RR == 0 || t.LR == 0) return r;
    const double tRF = t.RF, tLF = t.LF, tRR = t.RR, tLR = t.LR;
    const double sLF = car.weight.LF, sRF = car.weight.RF, sLR = car.weight.LR, sRR = car.weight.RR;
    const double w = car.totalWeight, y = car.cgLateral;
    constexpr Wheel LF = Wheel::LF, RF = Wheel::RF, LR = Wheel::LR, RR = Wheel::RR;
    // Each step reads the boxes as the steps before it left them.
    auto j = [&](Wheel k) { return leadingNumber(r.boxes[at(k)]); };
    auto put = [&](Wheel k, double v) {
        if (!std::isfinite(v)) return false;
        r.boxes[at(k)] = plainText(v);
        return true;
    };
    const double frontTrack = tLF + tRF, rearTrack = tRR + tLR;
    bool ok = false;
    switch (turned) {
    case Wheel::LF:
        // Example: sLF 700, sRF 800 and LF typed as 750 make RF 800 - 50 = 750, keeping the front
        // total. LR then comes from the moment balance over the rear track, and RR takes the rest
        // of the rear total. Because && stops at the first non-finite value or zero track, later
        // boxes keep their old text.
        ok = put(RF, sRF - (j(LF) - sLF)) && rearTrack != 0 &&
             put(LR, (w * (tRR - y) - j(LF) * (tRR + tLF) - j(RF) * (tRR - tRF)) / rearTrack) &&
             put(RR, sRR + sLR - j(LR));
        break;
    case Wheel::RF:
        ok = put(LF, sLF - (j(RF) - sRF)) && rearTrack != 0 &&
             put(RR, (w * (tLR + y) - j(LF) * (tLR - tLF) - j(RF) * (tRF + tLR)) / rearTrack) &&
             put(LR, sRR + sLR - j(RR));
        break;
    case Wheel::LR:
        ok = put(RR, sRR - (j(LR) - sLR)) && frontTrack != 0 &&
             put(LF, (w * (tRF - y) - j(LR) * (tRF + tLR) - j(RR) * (tRF - tRR)) / frontTrack) &&
             put(RF, sRF + sLF - j(LF));
        break;
    case Wheel::RR:
        ok = put(LR, sLR - (j(RR) - sRR)) && frontTrack != 0 &&
             put(RF, (w * (tLF + y) - j(LR) * (tLF - tLR) - j(RR) * (tRR + tLF)) / frontTrack) &&
             put(LF, sRF + sLF - j(RF));
        break;
    }
    if (!ok) {
        r.outcome = JackOutcome::Failed;
        return r;
    }
    // An empty turned box is written as "0" once the rule succeeds.
    if (r.boxes[at(turned)].empty()) r.boxes[at(turned)] = "0";
    r.outcome = JackOutcome::Done;
    return r;
}

JackOutcome jackRule(int box, JackBoxes& boxes, const InputTexts& in, const CarData& car) {
    if (box < 0 || box >= 4) return JackOutcome::Skipped;
    const JackResult r = jackWeights(kWheels[box], boxes, jackCar(in, car));
    // Copied even on Failed, so partial writes reach the page.
    boxes = r.boxes;
    return r.outcome;
}

void jackWriteBack(const JackBoxes& boxes, InputTexts& in) {
    // Each box is cut to its leading number before it is written.
    for (Wheel w : kWheels) in.setValue(scaleWeight(w), leadingNumber(boxes[at(w)]));
}

}  // namespace veltrace
