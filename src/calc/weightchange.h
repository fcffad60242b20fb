#pragma once
// Test weight and fuel: how they move the scale weights and the CG height.

#include <array>
#include <string>

#include "calc/corners.h"

namespace veltrace {

// The car as the weight and fuel procedures hand it to `weightchange`.
struct CarTable {
    Corners weight;  // scale weights
    double wheelbase = 0;
    Corners tireCenter;
    double cgHeight = 0;  // cgpos(1)
};

// A test weight: A to the right rear tire centre, B to the rear axle (negative
// behind it), C height, D amount. Fuel: A behind the axle, B height, C toward
// the left, gallons. The order of the tab's boxes and of the remembered tables.
using WeightTable = std::array<double, 4>;

// Which message a calculation asks the window for; Ok: none.
enum class WeightOutcome { Ok, WeightDataMissing, WeightError, FuelMissingData, FuelError };

class weightchange {
public:
    double LF = 0, RF = 0, LR = 0, RR = 0, ncgh = 0;
    WeightOutcome outcome = WeightOutcome::Ok;

    void addweight(const CarTable& car, const WeightTable& addweight);
    void subtractweight(const CarTable& car, const WeightTable& subweight);
    void getfuelchange(const CarTable& car, const WeightTable& fuel, int gtype);
    // Takes off the fuel that `fueldata` (gallons stored negated) put on, to
    // the cent: the same checks and outcomes as getfuelchange.
    void removefuel(const CarTable& car, const WeightTable& fueldata, int gtype);

private:
    void moveweight(const CarTable& car, const WeightTable& weight, double sign);
    void fuelresult(const CarTable& car, double height, const Corners& shares, double w);
    // Keeps the results when all are finite (false: they stay 0).
    bool setresults(const Corners& corners, double h);
};

// What a tab puts on the car.
enum class Load { AddWeight, SubtractWeight, PumpGas, Alcohol };

// One Test / Apply / Clear on plain values: the remembered load `last` comes
// off `car`, then `next` goes on. The first step that fails gives its outcome
// and no result: nothing is to be stored.
struct LoadChange {
    WeightOutcome outcome = WeightOutcome::Ok;
    Corners weight;       // the new scale weights when Ok
    double cgHeight = 0;  // the new CG height when Ok
};
LoadChange changeLoad(const CarTable& car, Load load, const WeightTable& last, const WeightTable& next);

// The car table as the procedures build it from the boxes and cgpos(1).
CarTable buildCarTable(const InputTexts& in, const CarData& car);

// What a Test / Apply / Clear run did. ran is false when the procedure
// returned silently at its first check (the tab labels then keep their text).
// outcome: the message to show. stored: the new corner weights went into the
// boxes and the remembered table was replaced; after a message nothing was
// stored and the remembered table still matches the boxes.
struct WeightRun {
    bool ran = false;
    bool stored = false;
    WeightOutcome outcome = WeightOutcome::Ok;
};

WeightRun add_weight(InputTexts& in, CarData& car);
WeightRun subtract_weight(InputTexts& in, CarData& car);
WeightRun addedfuel(InputTexts& in, CarData& car, bool alcohol);

// Writes the new corner weights into the scale-weight boxes, the totals into
// the total and level front weight boxes, the jacked reading that gives h
// into the lifted front weight box, and h into cgpos(1).
void storecornerweights(InputTexts& in, CarData& car,
                        double nLF, double nRF, double nLR, double nRR, double h);

// The eight result labels of the Add / Subtract Weight tabs.
struct WeightLabels {
    std::string lf, rf, lr, rr;       // corner weights (without "lbs.")
    std::string front, rear, left, right;  // whole percentages (without "%")
};
WeightLabels weightLabels(const InputTexts& in);

}  // namespace veltrace
