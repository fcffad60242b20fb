// Any bytes as a car file: the reader must fail cleanly or fill a record that
// writes back and reads again to the same record.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "cardata/carfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace veltrace;
    CarData car;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!readCarText(text, car)) return 0;
    for (double v : car.inputs)
        if (!std::isfinite(v)) std::abort();
    CarData again;
    if (!readCarText(carFileText(car), again)) std::abort();
    if (carFileText(again) != carFileText(car)) std::abort();
    return 0;
}
