#include "calc/frontrollcenter.h"

#include <cmath>

namespace veltrace {
namespace {

// The angle helpers work in degrees with this value of pi; the fixed 90 and
// 180 degree terms below make the results depend on it, so it stays as is.
constexpr double kPi = 3.1415926;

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

Point armPoint(const CarData& car, int point, int arm) {
    return {car.armpoints[AxisX][point][arm], car.armpoints[AxisY][point][arm],
            car.armpoints[AxisZ][point][arm]};
}

// Stage 1: the point of the arm's pivot axis opposite its ball joint.
bool axisPoint(CarData& car, int arm) {
    const Point RP = armPoint(car, RearPivot, arm);
    const Point FP = armPoint(car, FrontPivot, arm);
    const Point BJ = armPoint(car, BallJoint, arm);
    const double dxB = BJ.x - FP.x, dzB = BJ.z - FP.z;
    const double dxA = RP.x - FP.x, dzA = RP.z - FP.z, dyA = RP.y - FP.y;
    const double len = std::sqrt(dzB * dzB + dxB * dxB);

    double vb, va, ve;
    if (!quotient(dzB, dxB, vb) || !quotient(dxA, dzA, va) || !quotient(dyA, dzA, ve)) return false;
    const double b = D(vb);
    const double a = D(va);
    const double u = 90 - (a + b);
    const double w = 180 - (u + 90);
    const double c = 180 - (a + 90);
    const double p = len * S(w);
    const double dx = p * S(a);
    const double dz = p * S(c);
    const double dy = dz * T(D(ve));

    const double x = FP.x + dx, y = FP.y + dy, z = FP.z + dz;
    if (!finite(x, y, z)) return false;
    car.axispoints[AxisX][arm] = x;
    car.axispoints[AxisY][arm] = y;
    car.axispoints[AxisZ][arm] = z;
    return true;
}

// Stage 2: where the front-view lines of the side's two arms meet.
bool instantCenter(CarData& car, int side) {
    const int upper = 2 * side, lower = 2 * side + 1;
    const double ubjx = car.armpoints[AxisX][BallJoint][upper];
    const double ubjy = car.armpoints[AxisY][BallJoint][upper];
    const double lbjx = car.armpoints[AxisX][BallJoint][lower];
    const double lbjy = car.armpoints[AxisY][BallJoint][lower];
    const double g1 = ubjx - lbjx, g2 = ubjy - lbjy;
    const double h1 = ubjx - car.axispoints[AxisX][upper], h2 = ubjy - car.axispoints[AxisY][upper];
    const double k1 = lbjx - car.axispoints[AxisX][lower], k2 = car.axispoints[AxisY][lower] - lbjy;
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
    const double d = KoverS * S(q3);
    const double x = ubjx - d * S(90 - alphaU);
    const double y = ubjy - d * S(alphaU);
    if (!finite(x, y)) return false;
    car.instantcenters[0][side] = x;
    car.instantcenters[1][side] = y;
    return true;
}

}  // namespace

FrcOutcome frontRollCenter(CarData& car, double tR, double tL) {
    for (int arm = 0; arm < 4; ++arm)
        if (!axisPoint(car, arm)) return FrcOutcome::DataError;
    for (int side = 0; side < 2; ++side)
        if (!instantCenter(car, side)) return FrcOutcome::DataError;

    // Stage 3: lines from each contact patch through its side's instant
    // centre; the roll center is where they cross.
    const double hR = car.instantcenters[1][1], hL = car.instantcenters[1][0];
    const double xR = car.instantcenters[0][1], xL = car.instantcenters[0][0];
    double dR = std::abs(xR) + tR, dL = std::abs(xL) + tL;
    if (xR > 0) dR = std::abs(xR) - tR;
    if (xL > 0) dL = std::abs(xL) - tL;
    const double track = tL + tR;

    double rL, rR;
    if (!quotient(hL, dL, rL) || !quotient(hR, dR, rR)) return FrcOutcome::DataError;
    double betaL = D(rL), betaR = D(rR);
    const double mL = tL < xL ? rL : -rL;
    const double mR = tR < xR ? -rR : rR;
    if (mR == mL) return FrcOutcome::NoRollCenter;

    enum { CaseA, CaseC, CaseD } kase = CaseC;
    bool negL = false, negR = false;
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
    car.rollcenters[0][0] = (-0.001 < lateral && lateral < 0.001) ? 0.0 : lateral;
    car.rollcenters[1][0] = height == 0 ? 0.0 : height;
    return FrcOutcome::Ok;
}

FrcOutcome frollcenterCalc(const InputTexts& in, CarData& car, int style) {
    const double tR = in.value(Input::TireCenterRF);
    const double tL = in.value(Input::TireCenterLF);
    if (style == 1) {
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
