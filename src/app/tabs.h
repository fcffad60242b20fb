#pragma once
// The fourteen tabs of the input window, in strip order.

namespace veltrace {

enum class Tab {
    Instructions, Wheelbase, TireCenters, ScaleWeight, CenterOfGravity, UnsprungWeight, Fuel,
    AddWeight, SubtractWeight, FrontRollCenter, RearRollCenter, MotionRatios, SwayBar, SpringRates,
};
constexpr int kTabCount = 14;

// Position on the tab strip, from 0.
constexpr int stripIndex(Tab t) { return static_cast<int>(t); }
constexpr Tab tabAt(int stripIndex) { return static_cast<Tab>(stripIndex); }

// The three screens of the Motion Ratios tab, in Next order.
enum class MotionScreen { LeftFront, RightFront, Rear };

}  // namespace veltrace
