#pragma once
// Rear roll center of a Panhard-bar solid axle.

#include <string>

#include "calc/inputtexts.h"
#include "calc/style.h"

namespace veltrace {

enum class RrcOutcome { Ok, DataError };

// The height of a Panhard bar roll center: halfway between the bar's ends.
struct RrcResult {
    RrcOutcome outcome = RrcOutcome::Ok;
    double height = 0;  // when Ok
};
RrcResult rearRollCenter(double axleHeight, double frameHeight);

// Reads the two Panhard boxes; on Ok stores the roll center (on the
// centerline) into rollcenters(., 1).
RrcOutcome rearrollcenter(const InputTexts& in, CarData& car, Style style);

// Label2 of the `rrc` dialog.
std::string rrcDialogText(const CarData& car);

}  // namespace veltrace
