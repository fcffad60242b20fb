#include "calc/suspensiontravel.h"

#include <cmath>

namespace veltrace {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = 180 / kPi;

// How close the patch must come to the floor; far below any measurement.
constexpr double kFloorTol = 1e-12;
// Newton may not wander further than this from its start (radians); a root
// beyond it belongs to another way of assembling the linkage.
constexpr double kSearchSpan = 1.0;

Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
Vec2 operator*(double s, Vec2 a) { return {s * a.x, s * a.y}; }
double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
double cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
double norm(Vec2 a) { return std::sqrt(a.x * a.x + a.y * a.y); }
Vec2 perp(Vec2 a) { return {-a.y, a.x}; }

double clean(double v) { return v == 0 ? 0.0 : v; }  // never -0

struct Point3 {
    double x, y, z;
};

Point3 armPoint(const CarData& car, int point, int arm) {
    return {car.armpoints[AxisX][point][arm], car.armpoints[AxisY][point][arm],
            car.armpoints[AxisZ][point][arm]};
}

bool armEntered(const CarData& car, int arm) {
    for (int axis = 0; axis < 3; ++axis)
        for (int point = 0; point < 3; ++point)
            if (car.armpoints[axis][point][arm] != 0) return true;
    return false;
}

// The point of the pivot axis opposite the ball joint: the foot of the
// perpendicular in the plan view, lifted onto the axis. False when the axis
// has no length in the plan view.
bool axisPoint(const CarData& car, int arm, Point3& out) {
    const Point3 rp = armPoint(car, RearPivot, arm), fp = armPoint(car, FrontPivot, arm);
    const Point3 bj = armPoint(car, BallJoint, arm);
    const double ax = rp.x - fp.x, ay = rp.y - fp.y, az = rp.z - fp.z;
    const double plan = ax * ax + az * az;
    if (plan == 0) return false;
    const double t = ((bj.x - fp.x) * ax + (bj.z - fp.z) * az) / plan;
    out = {fp.x + t * ax, fp.y + t * ay, fp.z + t * az};
    return std::isfinite(out.x) && std::isfinite(out.y) && std::isfinite(out.z);
}

// The body's move: roll about the floor point of the centerline, then heave.
struct BodyMove {
    double c, s, heave;
    Vec2 operator()(Vec2 p) const { return {c * p.x + s * p.y, -s * p.x + c * p.y - heave}; }
};

BodyMove bodyMove(double rollDeg, double heave) {
    const double r = rollDeg / kDeg;
    return {std::cos(r), std::sin(r), heave};
}

// One side at one lower-arm angle: the upright follows from the upper arm's
// circle; `dy` is the patch height's rate of change with the angle.
struct SideState {
    TravelSide at;
    double height = 0, dy = 0;
};

bool sideAt(const TravelLinkage& k, int s, Vec2 pu, Vec2 pl, double angle, SideState& st) {
    const double lu = k.upperLength[s], ll = k.lowerLength[s], kk = k.uprightLength[s];
    const Vec2 lowerDir{std::cos(angle), std::sin(angle)};
    const Vec2 lbj = pl + ll * lowerDir;
    const Vec2 d = lbj - pu;
    const double dist = norm(d);
    if (dist == 0) return false;
    const double along = (lu * lu - kk * kk + dist * dist) / (2 * dist);
    const double across2 = lu * lu - along * along;
    if (!(across2 > 0)) return false;  // the upright cannot close the linkage here
    const Vec2 unit = (1 / dist) * d;
    const Vec2 ubj = pu + along * unit + (k.branch[s] * std::sqrt(across2)) * perp(unit);

    const Vec2 e1 = (1 / kk) * (ubj - lbj);
    const Vec2 e2 = perp(e1);
    const Vec2 patch = lbj + k.patchOnUpright[s].x * e1 + k.patchOnUpright[s].y * e2;

    // Rates: the upper ball joint keeps its distance to the pivot and to the
    // lower ball joint, which moves along its circle.
    const Vec2 dl = ll * perp(lowerDir);
    const Vec2 r1 = ubj - pu, r2 = ubj - lbj;
    const double det = cross(r1, r2);
    if (det == 0) return false;
    const double rhs = dot(r2, dl);
    const Vec2 du{-r1.y * rhs / det, r1.x * rhs / det};  // r1 . du = 0, r2 . du = rhs
    const Vec2 de1 = (1 / kk) * (du - dl);
    const Vec2 dpatch = dl + k.patchOnUpright[s].x * de1 + k.patchOnUpright[s].y * perp(de1);

    st.at = {pu, pl, ubj, lbj, patch};
    st.height = patch.y;
    st.dy = dpatch.y;
    return std::isfinite(st.height) && std::isfinite(st.dy);
}

// The lower-arm angle that puts the patch on the floor: Newton from the
// guess, and when that fails the nearest sign change around the guess,
// halved down. Every loop is bounded.
bool solveSide(const TravelLinkage& k, int s, Vec2 pu, Vec2 pl, double guess, SideState& st) {
    double a = guess;
    for (int it = 0; it < 40; ++it) {
        if (!sideAt(k, s, pu, pl, a, st) || st.dy == 0) break;
        if (std::abs(st.height) <= kFloorTol) return true;
        double step = -st.height / st.dy;
        if (std::abs(step) > 0.1) step = std::copysign(0.1, step);
        a += step;
        if (std::abs(a - guess) > kSearchSpan) break;
    }

    // Sampled outward from the guess on both sides; the first side to show a
    // sign change between two closed neighbours wins.
    constexpr int kSamples = 200;
    constexpr double kStride = kSearchSpan / kSamples;
    SideState prev[2], cur;
    const bool closes = sideAt(k, s, pu, pl, guess, cur);
    prev[0] = prev[1] = cur;
    bool have[2] = {closes, closes};
    double prevAngle[2] = {guess, guess};
    for (int i = 1; i <= kSamples; ++i) {
        for (int dir = 0; dir < 2; ++dir) {
            const double x = guess + (dir == 0 ? -i : i) * kStride;
            if (!sideAt(k, s, pu, pl, x, cur)) {
                have[dir] = false;  // the linkage does not close here
                continue;
            }
            if (have[dir] && (prev[dir].height > 0) != (cur.height > 0)) {
                double lo = prevAngle[dir], hi = x;
                const bool loAbove = prev[dir].height > 0;
                for (int b = 0; b < 200 && lo != hi; ++b) {
                    const double mid = 0.5 * (lo + hi);
                    if (mid == lo || mid == hi) break;
                    if (!sideAt(k, s, pu, pl, mid, st)) return false;
                    if (std::abs(st.height) <= kFloorTol) return true;
                    ((st.height > 0) == loAbove ? lo : hi) = mid;
                }
                return sideAt(k, s, pu, pl, 0.5 * (lo + hi), st) && std::abs(st.height) <= 1e-9;
            }
            prev[dir] = cur;
            prevAngle[dir] = x;
            have[dir] = true;
        }
    }
    return false;
}

double leanOf(const TravelSide& side) {
    const Vec2 u = side.upperBall - side.lowerBall;
    return std::atan2(u.x, u.y);
}

// The line from the patch toward the instant centre, kept finite when the
// arms are parallel (the centre then lies infinitely far along them).
Vec2 towardCentre(const TravelSide& side) {
    const Vec2 u = side.upperBall - side.upperPivot, l = side.lowerBall - side.lowerPivot;
    const Vec2 d = cross(u, l) * (side.upperPivot - side.patch) +
                   cross(side.lowerPivot - side.upperPivot, l) * u;
    const double n = norm(d);
    return n == 0 ? Vec2{} : (1 / n) * d;
}

}  // namespace

TravelSetup travelLinkage(const CarData& car, double tR, double tL, TravelLinkage& out) {
    for (int arm = 0; arm < 4; ++arm)
        if (!armEntered(car, arm)) return TravelSetup::NoArmData;
    if (!(tR > 0) || !(tL > 0) || !std::isfinite(tR) || !std::isfinite(tL))
        return TravelSetup::NoTireCenters;

    TravelLinkage k;
    for (int s = 0; s < 2; ++s) {
        const double sign = s == 0 ? -1 : 1;  // the side's outward direction in X
        const int upper = 2 * s, lower = 2 * s + 1;
        Point3 pu, pl;
        if (!axisPoint(car, upper, pu) || !axisPoint(car, lower, pl)) return TravelSetup::BadGeometry;
        const Point3 ubj = armPoint(car, BallJoint, upper), lbj = armPoint(car, BallJoint, lower);
        TravelSide& r = k.rest[s];
        r.upperPivot = {sign * pu.x, pu.y};
        r.lowerPivot = {sign * pl.x, pl.y};
        r.upperBall = {sign * ubj.x, ubj.y};
        r.lowerBall = {sign * lbj.x, lbj.y};
        r.patch = {sign * (s == 0 ? tL : tR), 0};

        k.upperLength[s] = norm(r.upperBall - r.upperPivot);
        k.lowerLength[s] = norm(r.lowerBall - r.lowerPivot);
        k.uprightLength[s] = norm(r.upperBall - r.lowerBall);
        if (!(k.upperLength[s] > 0) || !(k.lowerLength[s] > 0) || !(k.uprightLength[s] > 0))
            return TravelSetup::BadGeometry;
        const Vec2 e1 = (1 / k.uprightLength[s]) * (r.upperBall - r.lowerBall);
        k.patchOnUpright[s] = {dot(r.patch - r.lowerBall, e1), dot(r.patch - r.lowerBall, perp(e1))};
        k.branch[s] = cross(r.lowerBall - r.upperPivot, r.upperBall - r.upperPivot) < 0 ? -1 : 1;
        const Vec2 lowerArm = r.lowerBall - r.lowerPivot;
        k.restLowerAngle[s] = std::atan2(lowerArm.y, lowerArm.x);
        k.restLean[s] = leanOf(r);
        if (!std::isfinite(k.patchOnUpright[s].x) || !std::isfinite(k.patchOnUpright[s].y))
            return TravelSetup::BadGeometry;
    }
    out = k;
    return TravelSetup::Ok;
}

TravelOutcome travelPosition(const TravelLinkage& k, double roll, double heave,
                             TravelPosition& out, const double* guess) {
    const BodyMove move = bodyMove(roll, heave);
    TravelPosition p;
    p.roll = roll;
    p.heave = heave;
    for (int s = 0; s < 2; ++s) {
        const Vec2 pu = move(k.rest[s].upperPivot), pl = move(k.rest[s].lowerPivot);
        // The arm turns with the body when the wheel does not move against it.
        const double start = guess ? guess[s] : k.restLowerAngle[s] - roll / kDeg;
        SideState st;
        if (!solveSide(k, s, pu, pl, start, st)) return TravelOutcome::Unreachable;
        p.side[s] = st.at;
        p.side[s].patch.y = 0;  // on the floor to well within a millionth of an inch
    }

    for (int s = 0; s < 2; ++s) {
        // A lean toward +X tips the right wheel out and the left wheel in.
        double turn = leanOf(p.side[s]) - k.restLean[s];
        if (turn > kPi) turn -= 2 * kPi;
        if (turn < -kPi) turn += 2 * kPi;
        p.camber[s] = clean((s == 0 ? -turn : turn) * kDeg);
        const double outward = s == 0 ? -1 : 1;
        p.halfTrack[s] = clean(outward * (p.side[s].patch.x - k.rest[s].patch.x));
    }
    out = p;  // camber and half-track hold even without a roll center

    const Vec2 dl = towardCentre(p.side[0]), dr = towardCentre(p.side[1]);
    const double den = cross(dl, dr);
    if ((dl.x == 0 && dl.y == 0) || (dr.x == 0 && dr.y == 0) || std::abs(den) < 1e-12)
        return TravelOutcome::NoRollCenter;
    const Vec2 pL = p.side[0].patch, pR = p.side[1].patch;
    const Vec2 rc = pL + (cross(pR - pL, dr) / den) * dl;
    if (!std::isfinite(rc.x) || !std::isfinite(rc.y)) return TravelOutcome::NoRollCenter;
    p.rcLateral = clean(rc.x);
    p.rcHeight = clean(rc.y);
    p.rcFromPatches = clean(rc.x - 0.5 * (pL.x + pR.x));
    out = p;
    return TravelOutcome::Ok;
}

TravelRange travelRangeCheck(double from, double to, double step) {
    if (!std::isfinite(from) || !std::isfinite(to) || !std::isfinite(step))
        return TravelRange::TooManySteps;
    if (from == to) return TravelRange::Ok;
    if (!(step > 0)) return TravelRange::NoStep;
    if (std::abs(to - from) / step > kTravelMaxPositions - 1 + 1e-9) return TravelRange::TooManySteps;
    return TravelRange::Ok;
}

TravelSweep travelSweep(const TravelLinkage& k, TravelSweepKind kind, double from, double to,
                        double step) {
    TravelSweep sweep;
    sweep.kind = kind;
    if (travelRangeCheck(from, to, step) != TravelRange::Ok) return sweep;
    const int n = from == to ? 1 : static_cast<int>(std::floor(std::abs(to - from) / step + 1e-9)) + 1;
    const double dir = to < from ? -1 : 1;
    // Multiplied, not summed, so 0.25 steps land on their decimals.
    auto at = [&](int i) { return clean(from + dir * i * step); };
    int start = 0;
    for (int i = 1; i < n; ++i)
        if (std::abs(at(i)) < std::abs(at(start))) start = i;

    std::vector<TravelPosition> reached(n);
    int lo = start, hi = start - 1;  // reached[lo..hi] hold positions
    for (int walk : {1, -1}) {
        // Each side's lower arm against the body at the last two positions:
        // the next one is guessed on their line.
        double last[2] = {0, 0}, before[2] = {0, 0};
        int done = 0;
        for (int i = walk == 1 ? start : start - 1; i >= 0 && i < n; i += walk, ++done) {
            const double roll = kind == TravelSweepKind::Roll ? at(i) : 0;
            const double heave = kind == TravelSweepKind::Heave ? at(i) : 0;
            if (walk == -1 && done == 0) {  // goes on from the start position
                for (int s = 0; s < 2; ++s) {
                    const TravelSide& side = reached[start].side[s];
                    const Vec2 arm = side.lowerBall - side.lowerPivot;
                    last[s] = std::atan2(arm.y, arm.x) + reached[start].roll / kDeg;
                }
                done = 1;
            }
            double guess[2];
            for (int s = 0; s < 2; ++s)
                guess[s] = (done >= 2 ? 2 * last[s] - before[s] : last[s]) - roll / kDeg;
            TravelPosition& p = reached[i];
            const TravelOutcome o = travelPosition(k, roll, heave, p, done > 0 ? guess : nullptr);
            if (o != TravelOutcome::Ok) {
                sweep.stops.push_back({o, at(i)});
                break;
            }
            (walk == 1 ? hi : lo) = i;
            for (int s = 0; s < 2; ++s) {
                const Vec2 arm = p.side[s].lowerBall - p.side[s].lowerPivot;
                before[s] = last[s];
                last[s] = std::atan2(arm.y, arm.x) + roll / kDeg;
            }
        }
        if (hi < start) break;  // the start itself was not reached
    }
    sweep.positions.assign(reached.begin() + lo, reached.begin() + hi + 1);
    return sweep;
}

}  // namespace veltrace
