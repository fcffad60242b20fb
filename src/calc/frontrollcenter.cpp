/*
 * Finds the front roll center of a double A-arm suspension in three stages. For each of the four
 * arms it finds a point on the pivot axis from the three points in armpoints. For each side it
 * then intersects the upper and lower arm lines in the front view to get the instant centre.
 * Finally it crosses the lines from each contact patch through its instant centre. Each stage
 * reads what the one before wrote into FrcResult, and frontRollCenter copies the finished parts
 * into the car's tables.
 */
#include "calc/frontrollcenter.h"

#include <cmath>

namespace veltrace {
namespace {

// The angle helpers work in degrees with this value of pi; the fixed 90 and
// 180 degree terms below make the results depend on it, so it stays as is.
constexpr double kPi = 3.1415926;

// D turns a ratio into its arctangent in degrees; S and T take degrees.
double D(double v) { return std::atan(v) * 180 / kPi; }
double S(double a) { return std::sin(a * kPi / 180); }
double T(double a) { return std::tan(a * kPi / 180); }

// n / d, false on a zero divisor or a result that is not a real number.
bool quotient(double n, double d, double& out) {
    if (d == 0) return false;
    out = n / d;
    return std::isfinite(out);
}

bool finite(double a, double b, double c = 0) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c);
}

struct Point {
    double x, y, z;
};

// Indexed [axis][point][arm]; instantCenter pairs arm 2·side (upper) with 2·side + 1 (lower), and
// side 0 feeds the left values in rollCenter.
Point armPoint(const ArmTable& arms, int point, int arm) {
    return {arms[AxisX][point][arm], arms[AxisY][point][arm], arms[AxisZ][point][arm]};
}

// Stage 1: the point of the arm's pivot axis opposite its ball joint.
bool axisPoint(const ArmTable& arms, int arm, FrcResult& r) {
    const Point RP = armPoint(arms, RearPivot, arm);
    const Point FP = armPoint(arms, FrontPivot, arm);
    const Point BJ = armPoint(arms, BallJoint, arm);
    const double dxB = BJ.x - FP.x, dzB = BJ.z - FP.z;
    const double dxA = RP.x - FP.x, dzA = RP.z - FP.z, dyA = RP.y - FP.y;
    const double len = std::sqrt(dzB * dzB + dxB * dxB);

    double vb, va, ve;
    // Fails when the ball joint shares the front pivot's x (dxB = 0) or the two pivots share z
    // (dzA = 0).
    if (!quotient(dzB, dxB, vb) || !quotient(dxA, dzA, va) || !quotient(dyA, dzA, ve)) return false;
    const double b = D(vb);
    const double a = D(va);
    const double u = 90 - (a + b);
    const double w = 180 - (u + 90);
    const double c = 180 - (a + 90);
    // a is the axis angle from z in the top view and 90 - b is the ball joint's, so u is the angle
    // between them and p = len·sin(a + b) = len·cos(u), the ball joint's distance along the axis.
    const double p = len * S(w);
    const double dx = p * S(a);
    const double dz = p * S(c);
    // dx = p·sin a and dz = p·cos a step along the axis; dy follows its y-over-z slope, since
    // T(D(ve)) returns ve up to the kPi rounding.
    const double dy = dz * T(D(ve));

    const double x = FP.x + dx, y = FP.y + dy, z = FP.z + dz;
    if (!finite(x, y, z)) return false;
    r.axispoints[AxisX][arm] = x;
    r.axispoints[AxisY][arm] = y;
    r.axispoints[AxisZ][arm] = z;
    r.axisPointsDone = arm + 1;
    return true;
}

// Stage 2: where the front-view lines of the side's two arms meet.
bool instantCenter(const ArmTable& arms, int side, FrcResult& r) {
    const int upper = 2 * side, lower = 2 * side + 1;
    const double ubjx = arms[AxisX][BallJoint][upper];
    const double ubjy = arms[AxisY][BallJoint][upper];
    const double lbjx = arms[AxisX][BallJoint][lower];
    const double lbjy = arms[AxisY][BallJoint][lower];
    const double g1 = ubjx - lbjx, g2 = ubjy - lbjy;
    const double h1 = ubjx - r.axispoints[AxisX][upper], h2 = ubjy - r.axispoints[AxisY][upper];
    const double k1 = lbjx - r.axispoints[AxisX][lower], k2 = r.axispoints[AxisY][lower] - lbjy;
    // K is the distance between the ball joints, the side of the triangle upper joint, lower
    // joint, instant centre that the law of sines scales by sin q3 / sin q4.
    const double K = std::sqrt(g1 * g1 + g2 * g2);

    double vt, vu, vl;
    if (!quotient(g1, g2, vt) || !quotient(h2, h1, vu) || !quotient(k2, k1, vl)) return false;
    const double theta = D(vt);
    const double alphaU = D(vu);
    const double alphaL = D(vl);
    const double q1 = 90 - (alphaU + theta);
    const double q2 = 90 - theta;
    const double q3 = 180 - (q2 + alphaL);
    double q4 = 180 - (q1 + q3);
    // Parallel arms: nudge the angle so the centre lies far away but finite.
    if (q4 == 0) q4 = 180 - ((q1 - 0.0001) + q3);

    double KoverS;
    if (!quotient(K, S(q4), KoverS)) return false;
    // d is the distance from the upper ball joint to the instant centre along the upper arm line,
    // so x and y step back from the joint by d·cos alphaU and d·sin alphaU.
    const double d = KoverS * S(q3);
    const double x = ubjx - d * S(90 - alphaU);
    const double y = ubjy - d * S(alphaU);
    if (!finite(x, y)) return false;
    r.instantcenters[0][side] = x;
    r.instantcenters[1][side] = y;
    r.instantCentersDone = side + 1;
    return true;
}

// Stage 3: lines from each contact patch through its side's instant centre;
// the roll center is where they cross.
FrcOutcome rollCenter(double tR, double tL, FrcResult& r) {
    const double hR = r.instantcenters[1][1], hL = r.instantcenters[1][0];
    const double xR = r.instantcenters[0][1], xL = r.instantcenters[0][0];
    // Horizontal distance from the contact patch to the instant centre: xR = -80 with tR = 30
    // gives 110, and xR = 80 gives 50.
    double dR = std::abs(xR) + tR, dL = std::abs(xL) + tL;
    if (xR > 0) dR = std::abs(xR) - tR;
    if (xL > 0) dL = std::abs(xL) - tL;
    const double track = tL + tR;

    double rL, rR;
    if (!quotient(hL, dL, rL) || !quotient(hR, dR, rR)) return FrcOutcome::DataError;
    double betaL = D(rL), betaR = D(rR);
    // The slope signs include which side of its patch each centre lies on, so equal signed slopes
    // mean parallel lines.
    const double mL = tL < xL ? rL : -rL;
    const double mR = tR < xR ? -rR : rR;
    // The instant centres stay in r, so frontRollCenter still stores them.
    if (mR == mL) return FrcOutcome::NoRollCenter;

    enum { CaseA, CaseC, CaseD } kase = CaseC;
    bool negL = false, negR = false;
    // Same-sign slopes cross outboard of one patch, and the steeper line picks which one; opposite
    // signs cross between the patches. A zero slope matches no branch and leaves CaseC with
    // neither angle negated.
    if (mL > 0 && mR > 0) {
        kase = mL > mR ? CaseA : CaseC;
        negL = mL > mR ? hL < 0 : hL > 0;
        negR = mL > mR ? hR < 0 : hR > 0;
    } else if (mL < 0 && mR < 0) {
        kase = mL > mR ? CaseC : CaseA;
        negL = mL > mR ? hL < 0 : hL > 0;
        negR = mL > mR ? hR < 0 : hR > 0;
    } else if (mL > 0 && mR < 0) {
        kase = CaseD;
        negL = hL > 0;
        negR = hR > 0;
    } else if (mL < 0 && mR > 0) {
        kase = CaseD;
        negL = hL < 0;
        negR = hR < 0;
    }
    if (negL) betaL = -betaL;
    if (negR) betaR = -betaR;

    // Law of sines in the triangle left patch - right patch - roll center.
    double gamma = 0, lateral = 0, height = 0, d = 0;
    switch (kase) {
    case CaseD:  // the lines cross between the contact patches
        // Symmetric example: tL = tR = 30 and both angles 10 give gamma 160 and d =
        // 60·sin10/sin160 = 30/cos10, so lateral ≈ 0 and height = 30·tan10 ≈ 5.29.
        gamma = 180 - (betaL + betaR);
        if (!quotient(track, S(gamma), d)) return FrcOutcome::DataError;
        d *= S(betaL);
        lateral = tR - std::abs(d * S(90 - betaR));
        height = d * S(betaR);
        break;
    case CaseC:  // outboard of the right contact patch
        gamma = 180 - ((180 - betaR) + betaL);
        if (!quotient(track, S(gamma), d)) return FrcOutcome::DataError;
        d *= S(betaL);
        lateral = tR + std::abs(d * S(90 - betaR));
        height = d * S(betaR);
        break;
    case CaseA:  // outboard of the left contact patch
        gamma = 180 - ((180 - betaL) + betaR);
        if (!quotient(track, S(gamma), d)) return FrcOutcome::DataError;
        d *= S(betaR);
        lateral = -(tL + std::abs(d * S(90 - betaL)));
        height = d * S(betaL);
        break;
    }
    if (!finite(lateral, height)) return FrcOutcome::DataError;
    r.rollLateral = (-0.001 < lateral && lateral < 0.001) ? 0.0 : lateral;
    r.rollHeight = height == 0 ? 0.0 : height;
    return FrcOutcome::Ok;
}

}  // namespace

FrcResult rollCenterGeometry(const ArmTable& arms, double tR, double tL) {
    FrcResult r;
    // DataError stands until stage 3 sets its own outcome, so an early return from stage 1 or 2
    // reports it.
    r.outcome = FrcOutcome::DataError;
    for (int arm = 0; arm < 4; ++arm)
        if (!axisPoint(arms, arm, r)) return r;
    for (int side = 0; side < 2; ++side)
        if (!instantCenter(arms, side, r)) return r;
    r.outcome = rollCenter(tR, tL, r);
    return r;
}

FrcOutcome frontRollCenter(CarData& car, double tR, double tL) {
    const FrcResult r = rollCenterGeometry(car.armpoints, tR, tL);
    // Only finished arms and sides are copied, and rollcenters column 0 changes only on Ok, so
    // every other outcome leaves the previous front roll center.
    for (int arm = 0; arm < r.axisPointsDone; ++arm)
        for (int c = 0; c < 3; ++c) car.axispoints[c][arm] = r.axispoints[c][arm];
    for (int side = 0; side < r.instantCentersDone; ++side)
        for (int c = 0; c < 2; ++c) car.instantcenters[c][side] = r.instantcenters[c][side];
    if (r.outcome == FrcOutcome::Ok) {
        car.rollcenters[0][0] = r.rollLateral;
        car.rollcenters[1][0] = r.rollHeight;
    }
    return r.outcome;
}

FrcOutcome frollcenterCalc(const InputTexts& in, CarData& car, Style style) {
    const double tR = in.value(Input::TireCenterRF);
    const double tL = in.value(Input::TireCenterLF);
    if (style == Style::Interactive) {
        // Interactive only: any arm coordinate of 0 or a missing front tire centre stops before
        // anything is stored.
        for (int flat = 0; flat < kArmPointCount; ++flat)
            if (car.arm(flat) == 0) return FrcOutcome::SuspensionError;
        if (tR == 0 || tL == 0) return FrcOutcome::TireCentersMissing;
    }
    return frontRollCenter(car, tR, tL);
}

RcDialogTexts rcDialogTexts(const CarData& car) {
    const double h = car.rollcenters[1][0];
    return {plainText(std::abs(floorHundredths(h))),
            h >= 0 ? "inches Above ground" : "inches below ground"};
}

}  // namespace veltrace
