// Any text as a box value: the parse is finite and never -0, strict
// conversion agrees with it, and the plain text form reads back the same.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cardata/textrules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace veltrace;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double v = leadingNumber(text);
    if (!std::isfinite(v) || (v == 0 && std::signbit(v))) std::abort();
    if (auto strict = strictNumber(text)) {
        if (*strict != v) std::abort();
    }
    const std::string plain = plainText(v);
    if (plain.find_first_of("ni") != std::string::npos) std::abort();  // nan, inf
    const double back = leadingNumber(plain);
    if (std::fabs(back - v) > std::fabs(v) * 1e-14) std::abort();
    const std::string sign = signedText(v);
    if (leadingNumber(sign) != back) std::abort();
    return 0;
}
