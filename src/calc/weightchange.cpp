#include "calc/weightchange.h"

#include <cmath>
#include <initializer_list>

namespace veltrace {
namespace {

constexpr double kAlcoholPerGallon = 6.58;
constexpr double kPumpGasPerGallon = 6.03;

bool allFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

double noNegativeZero(double v) { return v == 0 ? 0.0 : v; }

// A scale weight, the wheelbase or a tire centre that is not above 0 (or does
// not read as a number at all) means the tab was not filled in.
bool anyMissing(const CarTable& car, int last) {
    for (int i = 0; i <= last; ++i)
        if (!(car[i] > 0)) return true;
    return false;
}

// How a test weight at (A, B) splits over the four wheels.
WheelShares weightShares(const CarTable& car, const WeightTable& w) {
    const double a = w[0], b = w[1], d = w[3];
    // The shares are cut to whole hundredths of a pound, toward minus infinity.
    const double fs = floorHundredths(b * d / car[4]);
    const double g = a + car[6] - car[8];
    const double lfs = floorHundredths(fs * g / (car[6] + car[5]));
    const double rs = d - fs;
    const double lrs = floorHundredths(rs * a / (car[8] + car[7]));
    return {lfs, fs - lfs, lrs, rs - lrs};
}

}  // namespace

bool weightchange::setresults(double lf, double rf, double lr, double rr, double h) {
    if (!allFinite({lf, rf, lr, rr, h})) return false;
    LF = noNegativeZero(lf), RF = noNegativeZero(rf), LR = noNegativeZero(lr), RR = noNegativeZero(rr);
    ncgh = noNegativeZero(h);
    return true;
}

// sign +1 puts the weight on, -1 takes it off.
void weightchange::moveweight(const CarTable& car, const WeightTable& weight, double sign) {
    *this = weightchange{};
    if (anyMissing(car, 8)) {
        message = msg::weightDataMissing;
        return;
    }
    const WheelShares s = weightShares(car, weight);
    const double c = weight[2], d = weight[3];
    const double w = car[0] + car[1] + car[2] + car[3];
    const double lf = car[0] + sign * s.lf, rf = car[1] + sign * s.rf;
    const double lr = car[2] + sign * s.lr, rr = car[3] + sign * s.rr;
    const double total = sign > 0 ? w + d : rf + lf + lr + rr;
    const double h = (w * car[9] + sign * c * d) / total;
    if (total == 0 || !setresults(lf, rf, lr, rr, h)) message = msg::weightError;
}

void weightchange::addweight(const CarTable& car, const WeightTable& addweight) {
    moveweight(car, addweight, 1);
}

void weightchange::subtractweight(const CarTable& car, const WeightTable& subweight) {
    moveweight(car, subweight, -1);
}

namespace {

struct FuelLoad {
    WheelShares shares;
    double weight;
};

// How the fuel of `fuel` splits over the four wheels.
FuelLoad fuelLoad(const CarTable& car, const WeightTable& fuel, int gtype) {
    const double a = fuel[0], c = fuel[2];
    const double w = fuel[3] * (gtype == 1 ? kAlcoholPerGallon : kPumpGasPerGallon);
    const double fs = floorHundredths((-a) * w / car[4]);
    const double rs = w - fs;
    const double lfs = floorHundredths((c + car[6]) * fs / (car[6] + car[5]));
    const double lrs = floorHundredths((c + car[8]) * rs / (car[8] + car[7]));
    return {{lfs, fs - lfs, lrs, rs - lrs}, w};
}

}  // namespace

void weightchange::fuelresult(const CarTable& car, double height, const WheelShares& s, double w) {
    const double lf = s.lf + car[0], rf = s.rf + car[1], lr = s.lr + car[2], rr = s.rr + car[3];
    const double oldTotal = car[1] + car[0] + car[2] + car[3];
    const double total = rf + lf + lr + rr;
    const double h = (height * w + oldTotal * car[9]) / total;
    if (total == 0 || !setresults(lf, rf, lr, rr, h)) message = msg::fuelError;
}

void weightchange::getfuelchange(const CarTable& car, const WeightTable& fuel, int gtype) {
    *this = weightchange{};
    // Unlike a test weight, fuel needs the CG height: a CG never computed reads 0.
    if (anyMissing(car, 9)) {
        message = msg::fuelMissingData;
        return;
    }
    const FuelLoad f = fuelLoad(car, fuel, gtype);
    fuelresult(car, fuel[1], f.shares, f.weight);
}

void weightchange::removefuel(const CarTable& car, const WeightTable& fueldata, int gtype) {
    *this = weightchange{};
    if (anyMissing(car, 9)) {
        message = msg::fuelMissingData;
        return;
    }
    // Flooring the negated load would take off a cent more or less than went
    // on, and every repeated Apply would move the corners by another cent:
    // take off exactly the shares that these gallons put on.
    WeightTable applied = fueldata;
    applied[3] = -applied[3];
    const FuelLoad f = fuelLoad(car, applied, gtype);
    const WheelShares& s = f.shares;
    fuelresult(car, fueldata[1], {-s.lf, -s.rf, -s.lr, -s.rr}, -f.weight);
}

CarTable buildCarTable(const InputTexts& in, const CarData& car) {
    return {in.value(Input::ScaleLF), in.value(Input::ScaleRF), in.value(Input::ScaleLR), in.value(Input::ScaleRR), in.value(Input::Wheelbase),
            in.value(Input::TireCenterLF),  in.value(Input::TireCenterRF),  in.value(Input::TireCenterLR),  in.value(Input::TireCenterRR),  car.cgpos[1]};
}

namespace {

WeightTable readTable(const InputTexts& in, InputGroup tab) {
    const InputRange r = inputsOf(tab);
    return {in.value(r[0]), in.value(r[1]), in.value(r[2]), in.value(r[3])};
}

// The undone car: the scale weights and CG height without the remembered load.
CarTable withResults(CarTable t, const weightchange& r) {
    t[0] = r.LF, t[1] = r.RF, t[2] = r.LR, t[3] = r.RR, t[9] = r.ncgh;
    return t;
}

// Undo the remembered load, then put the new one on. A run that shows a
// message stores nothing and keeps the remembered table: the boxes still hold
// the weights with the remembered load on them, so a later Test or Clear
// still takes off exactly what is on, and nothing the user typed is replaced
// by the zero results of a failed step.
template <typename Undo, typename Apply>
WeightRun undoThenApply(InputTexts& in, CarData& car, Undo undo, Apply apply) {
    WeightRun run;
    run.ran = true;
    weightchange undone;
    undo(undone, buildCarTable(in, car));
    if (undone.message) {
        run.messages.push_back(*undone.message);
        return run;
    }
    weightchange applied;
    apply(applied, withResults(buildCarTable(in, car), undone));
    if (applied.message) {
        run.messages.push_back(*applied.message);
        return run;
    }
    storecornerweights(in, car, applied.LF, applied.RF, applied.LR, applied.RR, applied.ncgh);
    run.stored = true;
    return run;
}

}  // namespace

WeightRun add_weight(InputTexts& in, CarData& car) {
    for (int i = Input::Wheelbase; i <= Input::UnsprungLR; ++i)
        if (!(in.value(i) > 0)) return {};
    const WeightTable next = readTable(in, InputGroup::AddWeight);
    const WeightTable last = car.addweightdata;
    WeightRun run = undoThenApply(
        in, car, [&](weightchange& r, const CarTable& t) { r.subtractweight(t, last); },
        [&](weightchange& r, const CarTable& t) { r.addweight(t, next); });
    if (run.stored) car.addweightdata = next;
    return run;
}

WeightRun subtract_weight(InputTexts& in, CarData& car) {
    // Only a zero stops here: a scale weight driven below zero by an earlier
    // subtraction passes and is reported by the undo step.
    for (int i = Input::Wheelbase; i <= Input::UnsprungLR; ++i)
        if (in.value(i) == 0) return {};
    const WeightTable next = readTable(in, InputGroup::SubtractWeight);
    const WeightTable last = car.subweightdata;
    WeightRun run = undoThenApply(
        in, car, [&](weightchange& r, const CarTable& t) { r.addweight(t, last); },
        [&](weightchange& r, const CarTable& t) { r.subtractweight(t, next); });
    if (run.stored) car.subweightdata = next;
    return run;
}

WeightRun addedfuel(InputTexts& in, CarData& car, bool alcohol) {
    for (int i = Input::Wheelbase; i <= Input::UnsprungLR; ++i)
        if (in.value(i) == 0) return {};
    const WeightTable next = readTable(in, InputGroup::Fuel);
    const WeightTable last = car.fueldata;
    const int gtype = alcohol ? 1 : 0;
    WeightRun run = undoThenApply(
        in, car, [&](weightchange& r, const CarTable& t) { r.removefuel(t, last, gtype); },
        [&](weightchange& r, const CarTable& t) { r.getfuelchange(t, next, gtype); });
    if (run.stored) {
        car.fueldata = next;
        // Stored negated, so that applying the table takes the fuel out again.
        car.fueldata[3] = noNegativeZero(-next[3]);
    }
    return run;
}

void storecornerweights(InputTexts& in, CarData& car,
                        double nLF, double nRF, double nLR, double nRR, double h) {
    in.setValue(Input::ScaleRF, nRF);
    in.setValue(Input::ScaleLF, nLF);
    in.setValue(Input::ScaleRR, nRR);
    in.setValue(Input::ScaleLR, nLR);
    in.setValue(Input::TotalWeight, in.value(Input::ScaleRF) + in.value(Input::ScaleLF) + in.value(Input::ScaleRR) + in.value(Input::ScaleLR));
    in.setValue(Input::FrontWeightLevel, in.value(Input::ScaleRF) + in.value(Input::ScaleLF));
    car.cgpos[1] = h;

    // The front weight the CG calculation would see with the rear raised by E.
    // With E at or beyond the wheelbase there is no such reading: box 9 keeps
    // its text rather than receive a made-up number.
    const double e = in.value(Input::RearLift), w = in.value(Input::TotalWeight), r = in.value(Input::RollingRadius), l = in.value(Input::Wheelbase),
                 f = in.value(Input::FrontWeightLevel);
    const double run = l * l - e * e;
    if (!(run > 0)) return;
    const double jacked = e * w * (h - r) / (std::sqrt(run) * l) + f;
    if (!std::isfinite(jacked)) return;
    in.setValue(Input::FrontWeightLifted, jacked);
}

WeightLabels weightLabels(const InputTexts& in) {
    const double total = in.value(Input::TotalWeight);
    if (total == 0) return {"0", "0", "0", "0", "0", "0", "0", "0"};
    auto corner = [&](int i) { return plainText(floorTenths(in.value(i))); };
    const double front = floorWhole((in.value(Input::ScaleLF) + in.value(Input::ScaleRF)) / total * 100);
    const double left = floorWhole((in.value(Input::ScaleLR) + in.value(Input::ScaleLF)) / total * 100);
    return {corner(11), corner(10), corner(13), corner(12),
            plainText(front), plainText(100 - front), plainText(left), plainText(100 - left)};
}

}  // namespace veltrace
