#pragma once
// Corner weights while cornering on a banked turn.

#include <array>
#include <optional>
#include <string>

#include "calc/inputtexts.h"

namespace veltrace {

// Lateral-G rule, run when box B loses the focus. Skipped: box A or B reads 0
// (box D keeps its text, box B keeps its text as typed). Failed: show
// msg::weightTransferError.
struct LateralG {
    enum Kind { Skipped, Computed, Failed } kind = Skipped;
    std::string boxD;  // the new text of box D when Computed
};
LateralG lateralG(const std::string& boxA, const std::string& boxB);

// The weight transfer calculation. labels are in the order of writing:
// LR (Label8), RR (Label9), LF (Label6), RF (Label7), front diff, rear diff.
// A label that is empty-optional was not written (it keeps its old text).
// ok false: show msg::weightTransferError and keep the page's state.
// values: the unrounded numbers behind the labels that were written.
struct WeightTransfer {
    bool ok = false;
    std::array<std::optional<std::string>, 6> labels;
    std::array<double, 6> values{};
};
WeightTransfer weightTransfer(const InputTexts& in, const CarData& car,
                              const std::string& boxC, const std::string& boxD);

}  // namespace veltrace
