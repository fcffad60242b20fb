#include "calc/wheelrate.h"

#include <cmath>

#include "calc/centerofgravity.h"
#include "calc/frontrollcenter.h"
#include "calc/rearrollcenter.h"

namespace veltrace {
namespace {

constexpr double kBarConstant = 1104467;
constexpr double kPi = 3.141592;  // the rear spring angles use this value

bool quotient(double n, double d, double& out) {
    if (d == 0) return false;
    out = n / d;
    return std::isfinite(out);
}

// One front wheel: coil on the lower arm plus its share of the sway bar,
// both carried to the tire through the lever ratio about the instant centre.
bool wishboneSide(const WheelData& data, int side, double& rate) {
    const double A = data[0][side], B = data[1][side], C = data[2][side], D = data[3][side];
    const double IC = data[4][side], k = data[5][side];
    const double OD = data[6][side], ID = data[7][side], BL = data[8][side], AL = data[9][side];
    const double T = data[10][side];

    double dT, dB;
    if (IC >= 0) {
        dT = std::abs(std::abs(IC) - T);
        dB = std::abs(std::abs(IC) - (D + C));
    } else {  // the centre lies across the centerline
        dT = std::abs(IC) + T;
        dB = std::abs(IC) + (D + C);
    }

    double Kbar = 0;
    if (OD != 0 && BL != 0 && AL != 0) {
        const double od4 = OD * OD * OD * OD;
        double hollow;
        if (!quotient(ID * ID * ID * ID, od4, hollow)) return false;
        if (!quotient((1 - hollow) * (od4 * kBarConstant), AL * AL * BL, Kbar)) return false;
    }

    double aC, bC, lever;
    if (!quotient(A, C, aC) || !quotient(B, C, bC) || !quotient(dB, dT, lever)) return false;
    const double spring = aC * aC * k * (lever * lever);
    const double bar = bC * bC * Kbar * (lever * lever);
    rate = spring + bar;
    return std::isfinite(rate);
}

// Fills the front slots of the table from the boxes and the instant centres.
void fillFront(WheelData& data, const InputTexts& in, const CarData& car) {
    const InputRange left = inputsOf(InputGroup::MotionLeftFront), right = inputsOf(InputGroup::MotionRightFront);
    for (int slot = 0; slot < 4; ++slot) {
        data[slot][0] = in.value(left[slot]);
        data[slot][1] = in.value(right[slot]);
    }
    const InputRange bar = inputsOf(InputGroup::SwayBar);
    for (int slot = 6; slot <= 9; ++slot) data[slot][0] = data[slot][1] = in.value(bar[slot - 6]);
    data[4][0] = car.instantcenters[0][0];
    data[4][1] = car.instantcenters[0][1];
    data[5][0] = in.value(Input::SpringLF);
    data[5][1] = in.value(Input::SpringRF);
    data[10][0] = in.value(Input::TireCenterLF);
    data[10][1] = in.value(Input::TireCenterRF);
}

void fillRear(WheelData& data, const InputTexts& in) {
    data[0][0] = in.value(Input::LRSpringToCenterline);
    data[0][1] = in.value(Input::RRSpringToCenterline);
    data[1][0] = in.value(Input::TireCenterLR);
    data[1][1] = in.value(Input::TireCenterRR);
    data[2][0] = in.value(Input::SpringLR);
    data[2][1] = in.value(Input::SpringRR);
    data[3][0] = in.value(Input::LRSpringAngle);
    data[3][1] = in.value(Input::RRSpringAngle);
}

}  // namespace

void wheelrate::getwheelrate_wishbone(const WheelData& data) {
    double left, right;
    if (!wishboneSide(data, 0, left) || !wishboneSide(data, 1, right)) {
        problem = "error";
        return;
    }
    L = left;
    R = right;
    problem.clear();
}

void wheelrate::getwheelrate_panhard(const WheelData& data) {
    for (int side = 0; side < 2; ++side)
        for (int slot = 0; slot < 3; ++slot)
            if (data[slot][side] == 0) {
                problem = "data";
                return;
            }

    const double sL = data[0][0], sR = data[0][1];
    const double tL = data[1][0], tR = data[1][1];
    const double kL = data[2][0], kR = data[2][1];
    const double aL = data[3][0], aR = data[3][1];
    const double W = tL + tR;
    const double cL = std::cos(aL * kPi / 180);
    const double cR = std::cos(aR * kPi / 180);

    // Each spring's lever about the opposite tire's contact line, over the track.
    double nearL, farL, nearR, farR;
    if (!quotient(tR + sL, W, nearL) || !quotient(tR - sR, W, farL) ||
        !quotient(tL + sR, W, nearR) || !quotient(tL - sL, W, farR)) {
        problem = "error";
        return;
    }
    const double left = aL == 90 ? 0.0 : cL * kL * nearL * nearL + farL * farL * cR * kR;
    const double right = aR == 90 ? 0.0 : cR * kR * nearR * nearR + farR * farR * cL * kL;
    if (!std::isfinite(left) || !std::isfinite(right)) {
        problem = "error";
        return;
    }
    L = left;
    R = right;
    problem.clear();
}

WheelRatesResult wheelrates(const InputTexts& in, CarData& car, int /*style*/) {
    WheelRatesResult result;
    WheelData data{};
    fillFront(data, in, car);

    wheelrate front;
    front.getwheelrate_wishbone(data);
    if (front.problem.empty()) {
        car.wheelratevals[0] = front.L;
        car.wheelratevals[1] = front.R;
    } else {
        result.frontFailed = true;
    }

    fillRear(data, in);
    wheelrate rear;
    rear.getwheelrate_panhard(data);
    if (rear.problem.empty()) {
        car.wheelratevals[2] = rear.L;
        car.wheelratevals[3] = rear.R;
    } else {
        result.outcome = rear.problem == "data" ? WheelRatesOutcome::RearData : WheelRatesOutcome::RearError;
    }
    return result;
}

// When the front and rear moments add up to 0 the split has no value: nothing
// is stored and ok stays false, so the `wr` dialog shows the two percentages
// empty and rollstiffness keeps its last whole percents.
RollCouple rollcouple(const InputTexts& in, CarData& car) {
    RollCouple rc;
    const auto& w = car.wheelratevals;
    const double F = in.value(Input::TireCenterRF) * w[1] + in.value(Input::TireCenterLF) * w[0];
    const double Rr = in.value(Input::SpringRR) * in.value(Input::RRSpringToCenterline) + in.value(Input::LRSpringToCenterline) * in.value(Input::SpringLR);
    const double sum = Rr + F;
    double front, rear;
    if (!std::isfinite(sum) || !quotient(100 * F, sum, front) || !quotient(100 * Rr, sum, rear))
        return rc;
    const auto fi = roundHalfEven32(front);
    const auto ri = roundHalfEven32(rear);
    const double frontCut = floorHundredths(front), rearCut = floorHundredths(rear);
    if (!fi || !ri || !std::isfinite(frontCut) || !std::isfinite(rearCut)) return rc;

    car.rollstiffness = {*fi, *ri};
    rc.ok = true;
    rc.front = front;
    rc.rear = rear;
    rc.frontText = plainText(frontCut);
    rc.rearText = plainText(rearCut);
    return rc;
}

std::array<std::string, 4> wrRateTexts(const CarData& car) {
    std::array<std::string, 4> t;
    for (int i = 0; i < 4; ++i) t[i] = plainText(floorHundredths(car.wheelratevals[i]));
    return t;
}

void analysisRecalc(const InputTexts& in, CarData& car) {
    // Each silent step keeps its own failure to itself; the next still runs.
    getcenterofgravity(in, car, 2);
    frollcenterCalc(in, car, 2);
    rearrollcenter(in, car, 2);
    wheelrates(in, car, 2);
    rollcouple(in, car);
}

}  // namespace veltrace
