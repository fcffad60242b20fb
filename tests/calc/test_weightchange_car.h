#pragma once
// The car the test-weight and fuel tests start from: a square car on
// 750 lb corners, the CG 15 in high, the rear raised 10 in for the CG reading.

#include <array>
#include <cctype>
#include <string>

#include "calc/inputtexts.h"

namespace veltrace::testcar {

inline void fill(InputTexts& in, CarData& car) {
    in.setText(Input::Wheelbase, "100");
    for (Wheel w : kWheels) {
        in.setText(tireCenter(w), "30");
        in.setText(scaleWeight(w), "750");
        in.setText(unsprungWeight(w), "100");
    }
    in.setText(Input::TotalWeight, "3000");
    in.setText(Input::RollingRadius, "12");
    in.setText(Input::FrontWeightLevel, "1500");
    in.setText(Input::RearLift, "10");
    in.setText(Input::FrontWeightLifted, "1520");
    car.cgpos = {0, 15, 50};
}

// Writes a weight table into the four boxes of its tab.
inline void setTable(InputTexts& in, InputGroup tab, const std::array<double, 4>& t) {
    for (int i = 0; i < 4; ++i) in.setValue(inputsOf(tab)[i], t[i]);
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
