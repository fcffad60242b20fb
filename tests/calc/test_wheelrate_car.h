#pragma once
// A complete, plausible car for the calculation tests and the benchmark:
// symmetric A-arms, a hollow sway bar, equal rear springs.

#include "calc/inputtexts.h"

namespace veltrace::testcar {

struct ArmXYZ {
    double x, y, z;
};

// One arm in its side's frame: rear pivot, front pivot, ball joint.
inline void setArm(CarData& car, int arm, ArmXYZ rp, ArmXYZ fp, ArmXYZ bj) {
    const ArmXYZ pts[3] = {rp, fp, bj};
    for (int p = 0; p < 3; ++p) {
        car.armpoints[AxisX][p][arm] = pts[p].x;
        car.armpoints[AxisY][p][arm] = pts[p].y;
        car.armpoints[AxisZ][p][arm] = pts[p].z;
    }
}

// Both sides: upper RP (12,14,22) FP (12,14,10) BJ (22,15,16), lower
// RP (8,7,24) FP (8,7,8) BJ (24,6,16).
inline void symmetricArms(CarData& car) {
    for (int side = 0; side < 2; ++side) {
        setArm(car, 2 * side, {12, 14, 22}, {12, 14, 10}, {22, 15, 16});
        setArm(car, 2 * side + 1, {8, 7, 24}, {8, 7, 8}, {24, 6, 16});
    }
}

inline void completeInputs(InputTexts& in) {
    const char* texts[kInputCount] = {
        "104", "30", "30", "29", "29",                // wheelbase, tire centres
        "3200", "13", "1700", "12", "1760",           // CG jack-up
        "820", "880", "720", "780",                   // scale weights RF LF RR LR
        "60", "62", "90", "92",                       // unsprung weights
        "20", "14", "0", "18",                        // fuel
        "0", "0", "0", "0", "0", "0", "0", "0",       // add / subtract weight
        "11", "14",                                   // Panhard bar
        "8", "10", "16", "10", "8", "10", "16", "10", // front motion ratios L, R
        "20", "20", "10", "10",                       // rear spring positions, angles
        "1.25", "0.75", "40", "10",                   // sway bar
        "400", "425", "200", "225"};                  // spring rates RF LF RR LR
    for (int i = 0; i < kInputCount; ++i) in.setText(i, texts[i]);
}

}  // namespace veltrace::testcar
