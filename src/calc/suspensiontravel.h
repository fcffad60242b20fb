#pragma once
// Where the front roll center and the camber go as the body rolls and dives.
//
// Frame: the car seen from the front, one frame for both sides.
//   X  across the car from the chassis centerline at rest, positive toward
//      the right (passenger) side; Y  height above the floor.
// Each side is a planar four-bar: chassis, upper arm, upright (ball joint to
// ball joint) and lower arm. An arm is the front-view line from the point of
// its pivot axis opposite the ball joint to the ball joint, as the static
// front roll center draws it. The contact patch is a point fixed to the
// upright, on the floor at the tire centre distance when the car is at rest.
// The body moves as one piece: first roll phi (degrees; positive leans the
// body toward the right side, as in a left turn) about the point where the
// centerline meets the floor at rest, then heave h straight down (inches,
// positive down: dive or bump). Each side is then moved so its contact patch
// touches the floor again; the patches may slide across the floor.
// Side 0 is the left, side 1 the right.

#include <vector>

#include "cardata/cardata.h"

namespace veltrace {

struct Vec2 {
    double x = 0, y = 0;
};

struct TravelSide {
    Vec2 upperPivot, lowerPivot;  // the chassis ends of the arm lines
    Vec2 upperBall, lowerBall;
    Vec2 patch;
};

struct TravelPosition {
    double roll = 0;   // degrees
    double heave = 0;  // inches
    TravelSide side[2];
    double rcLateral = 0;      // from the chassis centerline at rest, + right
    double rcHeight = 0;       // above the floor, negative below
    double rcFromPatches = 0;  // from the middle of the two contact patches, + right
    double camber[2] = {0, 0};     // change since rest, degrees; negative: top toward the car
    double halfTrack[2] = {0, 0};  // change of the patch's distance from the centerline; + outward
};

// A car's linkage at rest, with what stays constant while it moves.
struct TravelLinkage {
    TravelSide rest[2];
    double upperLength[2] = {0, 0}, lowerLength[2] = {0, 0}, uprightLength[2] = {0, 0};
    Vec2 patchOnUpright[2];       // along and across the upright from the lower ball joint
    double branch[2] = {1, 1};    // which of the two closures of the linkage the car uses
    double restLowerAngle[2] = {0, 0};  // radians, in the frame above
    double restLean[2] = {0, 0};        // upright's lean toward +X, radians
};

// NoArmData: an arm without a single point entered. NoTireCenters: a front
// tire centre distance not above 0. BadGeometry: an arm, the upright or a
// pivot axis of zero length in the front view.
enum class TravelSetup { Ok, NoArmData, NoTireCenters, BadGeometry };
TravelSetup travelLinkage(const CarData& car, double tR, double tL, TravelLinkage& out);

// Unreachable: no closure of a linkage puts its patch on the floor (an arm
// too short, or the linkage would have to pass its dead point).
// NoRollCenter: the lines from the patches do not cross in one point (or an
// upper and a lower arm lie on one line).
enum class TravelOutcome { Ok, Unreachable, NoRollCenter };

// `guess` (left, right lower-arm angles) starts the search; null starts it
// from the rest angles turned with the body. With NoRollCenter `out` still
// holds the linkage, the camber and the half-track, its roll center fields 0.
TravelOutcome travelPosition(const TravelLinkage& linkage, double roll, double heave,
                             TravelPosition& out, const double* guess = nullptr);

enum class TravelSweepKind { Roll, Heave };

// The positions from `from` to `to` in steps of `step`, `to` included when a
// whole number of steps reaches it; the other motion stays 0. The sweep
// starts at the position nearest rest and walks out to both ends, so a car
// that cannot droop as far as asked still shows its bump; each walk ends at
// the first position it cannot reach.
struct TravelStop {
    TravelOutcome why = TravelOutcome::Ok;
    double at = 0;  // the first position not reached on that walk
};

struct TravelSweep {
    TravelSweepKind kind = TravelSweepKind::Roll;
    std::vector<TravelPosition> positions;  // those reached, in the range's order
    std::vector<TravelStop> stops;          // none, or one per walk that ended early
};

enum class TravelRange { Ok, NoStep, TooManySteps };
constexpr int kTravelMaxPositions = 401;
TravelRange travelRangeCheck(double from, double to, double step);

// A range that fails travelRangeCheck gives no positions.
TravelSweep travelSweep(const TravelLinkage& linkage, TravelSweepKind kind, double from, double to,
                        double step);

}  // namespace veltrace
