#pragma once
// Front roll center of a double A-arm front suspension.

#include <string>

#include "calc/inputtexts.h"

namespace veltrace {

// SuspensionError, TireCentersMissing: interactive checks, nothing computed.
// NoRollCenter: the two lines do not cross; rollcenters unchanged.
// DataError: arithmetic failure; tables keep what was written before it.
enum class FrcOutcome { Ok, SuspensionError, TireCentersMissing, NoRollCenter, DataError };

// The arithmetic on plain values; writes axispoints, instantcenters and
// rollcenters(., 0) of `car` stage by stage. No checks.
FrcOutcome frontRollCenter(CarData& car, double tR, double tL);

// The procedure: interactive checks (style 1), then frontRollCenter.
FrcOutcome frollcenterCalc(const InputTexts& in, CarData& car, int style);

struct RcDialogTexts {
    std::string height;   // lblrcy
    std::string wording;  // Label2
};
RcDialogTexts rcDialogTexts(const CarData& car);

}  // namespace veltrace
