#pragma once
// The Car Summary page.

#include <array>
#include <string>

#include "calc/inputtexts.h"

namespace veltrace {

// Texts copied from the other pages of the analysis window.
struct SummarySources {
    std::array<std::string, 4> crossWeights;    // Spring Preload Label1..4
    std::array<std::string, 4> weightTransfer;  // Label6, Label7, Label8, Label9
    std::string frontDiff, rearDiff;            // lblfrontdiffcalc, lblreardiffcalc
    std::string boxC, boxD;                     // Weight Transfer boxes C and D
};

// Every value label of the page. Four-wheel groups run A LF, B RF, C LR, D RR.
struct SummaryTexts {
    std::array<std::string, 4> scaleWeights, springRates, rideRates, wheelRates;
    std::array<std::string, 4> crossWeights, weightTransfer;
    std::string gs, banking;                    // lblcswtF, lblcswtE
    std::string loadFront, loadRear;            // lblcswtG, lblcswtH
    std::string wdFront, wdRear, wdLeft, wdRight, wdTotal;
    std::string cogX, cogXWords, cogZ, cogZWords, cogY, cogYWords;
    std::string rcFront, rcRear;
    std::string rsFront, rsRear;
    std::string gallons;
};

// Fills `out` in the page's order and stores the wheel rates as the wheel
// rate procedure does. A failure stops the filling silently: the labels
// written so far hold their new texts, the rest keep theirs.
void fillSummary(SummaryTexts& out, const InputTexts& in, CarData& car, const SummarySources& src);

}  // namespace veltrace
