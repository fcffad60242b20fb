#pragma once
// Front roll center of a double A-arm front suspension.

#include <string>

#include "calc/inputtexts.h"
#include "calc/style.h"

namespace veltrace {

// SuspensionError, TireCentersMissing: interactive checks, nothing computed.
// NoRollCenter: the two lines do not cross; rollcenters unchanged.
// DataError: arithmetic failure; tables keep what was written before it.
enum class FrcOutcome { Ok, SuspensionError, TireCentersMissing, NoRollCenter, DataError };

using ArmTable = double[3][3][4];  // armpoints

// What the three stages computed, on plain values, without checks. A stage
// that fails ends the calculation; what the stages before it computed is
// still stored (NoRollCenter keeps both instant centres).
struct FrcResult {
    FrcOutcome outcome = FrcOutcome::Ok;
    int axisPointsDone = 0;         // arms 0 .. axisPointsDone - 1
    double axispoints[3][4]{};      // [coordinate][arm]
    int instantCentersDone = 0;     // sides 0 .. instantCentersDone - 1
    double instantcenters[2][2]{};  // [coordinate][side]
    double rollLateral = 0, rollHeight = 0;  // when Ok
};
FrcResult rollCenterGeometry(const ArmTable& arms, double tR, double tL);

// Stores what rollCenterGeometry computed into axispoints, instantcenters and
// rollcenters(., 0).
FrcOutcome frontRollCenter(CarData& car, double tR, double tL);

// The procedure: interactive checks, then frontRollCenter.
FrcOutcome frollcenterCalc(const InputTexts& in, CarData& car, Style style);

struct RcDialogTexts {
    std::string height;   // lblrcy
    std::string wording;  // Label2
};
RcDialogTexts rcDialogTexts(const CarData& car);

}  // namespace veltrace
