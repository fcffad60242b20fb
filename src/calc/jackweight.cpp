#include "calc/jackweight.h"

#include <cmath>

namespace veltrace {

void jackRefill(JackBoxes& boxes, const InputTexts& in) {
    bool anyZero = false;
    for (const std::string& b : boxes) anyZero = anyZero || leadingNumber(b) == 0;
    if (!anyZero) return;
    boxes = {plainText(in.value(Input::ScaleLF)), plainText(in.value(Input::ScaleRF)), plainText(in.value(Input::ScaleLR)),
             plainText(in.value(Input::ScaleRR))};
}

JackOutcome jackRule(int box, JackBoxes& boxes, const InputTexts& in, const CarData& car) {
    const double tRF = in.value(Input::TireCenterRF), tLF = in.value(Input::TireCenterLF), tRR = in.value(Input::TireCenterRR), tLR = in.value(Input::TireCenterLR);
    if (tRF == 0 || tLF == 0 || tRR == 0 || tLR == 0) return JackOutcome::Skipped;
    const double sLF = in.value(Input::ScaleLF), sRF = in.value(Input::ScaleRF), sLR = in.value(Input::ScaleLR), sRR = in.value(Input::ScaleRR);
    const double w = in.value(Input::TotalWeight), y = car.cgpos[0];
    enum { LF, RF, LR, RR };
    // Each step reads the boxes as the steps before it left them.
    auto j = [&](int i) { return leadingNumber(boxes[i]); };
    auto put = [&](int i, double v) {
        if (!std::isfinite(v)) return false;
        boxes[i] = plainText(v);
        return true;
    };
    const double frontTrack = tLF + tRF, rearTrack = tRR + tLR;
    bool ok = false;
    switch (box) {
    case LF:
        ok = put(RF, sRF - (j(LF) - sLF)) && rearTrack != 0 &&
             put(LR, (w * (tRR - y) - j(LF) * (tRR + tLF) - j(RF) * (tRR - tRF)) / rearTrack) &&
             put(RR, sRR + sLR - j(LR));
        break;
    case RF:
        ok = put(LF, sLF - (j(RF) - sRF)) && rearTrack != 0 &&
             put(RR, (w * (tLR + y) - j(LF) * (tLR - tLF) - j(RF) * (tRF + tLR)) / rearTrack) &&
             put(LR, sRR + sLR - j(RR));
        break;
    case LR:
        ok = put(RR, sRR - (j(LR) - sLR)) && frontTrack != 0 &&
             put(LF, (w * (tRF - y) - j(LR) * (tRF + tLR) - j(RR) * (tRF - tRR)) / frontTrack) &&
             put(RF, sRF + sLF - j(LF));
        break;
    case RR:
        ok = put(LR, sLR - (j(RR) - sRR)) && frontTrack != 0 &&
             put(RF, (w * (tLF + y) - j(LR) * (tLF - tLR) - j(RR) * (tRR + tLF)) / frontTrack) &&
             put(LF, sRF + sLF - j(RF));
        break;
    default:
        return JackOutcome::Skipped;
    }
    if (!ok) return JackOutcome::Failed;
    if (boxes[box].empty()) boxes[box] = "0";
    return JackOutcome::Done;
}

void jackWriteBack(const JackBoxes& boxes, InputTexts& in) {
    in.setValue(Input::ScaleLF, leadingNumber(boxes[0]));
    in.setValue(Input::ScaleRF, leadingNumber(boxes[1]));
    in.setValue(Input::ScaleLR, leadingNumber(boxes[2]));
    in.setValue(Input::ScaleRR, leadingNumber(boxes[3]));
}

}  // namespace veltrace
