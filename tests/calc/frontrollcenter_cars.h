#pragma once
// Front suspensions of the roll center tests, built on symmetricArms.

#include "test_wheelrate_car.h"

namespace veltrace::testcar {

inline void raiseUpperBallJoints(CarData& car) {
    car.armpoints[AxisY][BallJoint][LeftUpper] = 20;
    car.armpoints[AxisY][BallJoint][RightUpper] = 20;
}

// Left upper arm leans down toward the wheel, left lower arm up: the left
// instant centre moves outboard of the left wheel.
inline void leftArmsOutboard(CarData& car) {
    setArm(car, LeftUpper, {12, 16, 22}, {12, 16, 10}, {22, 14.5, 16});
    setArm(car, LeftLower, {8, 6, 24}, {8, 6, 8}, {24, 8, 16});
}

inline void rightArmsOutboard(CarData& car) {
    setArm(car, RightUpper, {12, 16, 22}, {12, 16, 10}, {22, 14.5, 16});
    setArm(car, RightLower, {8, 6, 24}, {8, 6, 8}, {24, 8, 16});
}

inline void bothArmsOutboard(CarData& car) {
    leftArmsOutboard(car);
    rightArmsOutboard(car);
}

// Front view: upper arm (12,15)-(22,14), lower arm (8,8)-(24,6.4); the same
// slope of -0.1, pivot axes along z.
inline void parallelArms(CarData& car) {
    for (int side = 0; side < 2; ++side) {
        setArm(car, 2 * side, {12, 15, 22}, {12, 15, 10}, {22, 14, 16});
        setArm(car, 2 * side + 1, {8, 8, 24}, {8, 8, 8}, {24, 6.4, 16});
    }
}

}  // namespace veltrace::testcar
