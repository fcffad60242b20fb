#include "calc/rearrollcenter.h"

#include <cmath>

namespace veltrace {

RrcOutcome rearrollcenter(const InputTexts& in, CarData& car, int /*style*/) {
    const double a = in.value(Input::PanhardAxleHeight);
    const double b = in.value(Input::PanhardFrameHeight);
    if (a == 0 || b == 0) return RrcOutcome::DataError;
    const double h = (b + a) / 2;
    if (!std::isfinite(h)) return RrcOutcome::DataError;
    car.rollcenters[0][1] = 0;
    car.rollcenters[1][1] = h;
    return RrcOutcome::Ok;
}

std::string rrcDialogText(const CarData& car) {
    return plainText(floorHundredths(car.rollcenters[1][1]));
}

}  // namespace veltrace
