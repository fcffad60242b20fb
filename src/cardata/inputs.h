#pragma once
// Names for the 52 numbered inputs: the entry boxes of the input window and
// the order of `CarData::inputs` in the car file. This is the only place that
// knows their numbers.

#include <array>
#include <cstddef>

namespace veltrace {

struct Input {
    enum Id : int {
        Wheelbase = 0,
        // Tire centres: distance from each tire's centre to the chassis centerline.
        TireCenterRF = 1, TireCenterLF = 2, TireCenterRR = 3, TireCenterLR = 4,
        // Center of Gravity tab, boxes A..E.
        TotalWeight = 5,        // A
        RollingRadius = 6,      // B
        FrontWeightLevel = 7,   // C: both front wheels, car level
        RearLift = 8,           // D: how high the rear tires are raised
        FrontWeightLifted = 9,  // E: both front wheels, rear raised
        ScaleRF = 10, ScaleLF = 11, ScaleRR = 12, ScaleLR = 13,
        UnsprungRF = 14, UnsprungLF = 15, UnsprungRR = 16, UnsprungLR = 17,
        FuelToAxle = 18, FuelHeight = 19, FuelToCenterline = 20, FuelGallons = 21,
        // Test weight A..D: to the right rear tire centre, to the rear axle
        // (negative behind it), height, amount.
        AddToRightRear = 22, AddToRearAxle = 23, AddHeight = 24, AddAmount = 25,
        SubToRightRear = 26, SubToRearAxle = 27, SubHeight = 28, SubAmount = 29,
        PanhardAxleHeight = 30, PanhardFrameHeight = 31,
        // Front motion ratios A..D, left then right.
        LFPivotToSpring = 32, LFPivotToSwayBar = 33, LFPivotToBallJoint = 34, LFCenterlineToPivot = 35,
        RFPivotToSpring = 36, RFPivotToSwayBar = 37, RFPivotToBallJoint = 38, RFCenterlineToPivot = 39,
        // Rear motion ratio A..D.
        LRSpringToCenterline = 40, RRSpringToCenterline = 41, LRSpringAngle = 42, RRSpringAngle = 43,
        SwayBarOuter = 44, SwayBarInner = 45, SwayBarLength = 46, SwayBarArm = 47,
        SpringRF = 48, SpringLF = 49, SpringRR = 50, SpringLR = 51,
    };
    static constexpr int Count = 52;
};

// The inputs of one tab (or motion-ratio screen), in box order A, B, ...
// Clear, Apply and the pages walk these.
enum class InputGroup {
    Wheelbase, TireCenters, CenterOfGravity, ScaleWeight, UnsprungWeight, Fuel,
    AddWeight, SubtractWeight, RearRollCenter,
    MotionLeftFront, MotionRightFront, MotionRear, SwayBar, SpringRates,
};
struct InputRange {
    Input::Id first;
    int count;
    Input::Id operator[](int k) const { return Input::Id(first + k); }
    bool contains(int i) const { return i >= first && i < first + count; }
};
constexpr InputRange inputsOf(InputGroup g) {
    switch (g) {
    case InputGroup::Wheelbase: return {Input::Wheelbase, 1};
    case InputGroup::TireCenters: return {Input::TireCenterRF, 4};
    case InputGroup::CenterOfGravity: return {Input::TotalWeight, 5};
    case InputGroup::ScaleWeight: return {Input::ScaleRF, 4};
    case InputGroup::UnsprungWeight: return {Input::UnsprungRF, 4};
    case InputGroup::Fuel: return {Input::FuelToAxle, 4};
    case InputGroup::AddWeight: return {Input::AddToRightRear, 4};
    case InputGroup::SubtractWeight: return {Input::SubToRightRear, 4};
    case InputGroup::RearRollCenter: return {Input::PanhardAxleHeight, 2};
    case InputGroup::MotionLeftFront: return {Input::LFPivotToSpring, 4};
    case InputGroup::MotionRightFront: return {Input::RFPivotToSpring, 4};
    case InputGroup::MotionRear: return {Input::LRSpringToCenterline, 4};
    case InputGroup::SwayBar: return {Input::SwayBarOuter, 4};
    case InputGroup::SpringRates: return {Input::SpringRF, 4};
    }
    return {Input::Wheelbase, 0};
}

// The two wheel orders of the program. The four-wheel boxes (tire centres,
// scale, unsprung and spring rates) run RF, LF, RR, LR; every result
// (wheel rates, preloads, corner weights, `CarData` arrays) runs LF, RF,
// LR, RR, which is the order of this enum.
enum class Wheel { LF = 0, RF = 1, LR = 2, RR = 3 };
constexpr std::array<Wheel, 4> kWheels{Wheel::LF, Wheel::RF, Wheel::LR, Wheel::RR};
constexpr std::size_t at(Wheel w) { return static_cast<std::size_t>(w); }

// Position of a wheel within a four-wheel box group.
constexpr int boxSlot(Wheel w) {
    switch (w) {
    case Wheel::RF: return 0;
    case Wheel::LF: return 1;
    case Wheel::RR: return 2;
    case Wheel::LR: return 3;
    }
    return 0;
}
constexpr Input::Id tireCenter(Wheel w) { return Input::Id(Input::TireCenterRF + boxSlot(w)); }
constexpr Input::Id scaleWeight(Wheel w) { return Input::Id(Input::ScaleRF + boxSlot(w)); }
constexpr Input::Id unsprungWeight(Wheel w) { return Input::Id(Input::UnsprungRF + boxSlot(w)); }
constexpr Input::Id springRate(Wheel w) { return Input::Id(Input::SpringRF + boxSlot(w)); }

static_assert(scaleWeight(Wheel::LF) == Input::ScaleLF && scaleWeight(Wheel::RR) == Input::ScaleRR);
static_assert(springRate(Wheel::LR) == Input::SpringLR && tireCenter(Wheel::RF) == Input::TireCenterRF);

}  // namespace veltrace
