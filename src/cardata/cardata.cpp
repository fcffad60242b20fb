/*
 * Clears the car for New, carrying the roll stiffness percents over.
 */
#include "cardata/cardata.h"

namespace veltrace {

void CarData::clearForNew() {
    const auto keep = rollstiffness;
    *this = CarData{};
    rollstiffness = keep;
}

}  // namespace veltrace
