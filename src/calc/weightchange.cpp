#include "calc/weightchange.h"

#include <cmath>
#include <initializer_list>

#include "calc/centerofgravity.h"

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
// not read as a number at all) means the tab was not filled in. Fuel also
// needs the CG height: a CG never computed reads 0.
bool anyMissing(const CarTable& car, bool needsHeight) {
    for (Wheel w : kWheels)
        if (!(car.weight[w] > 0) || !(car.tireCenter[w] > 0)) return true;
    return !(car.wheelbase > 0) || (needsHeight && !(car.cgHeight > 0));
}

// How a test weight at (A, B) splits over the four wheels.
Corners weightShares(const CarTable& car, const WeightTable& w) {
    const double a = w[0], b = w[1], d = w[3];
    const Corners& t = car.tireCenter;
    // The shares are cut to whole hundredths of a pound, toward minus infinity.
    const double fs = floorHundredths(b * d / car.wheelbase);
    const double g = a + t.RF - t.RR;
    const double lfs = floorHundredths(fs * g / (t.RF + t.LF));
    const double rs = d - fs;
    const double lrs = floorHundredths(rs * a / (t.RR + t.LR));
    return {lfs, fs - lfs, lrs, rs - lrs};
}

}  // namespace

bool weightchange::setresults(const Corners& c, double h) {
    if (!allFinite({c.LF, c.RF, c.LR, c.RR, h})) return false;
    LF = noNegativeZero(c.LF), RF = noNegativeZero(c.RF), LR = noNegativeZero(c.LR), RR = noNegativeZero(c.RR);
    ncgh = noNegativeZero(h);
    return true;
}

// sign +1 puts the weight on, -1 takes it off.
void weightchange::moveweight(const CarTable& car, const WeightTable& weight, double sign) {
    *this = weightchange{};
    if (anyMissing(car, false)) {
        outcome = WeightOutcome::WeightDataMissing;
        return;
    }
    const Corners s = weightShares(car, weight);
    const Corners& now = car.weight;
    const double c = weight[2], d = weight[3];
    const double w = now.LF + now.RF + now.LR + now.RR;
    const Corners next{now.LF + sign * s.LF, now.RF + sign * s.RF, now.LR + sign * s.LR, now.RR + sign * s.RR};
    const double total = sign > 0 ? w + d : next.RF + next.LF + next.LR + next.RR;
    const double h = (w * car.cgHeight + sign * c * d) / total;
    if (total == 0 || !setresults(next, h)) outcome = WeightOutcome::WeightError;
}

void weightchange::addweight(const CarTable& car, const WeightTable& addweight) {
    moveweight(car, addweight, 1);
}

void weightchange::subtractweight(const CarTable& car, const WeightTable& subweight) {
    moveweight(car, subweight, -1);
}

namespace {

struct FuelLoad {
    Corners shares;
    double weight;
};

// How the fuel of `fuel` splits over the four wheels.
FuelLoad fuelLoad(const CarTable& car, const WeightTable& fuel, int gtype) {
    const double a = fuel[0], c = fuel[2];
    const Corners& t = car.tireCenter;
    const double w = fuel[3] * (gtype == 1 ? kAlcoholPerGallon : kPumpGasPerGallon);
    const double fs = floorHundredths((-a) * w / car.wheelbase);
    const double rs = w - fs;
    const double lfs = floorHundredths((c + t.RF) * fs / (t.RF + t.LF));
    const double lrs = floorHundredths((c + t.RR) * rs / (t.RR + t.LR));
    return {{lfs, fs - lfs, lrs, rs - lrs}, w};
}

}  // namespace

void weightchange::fuelresult(const CarTable& car, double height, const Corners& s, double w) {
    const Corners& now = car.weight;
    const Corners next{s.LF + now.LF, s.RF + now.RF, s.LR + now.LR, s.RR + now.RR};
    const double oldTotal = now.RF + now.LF + now.LR + now.RR;
    const double total = next.RF + next.LF + next.LR + next.RR;
    const double h = (height * w + oldTotal * car.cgHeight) / total;
    if (total == 0 || !setresults(next, h)) outcome = WeightOutcome::FuelError;
}

void weightchange::getfuelchange(const CarTable& car, const WeightTable& fuel, int gtype) {
    *this = weightchange{};
    if (anyMissing(car, true)) {
        outcome = WeightOutcome::FuelMissingData;
        return;
    }
    const FuelLoad f = fuelLoad(car, fuel, gtype);
    fuelresult(car, fuel[1], f.shares, f.weight);
}

void weightchange::removefuel(const CarTable& car, const WeightTable& fueldata, int gtype) {
    *this = weightchange{};
    if (anyMissing(car, true)) {
        outcome = WeightOutcome::FuelMissingData;
        return;
    }
    // Flooring the negated load would take off a cent more or less than went
    // on, and every repeated Apply would move the corners by another cent:
    // take off exactly the shares that these gallons put on.
    WeightTable applied = fueldata;
    applied[3] = -applied[3];
    const FuelLoad f = fuelLoad(car, applied, gtype);
    const Corners& s = f.shares;
    fuelresult(car, fueldata[1], {-s.LF, -s.RF, -s.LR, -s.RR}, -f.weight);
}

// Undo the remembered load, then put the new one on. A step that fails ends
// the change: the boxes still hold the weights with the remembered load on
// them, so a later Test or Clear still takes off exactly what is on, and
// nothing the user typed is replaced by the zero results of a failed step.
namespace {

// Puts the load of `table` on the car, or takes it off.
weightchange loadStep(const CarTable& car, Load load, const WeightTable& table, bool on) {
    weightchange r;
    const int gtype = load == Load::Alcohol ? 1 : 0;
    switch (load) {
    case Load::AddWeight: on ? r.addweight(car, table) : r.subtractweight(car, table); break;
    case Load::SubtractWeight: on ? r.subtractweight(car, table) : r.addweight(car, table); break;
    case Load::PumpGas:
    case Load::Alcohol: on ? r.getfuelchange(car, table, gtype) : r.removefuel(car, table, gtype); break;
    }
    return r;
}

}  // namespace

LoadChange changeLoad(const CarTable& car, Load load, const WeightTable& last, const WeightTable& next) {
    const weightchange undone = loadStep(car, load, last, false);
    if (undone.outcome != WeightOutcome::Ok) return {undone.outcome, {}, 0};
    CarTable without = car;
    without.weight = {undone.LF, undone.RF, undone.LR, undone.RR};
    without.cgHeight = undone.ncgh;
    const weightchange applied = loadStep(without, load, next, true);
    if (applied.outcome != WeightOutcome::Ok) return {applied.outcome, {}, 0};
    return {WeightOutcome::Ok, {applied.LF, applied.RF, applied.LR, applied.RR}, applied.ncgh};
}

CarTable buildCarTable(const InputTexts& in, const CarData& car) {
    CarTable t;
    t.weight = readCorners(in, scaleWeight);
    t.wheelbase = in.value(Input::Wheelbase);
    t.tireCenter = readCorners(in, tireCenter);
    t.cgHeight = car.cgpos[1];
    return t;
}

namespace {

WeightTable readTable(const InputTexts& in, InputGroup tab) {
    const InputRange r = inputsOf(tab);
    return {in.value(r[0]), in.value(r[1]), in.value(r[2]), in.value(r[3])};
}

// The silent first check over the boxes up to the unsprung weights: the Add
// Weight tab wants each above 0; the others only refuse an exact 0, so that a
// scale weight driven below zero by an earlier subtraction passes and is
// reported by the undo step.
bool filledIn(const InputTexts& in, bool aboveZero) {
    for (int i = Input::Wheelbase; i <= Input::UnsprungLR; ++i) {
        const double v = in.value(i);
        if (aboveZero ? !(v > 0) : v == 0) return false;
    }
    return true;
}

// Runs the change of the tab whose boxes are `boxes` and stores what it says.
WeightRun runLoad(InputTexts& in, CarData& car, Load load, InputGroup boxes, WeightTable& remembered) {
    const WeightTable next = readTable(in, boxes);
    const LoadChange change = changeLoad(buildCarTable(in, car), load, remembered, next);
    WeightRun run;
    run.ran = true;
    run.outcome = change.outcome;
    if (change.outcome != WeightOutcome::Ok) return run;
    const Corners& w = change.weight;
    storecornerweights(in, car, w.LF, w.RF, w.LR, w.RR, change.cgHeight);
    remembered = next;
    run.stored = true;
    return run;
}

}  // namespace

WeightRun add_weight(InputTexts& in, CarData& car) {
    if (!filledIn(in, true)) return {};
    return runLoad(in, car, Load::AddWeight, InputGroup::AddWeight, car.addweightdata);
}

WeightRun subtract_weight(InputTexts& in, CarData& car) {
    if (!filledIn(in, false)) return {};
    return runLoad(in, car, Load::SubtractWeight, InputGroup::SubtractWeight, car.subweightdata);
}

WeightRun addedfuel(InputTexts& in, CarData& car, bool alcohol) {
    if (!filledIn(in, false)) return {};
    const WeightRun run = runLoad(in, car, alcohol ? Load::Alcohol : Load::PumpGas, InputGroup::Fuel, car.fueldata);
    // Stored negated, so that applying the table takes the fuel out again.
    if (run.stored) car.fueldata[3] = noNegativeZero(-car.fueldata[3]);
    return run;
}

void storecornerweights(InputTexts& in, CarData& car,
                        double nLF, double nRF, double nLR, double nRR, double h) {
    in.setValue(Input::ScaleRF, nRF);
    in.setValue(Input::ScaleLF, nLF);
    in.setValue(Input::ScaleRR, nRR);
    in.setValue(Input::ScaleLR, nLR);
    setweightsfromscales(in);
    car.cgpos[1] = h;

    // The front weight the CG calculation would see with the rear raised by E.
    // With E at or beyond the wheelbase there is no such reading: the box
    // keeps its text rather than receive a made-up number.
    const double e = in.value(Input::RearLift), w = in.value(Input::TotalWeight),
                 r = in.value(Input::RollingRadius), l = in.value(Input::Wheelbase),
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
    const Corners s = readCorners(in, scaleWeight);
    auto corner = [](double v) { return plainText(floorTenths(v)); };
    const double front = floorWhole((s.LF + s.RF) / total * 100);
    const double left = floorWhole((s.LR + s.LF) / total * 100);
    return {corner(s.LF), corner(s.RF), corner(s.LR), corner(s.RR),
            plainText(front), plainText(100 - front), plainText(left), plainText(100 - left)};
}

}  // namespace veltrace
