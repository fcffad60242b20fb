#pragma once
// The car file (.qbx): 122 values, one a line, CRLF, in a fixed order.
// The A-arm file (.kmr) of the separate geometry program, read only.

#include <string>
#include <string_view>

#include "cardata.h"

namespace veltrace {

// The 122 lines a car is saved as.
std::string carFileText(const CarData& car);

// Writes beside the target first and replaces it only when the whole write
// succeeded, so a failed save never damages the file that was there.
bool writeCarFile(const std::string& path, const CarData& car);

// Reads the fields straight into the record; on failure (cannot open, too
// few fields, a field that is not the value it should be) returns false and
// keeps what was read before the failure.
bool readCarText(std::string_view text, CarData& car);
bool readCarFile(const std::string& path, CarData& car);

// Reads the 36 coordinates and then the suspension style. On failure the
// coordinates already stored stay; suspstyle is touched only on success.
bool readKmrText(std::string_view text, CarData& car);
bool readKmrFile(const std::string& path, CarData& car);

}  // namespace veltrace
