#pragma once
// Center of gravity by the jack-up method.

#include <array>
#include <string>

#include "calc/inputtexts.h"

namespace veltrace {

// Ok: cgpos holds all three results (interactive callers then show `cg`).
// SuspensionError, DataError: the interactive messages; in silent mode the
// outcome is reported too but nothing is shown. cgpos keeps the elements
// computed before a failing step, the rest are 0.
enum class CgOutcome { Ok, SuspensionError, DataError };

CgOutcome getcenterofgravity(const InputTexts& in, CarData& car, int style);

// The three rows of the `cg` dialog and its plausibility check.
struct CgDialogTexts {
    std::array<std::string, 3> number;   // Label2, Label4, Label6
    std::array<std::string, 3> wording;  // Label3, Label5, Label7
    bool plausible = true;               // false: show msg::cgUnlikely
};
CgDialogTexts cgDialogTexts(const CarData& car);

// How the `cg` dialog and the car summary show one cgpos element: the number
// cut to hundredths without its sign, and the wording that gives the side.
std::string cgNumber(double v);
const char* cgLateralWords(double lateral);
const char* cgHeightWords(double height);
inline constexpr const char* kCgBehindWords = "inches behind the front axle.";

}  // namespace veltrace
