#pragma once
// Center of gravity by the jack-up method.

#include <array>
#include <string>

#include "calc/corners.h"
#include "calc/style.h"

namespace veltrace {

// Ok: all three results (interactive callers then show `cg`).
// SuspensionError, DataError: the interactive messages; in silent mode the
// outcome is reported too but nothing is shown.
enum class CgOutcome { Ok, SuspensionError, DataError };

// The jack-up readings: the car level, then with the rear raised.
struct CgReadings {
    double wheelbase = 0;
    Corners tireCenter;
    double totalWeight = 0;        // A
    double rollingRadius = 0;      // B
    double frontWeightLevel = 0;   // C
    double rearLift = 0;           // D
    double frontWeightLifted = 0;  // E
    Corners weight;                // scale weights
};

struct CgResult {
    CgOutcome outcome = CgOutcome::Ok;
    // What cgpos becomes: lateral, height, behind the front axle. A failing
    // step leaves the elements computed before it, the rest are 0.
    std::array<double, 3> cgpos{};
};
CgResult centerOfGravity(const CgReadings& r);

CgReadings cgReadings(const InputTexts& in);

// The procedure: interactive checks of the boxes (a box that is not one
// number, or not above 0, stops it with cgpos 0), then centerOfGravity into
// cgpos.
CgOutcome getcenterofgravity(const InputTexts& in, CarData& car, Style style);

// Boxes A (total weight) and C (front weight, car level) from the four scale
// weights.
void setweightsfromscales(InputTexts& in);
// Entering the tab: as above when all four scale weights are known, else
// both back to "0".
void fillcgweights(InputTexts& in);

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
