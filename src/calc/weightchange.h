#pragma once
// Test weight and fuel: how they move the scale weights and the CG height.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calc/inputtexts.h"
#include "calc/messages.h"

namespace veltrace {

// car(0..9): LF, RF, LR, RR scale weights, wheelbase, tire centres LF, RF,
// LR, RR, CG height. weight: A, B, C, D. fuel: A, B, C, gallons.
using CarTable = std::array<double, 10>;
using WeightTable = std::array<double, 4>;

// The part of a load that each wheel takes: LF, RF, LR, RR (lb).
struct WheelShares {
    double lf, rf, lr, rr;
};

class weightchange {
public:
    double LF = 0, RF = 0, LR = 0, RR = 0, ncgh = 0;
    // The message this run showed, if any (the window shows it).
    std::optional<Message> message;

    void addweight(const CarTable& car, const WeightTable& addweight);
    void subtractweight(const CarTable& car, const WeightTable& subweight);
    void getfuelchange(const CarTable& car, const WeightTable& fuel, int gtype);
    // Takes off the fuel that `fueldata` (gallons stored negated) put on, to
    // the cent: the same checks and messages as getfuelchange.
    void removefuel(const CarTable& car, const WeightTable& fueldata, int gtype);

private:
    void moveweight(const CarTable& car, const WeightTable& weight, double sign);
    void fuelresult(const CarTable& car, double height, const WheelShares& s, double w);
    // Keeps the results when all are finite (false: they stay 0).
    bool setresults(double lf, double rf, double lr, double rr, double h);
};

// The car table as the procedures build it from the boxes and cgpos(1).
CarTable buildCarTable(const InputTexts& in, const CarData& car);

// What a Test / Apply / Clear run did. ran is false when the procedure
// returned silently at its first check (the tab labels then keep their text).
// messages: the boxes to show, in order. stored: the new corner weights went
// into the boxes and the remembered table was replaced; after a message
// nothing was stored and the remembered table still matches the boxes.
struct WeightRun {
    bool ran = false;
    bool stored = false;
    std::vector<Message> messages;
};

WeightRun add_weight(InputTexts& in, CarData& car);
WeightRun subtract_weight(InputTexts& in, CarData& car);
WeightRun addedfuel(InputTexts& in, CarData& car, bool alcohol);

// Writes the new corner weights into the scale-weight boxes, the totals into
// boxes 5, 7 and 9, and h into cgpos(1).
void storecornerweights(InputTexts& in, CarData& car,
                        double nLF, double nRF, double nLR, double nRR, double h);

// The eight result labels of the Add / Subtract Weight tabs.
struct WeightLabels {
    std::string lf, rf, lr, rr;       // corner weights (without "lbs.")
    std::string front, rear, left, right;  // whole percentages (without "%")
};
WeightLabels weightLabels(const InputTexts& in);

}  // namespace veltrace
