#pragma once
// The car the test-weight and fuel tests start from: a square car on
// 750 lb corners, the CG 15 in high, the rear raised 10 in for the CG reading.

#include <cctype>
#include <string>

#include "calc/inputtexts.h"

namespace veltrace::testcar {

inline void fill(InputTexts& in, CarData& car) {
    const char* texts[18] = {"100", "30",  "30",  "30",  "30",  "3000", "12",  "1500", "10",
                             "1520", "750", "750", "750", "750", "100", "100", "100",  "100"};
    for (int i = 0; i < 18; ++i) in.setText(i, texts[i]);
    car.cgpos = {0, 15, 50};
}

// A text the program must never show.
inline bool badText(const std::string& t) {
    std::string lower;
    for (char c : t) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("inf") != std::string::npos || lower.find("nan") != std::string::npos ||
           t == "-0";
}

inline std::string firstBadBox(const InputTexts& in) {
    for (int i = 0; i < kInputCount; ++i)
        if (badText(in.text(i))) return std::to_string(i) + ": " + in.text(i);
    return {};
}

}  // namespace veltrace::testcar
