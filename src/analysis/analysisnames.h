#pragma once
// Names for the analysis window's six tabs and its eight entry boxes. The
// boxes are the window's own questions, not inputs of the car.

#include "cardata/inputs.h"

namespace veltrace {

// In tab-strip order.
enum class AnalysisTab {
    Instructions,
    WeightTransfer,
    CrossWeight,
    JackWeight,
    CarSummary,
    SuspensionTravel,
};

// `txtinput0`..`txtinput7`: the Weight Transfer questions A..D, then the
// Jack Weight boxes in wheel order LF, RF, LR, RR.
enum class AnalysisBox {
    CornerTime,      // A: seconds from point A to B
    CornerDiameter,  // B: feet
    Banking,         // C: degrees
    LateralG,        // D
    JackLF,
    JackRF,
    JackLR,
    JackRR,
};
constexpr int kAnalysisBoxCount = 8;
constexpr AnalysisBox jackBox(Wheel w) {
    return AnalysisBox(static_cast<int>(AnalysisBox::JackLF) + static_cast<int>(at(w)));
}

}  // namespace veltrace
