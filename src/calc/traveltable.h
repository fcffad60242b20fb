#pragma once
// The suspension travel of a car as the page and the report show it: the
// two sweeps from the six boxes, the table's texts and the note that says
// what is missing or where a sweep stopped.

#include <array>
#include <string>

#include "calc/inputtexts.h"
#include "calc/suspensiontravel.h"

namespace veltrace {

// The six boxes of the page. The heave range is typed as two distances, up
// (droop) and down (dive), because a box takes no minus sign.
struct TravelBoxes {
    std::string rollFrom = "0", rollTo = "4", rollStep = "0.25";
    std::string heaveUp = "2", heaveDown = "3", heaveStep = "0.25";
};

struct TravelResult {
    bool ready = false;      // the linkage could be built; the sweeps ran
    TravelSweep roll, heave;
    bool haveRest = false;   // the car at rest has a roll center
    TravelPosition rest;
    std::string note;        // empty, or one line per thing to say
};

// Tire centres from inputs 1 (right) and 2 (left), A-arm points from `car`.
TravelResult travelResult(const CarData& car, const InputTexts& inputs, const TravelBoxes& boxes);

constexpr int kTravelColumns = 8;
using TravelRow = std::array<std::string, kTravelColumns>;

// Position, RC height, RC from the centerline, RC from the patches' middle,
// camber LF, camber RF, half-track LF, half-track RF.
const TravelRow& travelHeadings();
TravelRow travelRow(const TravelPosition& p, TravelSweepKind kind);

// A value as the table shows it: cut to hundredths once the arithmetic's
// last-digit noise is gone (a symmetric car's 1e-15 is 0, not -0.01).
std::string travelNumber(double v);

}  // namespace veltrace
