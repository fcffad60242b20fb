#pragma once
// Spring preload (wedge) of each wheel and the diagonal percentages.

#include <array>
#include <optional>
#include <string>

#include "calc/corners.h"

namespace veltrace {

struct CrossInfo {
    double wheelbase = 0;
    Corners tireCenter;
    Corners weight;          // scale weights
    double cgLateral = 0;    // cgpos(0), + toward the right
    double cgBehind = 0;     // cgpos(2), behind the front axle
};

class crossweight {
public:
    double LF = 0, RF = 0, LR = 0, RR = 0;

    crossweight() = default;
    // The calculation: in C++ a member named like its class is the
    // constructor, so the method runs when the object is made from `info`.
    // `failed` is set when the wheelbase (or a track that sums to 0) divides
    // by zero or a preload overflows; the preloads then stay 0.
    explicit crossweight(const CrossInfo& info);
    bool failed = false;

private:
    double neutralLF_ = 0, neutralRF_ = 0, neutralLR_ = 0, neutralRR_ = 0;
};

CrossInfo crossInfo(const InputTexts& in, const CarData& car);

// The Spring Preload page: Label1..4 (LF, RF, LR, RR, cut to 5 characters)
// and the two percentages. Empty optional: a failure stopped the page
// silently and every label keeps its text.
struct CrossDisplay {
    std::array<std::string, 4> preload;
    std::string lfrr;  // lbllfrrpercent
    std::string rflr;  // lblrflrpercent
};
std::optional<CrossDisplay> crossDisplay(const InputTexts& in, const CarData& car);

}  // namespace veltrace
