/*
 * Places the rear roll center of a Panhard-bar axle on the centerline at the mean height of the
 * bar's ends, stored into rollcenters column 1.
 */
#include "calc/rearrollcenter.h"

#include <cmath>

namespace veltrace {

RrcResult rearRollCenter(double a, double b) {
    // Either box at 0 is a DataError; an axle end at 10 and a frame end at 14 give 12.
    if (a == 0 || b == 0) return {RrcOutcome::DataError, 0};
    const double h = (b + a) / 2;
    if (!std::isfinite(h)) return {RrcOutcome::DataError, 0};
    return {RrcOutcome::Ok, h};
}

RrcOutcome rearrollcenter(const InputTexts& in, CarData& car, Style /*style*/) {
    const RrcResult r = rearRollCenter(in.value(Input::PanhardAxleHeight), in.value(Input::PanhardFrameHeight));
    if (r.outcome != RrcOutcome::Ok) return r.outcome;
    car.rollcenters[0][1] = 0;
    car.rollcenters[1][1] = r.height;
    return r.outcome;
}

std::string rrcDialogText(const CarData& car) {
    return plainText(floorHundredths(car.rollcenters[1][1]));
}

}  // namespace veltrace
