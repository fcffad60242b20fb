// Any bytes as an A-arm file: no crash, no hang, only finite coordinates, and
// a record that saves and opens again.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "cardata/carfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace veltrace;
    CarData car;
    car.suspstyle = "unchanged";
    const bool ok = readKmrText(std::string_view(reinterpret_cast<const char*>(data), size), car);
    for (int flat = 0; flat < kArmPointCount; ++flat)
        if (!std::isfinite(car.arm(flat))) std::abort();
    if (!ok && car.suspstyle != "unchanged") std::abort();
    if (!ok) return 0;
    CarData again;
    if (!readCarText(carFileText(car), again)) std::abort();
    if (carFileText(again) != carFileText(car)) std::abort();
    return 0;
}
