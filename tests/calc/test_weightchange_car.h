#pragma once
// The car the test-weight and fuel tests start from: a square car on
// 750 lb corners, the CG 15 in high, the rear raised 10 in for the CG reading.

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <string>

#include "calc/weightchange.h"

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

// Square car: 750 lb corners, wheelbase 100, every tire centre 30, CG 15 high.
inline CarTable squareTable() {
    CarTable t;
    t.weight = {750, 750, 750, 750};
    t.wheelbase = 100;
    t.tireCenter = {30, 30, 30, 30};
    t.cgHeight = 15;
    return t;
}

// The values of the car table that must be above 0; the CG height last, which
// only fuel needs.
struct TableField {
    const char* name;
    double& (*of)(CarTable&);
};
inline const TableField kNeededFields[] = {
    {"WeightLF", [](CarTable& t) -> double& { return t.weight.LF; }},
    {"WeightRF", [](CarTable& t) -> double& { return t.weight.RF; }},
    {"WeightLR", [](CarTable& t) -> double& { return t.weight.LR; }},
    {"WeightRR", [](CarTable& t) -> double& { return t.weight.RR; }},
    {"Wheelbase", [](CarTable& t) -> double& { return t.wheelbase; }},
    {"TireLF", [](CarTable& t) -> double& { return t.tireCenter.LF; }},
    {"TireRF", [](CarTable& t) -> double& { return t.tireCenter.RF; }},
    {"TireLR", [](CarTable& t) -> double& { return t.tireCenter.LR; }},
    {"TireRR", [](CarTable& t) -> double& { return t.tireCenter.RR; }},
    {"CgHeight", [](CarTable& t) -> double& { return t.cgHeight; }},
};
inline std::string fieldName(const testing::TestParamInfo<TableField>& info) { return info.param.name; }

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
