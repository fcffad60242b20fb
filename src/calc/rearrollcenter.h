#pragma once
// Rear roll center of a Panhard-bar solid axle.

#include <string>

#include "calc/inputtexts.h"

namespace veltrace {

enum class RrcOutcome { Ok, DataError };

RrcOutcome rearrollcenter(const InputTexts& in, CarData& car, int style);

// Label2 of the `rrc` dialog.
std::string rrcDialogText(const CarData& car);

}  // namespace veltrace
