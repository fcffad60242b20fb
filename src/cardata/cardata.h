#pragma once
// The one car the program works on.
//
// The 52 live input values are the entry-box texts (see calc/inputtexts.h);
// `inputs` is only the copy that goes to and comes from the car file.

#include <array>
#include <cstdint>
#include <string>

#include "cardata/inputs.h"

namespace veltrace {

// armpoints(axis, point, arm). Every point is given in its own side's frame,
// all distances positive as measured in the garage:
//   axis  0 distance out from the chassis centerline, 1 height above the floor,
//         2 distance rearward from a reference line ahead of the car;
//   point 0 rear pivot, 1 front pivot, 2 ball joint;
//   arm   0 left upper, 1 left lower, 2 right upper, 3 right lower.
enum Axis { AxisX = 0, AxisY = 1, AxisZ = 2 };
enum ArmPoint { RearPivot = 0, FrontPivot = 1, BallJoint = 2 };
enum Arm { LeftUpper = 0, LeftLower = 1, RightUpper = 2, RightLower = 3 };

constexpr int kInputCount = Input::Count;
constexpr int kArmPointCount = 36;

// Flat position, axis fastest: the order the A-arm screens are numbered in.
constexpr int armFlat(int axis, int point, int arm) { return axis + 3 * point + 9 * arm; }
constexpr int armFlatAxis(int flat) { return flat % 3; }
constexpr int armFlatPoint(int flat) { return (flat / 3) % 3; }
constexpr int armFlatArm(int flat) { return flat / 9; }

// The A-arm screens: screen s (1..12) edits arm (s - 1) / 3 along axis
// (s - 1) % 3; its boxes A, B, C hold points 0, 1, 2 (rear pivot, front
// pivot, ball joint).
constexpr int kArmScreenCount = 12;
constexpr int armScreenFlat(int screen, int point) { return armFlat((screen - 1) % 3, point, (screen - 1) / 3); }

struct CarData {
    std::array<double, kInputCount> inputs{};
    double armpoints[3][3][4]{};      // [axis][point][arm]
    double instantcenters[3][2]{};    // [coordinate][side], side 0 left, 1 right
    double rollcenters[2][2]{};       // [coordinate][end], end 0 front, 1 rear
    std::array<double, 3> cgpos{};    // lateral (+ right), height, behind front axle
    std::array<double, 4> wheelratevals{};  // LF, RF, LR, RR
    std::array<std::int32_t, 2> rollstiffness{};  // front %, rear %
    std::array<double, 4> fueldata{};       // A, B, C, minus gallons
    std::array<double, 4> addweightdata{};  // A, B, C, D
    std::array<double, 4> subweightdata{};
    std::string suspstyle;            // "Ford" or empty
    std::string fueltype;             // "alcohol" or empty
    std::string swaybartype = "nascar";

    // Front roll center working table [coordinate][arm]; never saved.
    double axispoints[3][4]{};

    double& arm(int flat) { return armpoints[armFlatAxis(flat)][armFlatPoint(flat)][armFlatArm(flat)]; }
    double arm(int flat) const { return armpoints[armFlatAxis(flat)][armFlatPoint(flat)][armFlatArm(flat)]; }

    // What New leaves: everything empty, except that rollstiffness is kept.
    void clearForNew();
};

}  // namespace veltrace
