#include "calc/jackweight.h"

#include <cmath>

namespace veltrace {

void jackRefill(JackBoxes& boxes, const InputTexts& in) {
    bool anyZero = false;
    for (const std::string& b : boxes) anyZero = anyZero || leadingNumber(b) == 0;
    if (!anyZero) return;
    boxes = {plainText(in.value(11)), plainText(in.value(10)), plainText(in.value(13)),
             plainText(in.value(12))};
}

JackOutcome jackRule(int box, JackBoxes& boxes, const InputTexts& in, const CarData& car) {
    const double tRF = in.value(1), tLF = in.value(2), tRR = in.value(3), tLR = in.value(4);
    if (tRF == 0 || tLF == 0 || tRR == 0 || tLR == 0) return JackOutcome::Skipped;
    const double sLF = in.value(11), sRF = in.value(10), sLR = in.value(13), sRR = in.value(12);
    const double w = in.value(5), y = car.cgpos[0];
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
    in.setValue(11, leadingNumber(boxes[0]));
    in.setValue(10, leadingNumber(boxes[1]));
    in.setValue(13, leadingNumber(boxes[2]));
    in.setValue(12, leadingNumber(boxes[3]));
}

}  // namespace veltrace
