#pragma once
// `veltrace-report --travel`: the Suspension Travel table of a car file with
// the page's default ranges, as text or as JSON arrays.

#include <string>

#include "calc/traveltable.h"

namespace veltrace {

std::string travelText(const TravelResult& r, const std::string& path);
std::string travelJson(const TravelResult& r, const std::string& path);

// The table of the car as Open leaves it (tire centres from its inputs).
TravelResult travelOfCar(const CarData& car);

}  // namespace veltrace
