/*
 * Computes the four wheel rates and the front/rear roll stiffness split, and stores them in the
 * car. The front uses each wishbone's motion ratios, sway bar and instant-centre lever; the rear
 * uses the spring positions, angles and tire centres, and each side takes a share of the opposite
 * spring. wheelRates judges the front and rear pairs separately, and storeWheelRates writes only
 * the pairs that succeeded. rollCouple turns the rates into percentages kept as rounded integers.
 */
#include "calc/wheelrate.h"

#include <cmath>

#include "calc/centerofgravity.h"
#include "calc/frontrollcenter.h"
#include "calc/rearrollcenter.h"

namespace veltrace {
namespace {

constexpr double kBarConstant = 1104467;
constexpr double kPi = 3.141592;  // the rear spring angles use this value

// False on a zero divisor or a non-finite result; out is written before the finiteness check, so
// callers must ignore it on false.
bool quotient(double n, double d, double& out) {
    if (d == 0) return false;
    out = n / d;
    return std::isfinite(out);
}

// One front wheel: coil on the lower arm plus its share of the sway bar,
// both carried to the tire through the lever ratio about the instant centre.
bool wishboneSide(const WishboneSide& side, double& rate) {
    const double A = side.pivotToSpring, B = side.pivotToSwayBar, C = side.pivotToBallJoint,
                 D = side.centerlineToPivot;
    const double IC = side.instantCenter, k = side.springRate;
    const double OD = side.barOuter, ID = side.barInner, BL = side.barLength, AL = side.barArm;
    const double T = side.tireCenter;

    double dT, dB;
    // dT and dB are the instant centre's distances to the tire centre and to the ball joint (pivot
    // offset plus arm length); with IC = 60, T = 30, D = 10, C = 15 they are 30 and 35, a lever of
    // 35 / 30 ≈ 1.167.
    if (IC >= 0) {
        dT = std::abs(std::abs(IC) - T);
        dB = std::abs(std::abs(IC) - (D + C));
    } else {  // the centre lies across the centerline
        dT = std::abs(IC) + T;
        dB = std::abs(IC) + (D + C);
    }

    double Kbar = 0;
    // A zero outer diameter, bar length or arm length leaves the bar out (Kbar 0); (1 −
    // ID⁴/OD⁴)·OD⁴ is OD⁴ − ID⁴, so a solid bar has ID 0.
    if (OD != 0 && BL != 0 && AL != 0) {
        const double od4 = OD * OD * OD * OD;
        double hollow;
        if (!quotient(ID * ID * ID * ID, od4, hollow)) return false;
        if (!quotient((1 - hollow) * (od4 * kBarConstant), AL * AL * BL, Kbar)) return false;
    }

    double aC, bC, lever;
    if (!quotient(A, C, aC) || !quotient(B, C, bC) || !quotient(dB, dT, lever)) return false;
    // Both rates go through the square of the arm ratio and of the lever: A = 10, C = 15, k = 500
    // and the lever above give 0.444 × 500 × 1.361 ≈ 302.5.
    const double spring = aC * aC * k * (lever * lever);
    const double bar = bC * bC * Kbar * (lever * lever);
    rate = spring + bar;
    return std::isfinite(rate);
}

WishboneSide wishboneSideOf(const InputTexts& in, InputGroup motion, double instantCenter, Wheel wheel) {
    // The four boxes of the motion group are, in order, the A..D distances.
    const InputRange m = inputsOf(motion);
    WishboneSide s;
    s.pivotToSpring = in.value(m[0]);
    s.pivotToSwayBar = in.value(m[1]);
    s.pivotToBallJoint = in.value(m[2]);
    s.centerlineToPivot = in.value(m[3]);
    s.instantCenter = instantCenter;
    s.springRate = in.value(springRate(wheel));
    s.barOuter = in.value(Input::SwayBarOuter);
    s.barInner = in.value(Input::SwayBarInner);
    s.barLength = in.value(Input::SwayBarLength);
    s.barArm = in.value(Input::SwayBarArm);
    s.tireCenter = in.value(tireCenter(wheel));
    return s;
}

PanhardSide panhardSideOf(const InputTexts& in, Input::Id springPosition, Input::Id springAngle, Wheel wheel) {
    return {in.value(springPosition), in.value(tireCenter(wheel)), in.value(springRate(wheel)),
            in.value(springAngle)};
}

}  // namespace

WishboneData wishboneData(const InputTexts& in, const CarData& car) {
    return {wishboneSideOf(in, InputGroup::MotionLeftFront, car.instantcenters[0][0], Wheel::LF),
            wishboneSideOf(in, InputGroup::MotionRightFront, car.instantcenters[0][1], Wheel::RF)};
}

PanhardData panhardData(const InputTexts& in) {
    return {panhardSideOf(in, Input::LRSpringToCenterline, Input::LRSpringAngle, Wheel::LR),
            panhardSideOf(in, Input::RRSpringToCenterline, Input::RRSpringAngle, Wheel::RR)};
}

void wheelrate::getwheelrate_wishbone(const WishboneData& data) {
    double left, right;
    // Both sides or neither: on failure L and R keep whatever they held before.
    if (!wishboneSide(data.left, left) || !wishboneSide(data.right, right)) {
        problem = WheelProblem::Error;
        return;
    }
    L = left;
    R = right;
    problem = WheelProblem::None;
}

void wheelrate::getwheelrate_panhard(const PanhardData& data) {
    // Any zero spring position, tire centre or spring rate on either side is a data problem,
    // reported before any arithmetic.
    for (const PanhardSide* side : {&data.left, &data.right})
        if (side->springToCenterline == 0 || side->tireCenter == 0 || side->springRate == 0) {
            problem = WheelProblem::Data;
            return;
        }

    const double sL = data.left.springToCenterline, sR = data.right.springToCenterline;
    const double tL = data.left.tireCenter, tR = data.right.tireCenter;
    const double kL = data.left.springRate, kR = data.right.springRate;
    const double aL = data.left.springAngle, aR = data.right.springAngle;
    const double W = tL + tR;
    const double cL = std::cos(aL * kPi / 180);
    const double cR = std::cos(aR * kPi / 180);

    // Each spring's lever about the opposite tire's contact line, over the track.
    double nearL, farL, nearR, farR;
    // W is the track as the sum of the tire centres. With both tire centres 30, springs 20 out,
    // rates 200 and angles 0: nearL = 50/60 ≈ 0.833, farL = 10/60 ≈ 0.167, and the left rate is
    // 200·0.694 + 0.028·200 ≈ 144.4.
    if (!quotient(tR + sL, W, nearL) || !quotient(tR - sR, W, farL) ||
        !quotient(tL + sR, W, nearR) || !quotient(tL - sL, W, farR)) {
        problem = WheelProblem::Error;
        return;
    }
    // An angle of exactly 90 gives a rate of 0 directly instead of through the cosine.
    const double left = aL == 90 ? 0.0 : cL * kL * nearL * nearL + farL * farL * cR * kR;
    const double right = aR == 90 ? 0.0 : cR * kR * nearR * nearR + farR * farR * cL * kL;
    if (!std::isfinite(left) || !std::isfinite(right)) {
        problem = WheelProblem::Error;
        return;
    }
    L = left;
    R = right;
    problem = WheelProblem::None;
}

namespace {

// Takes the pair of a calculation that succeeded.
bool take(const wheelrate& w, double& left, double& right) {
    if (w.problem != WheelProblem::None) return false;
    left = w.L;
    right = w.R;
    return true;
}

}  // namespace

WheelRatesResult wheelRates(const WishboneData& frontData, const PanhardData& rearData) {
    WheelRatesResult result;
    wheelrate front;
    front.getwheelrate_wishbone(frontData);
    // A failed front only sets frontFailed; the outcome reports the rear alone.
    result.frontFailed = !take(front, result.rates.LF, result.rates.RF);

    wheelrate rear;
    rear.getwheelrate_panhard(rearData);
    if (!take(rear, result.rates.LR, result.rates.RR)) {
        result.outcome = rear.problem == WheelProblem::Data ? WheelRatesOutcome::RearData
                                                            : WheelRatesOutcome::RearError;
    }
    return result;
}

void storeWheelRates(const WheelRatesResult& r, std::array<double, 4>& rates) {
    for (Wheel w : kWheels) {
        const bool front = w == Wheel::LF || w == Wheel::RF;
        if (front ? !r.frontFailed : r.outcome == WheelRatesOutcome::Ok) rates[at(w)] = r.rates[w];
    }
}

WheelRatesResult wheelrates(const InputTexts& in, CarData& car, Style /*style*/) {
    const WheelRatesResult r = wheelRates(wishboneData(in, car), panhardData(in));
    storeWheelRates(r, car.wheelratevals);
    return r;
}

RollMoments rollMoments(const InputTexts& in, const std::array<double, 4>& w) {
    // The front moment weights each front wheel rate by its tire centre; the rear moment uses the
    // rear spring boxes times their distances from the centerline.
    return {in.value(Input::TireCenterRF) * w[at(Wheel::RF)] + in.value(Input::TireCenterLF) * w[at(Wheel::LF)],
            in.value(Input::SpringRR) * in.value(Input::RRSpringToCenterline) +
                in.value(Input::LRSpringToCenterline) * in.value(Input::SpringLR)};
}

// When the front and rear moments add up to 0 the split has no value: ok
// stays false, so the `wr` dialog shows the two percentages empty and
// rollstiffness keeps its last whole percents.
RollCouple rollCouple(const RollMoments& m) {
    RollCouple rc;
    const double F = m.front, Rr = m.rear;
    const double sum = Rr + F;
    double front, rear;
    if (!std::isfinite(sum) || !quotient(100 * F, sum, front) || !quotient(100 * Rr, sum, rear))
        return rc;
    // Rounded half to even for rollstiffness, floored to hundredths for the texts: F = 625 and Rr
    // = 375 give 62.5 and 37.5, stored as 62 and 38.
    const auto fi = roundHalfEven32(front);
    const auto ri = roundHalfEven32(rear);
    const double frontCut = floorHundredths(front), rearCut = floorHundredths(rear);
    // An empty rounding or a non-finite floored value fails the whole split, so no half is ever
    // stored alone.
    if (!fi || !ri || !std::isfinite(frontCut) || !std::isfinite(rearCut)) return rc;

    rc.ok = true;
    rc.front = front;
    rc.rear = rear;
    rc.frontText = plainText(frontCut);
    rc.rearText = plainText(rearCut);
    rc.stiffness = {*fi, *ri};
    return rc;
}

RollCouple rollcouple(const InputTexts& in, CarData& car) {
    const RollCouple rc = rollCouple(rollMoments(in, car.wheelratevals));
    if (rc.ok) car.rollstiffness = rc.stiffness;
    return rc;
}

std::array<std::string, 4> wrRateTexts(const CarData& car) {
    std::array<std::string, 4> t;
    for (int i = 0; i < 4; ++i) t[i] = plainText(floorHundredths(car.wheelratevals[i]));
    return t;
}

void analysisRecalc(const InputTexts& in, CarData& car) {
    // Each silent step keeps its own failure to itself; the next still runs.
    getcenterofgravity(in, car, Style::Silent);
    frollcenterCalc(in, car, Style::Silent);
    rearrollcenter(in, car, Style::Silent);
    wheelrates(in, car, Style::Silent);
    // rollcouple reads the wheelratevals that wheelrates has just stored, so it must come last.
    rollcouple(in, car);
}

}  // namespace veltrace
