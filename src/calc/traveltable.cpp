/*
 * Turns a car's A-arm points and front tire centres into the travel page's content. travelResult
 * builds the linkage and solves the rest position, then runs the roll sweep and the heave sweep
 * through runSweep. runSweep checks each range first and turns every refusal or early stop into a
 * line of the shared note. travelRow and travelNumber then format each reached position as the
 * table's eight texts.
 */
#include "calc/traveltable.h"

#include <cmath>

namespace veltrace {
namespace {

const char* unitOf(TravelSweepKind kind) { return kind == TravelSweepKind::Roll ? " deg" : " in"; }
const char* nameOf(TravelSweepKind kind) { return kind == TravelSweepKind::Roll ? "Roll" : "Heave"; }

// Puts a newline only between lines, so a note with one line ends without one.
void addLine(std::string& note, const std::string& line) {
    if (!note.empty()) note += "\n";
    note += line;
}

TravelSweep runSweep(const TravelLinkage& k, TravelSweepKind kind, double from, double to,
                     double step, std::string& note) {
    const std::string name = nameOf(kind);
    // Checking here, before travelSweep, lets the note say why no positions came back; travelSweep
    // alone would just return an empty sweep.
    switch (travelRangeCheck(from, to, step)) {
    case TravelRange::NoStep:
        addLine(note, name + ": the step must be more than 0.");
        return {kind, {}, {}};
    case TravelRange::TooManySteps:
        addLine(note, name + ": more than " + std::to_string(kTravelMaxPositions - 1) +
                          " steps; make the step larger.");
        return {kind, {}, {}};
    case TravelRange::Ok:
        break;
    }
    TravelSweep sweep = travelSweep(k, kind, from, to, step);
    // Each walk that ended early leaves one stop, so one sweep can add up to two lines to the
    // note.
    for (const TravelStop& stop : sweep.stops) {
        const std::string at = plainText(stop.at) + unitOf(kind);
        if (stop.why == TravelOutcome::Unreachable)
            addLine(note, name + " stops before " + at +
                              ": the suspension cannot reach it (an arm too short to keep the "
                              "tire on the floor, or the linkage binds).");
        else
            addLine(note, name + " stops before " + at +
                              ": the lines through the instant centers do not cross there, so "
                              "there is no roll center.");
    }
    return sweep;
}

}  // namespace

TravelResult travelResult(const CarData& car, const InputTexts& inputs, const TravelBoxes& boxes) {
    TravelResult r;
    const double tR = inputs.value(Input::TireCenterRF), tL = inputs.value(Input::TireCenterLF);
    TravelLinkage k;
    switch (travelLinkage(car, tR, tL, k)) {
    case TravelSetup::Ok:
        break;
    case TravelSetup::NoArmData:
    case TravelSetup::NoTireCenters: {
        // Say everything that is missing at once.
        TravelLinkage unused;
        // The arm check runs first inside travelLinkage, so a NoArmData result alone cannot tell
        // whether the tire centres are missing too. Centres of 1 isolate the arm check here, while
        // the tire centres are tested directly on the next line.
        const bool arms = travelLinkage(car, 1, 1, unused) == TravelSetup::NoArmData;
        const bool tires = !(tR > 0) || !(tL > 0);
        std::string what = arms && tires ? "the A-arm points (Front Roll Center tab) and the front "
                                           "tire centers (Tire Centers tab)"
                           : arms ? "the A-arm points (Front Roll Center tab)"
                                  : "the front tire centers (Tire Centers tab)";
        r.note = "Nothing to show yet. Missing: " + what + ".";
        return r;
    }
    case TravelSetup::BadGeometry:
        r.note = "The A-arm points do not make a linkage: an arm or an upright has no length "
                 "seen from the front.";
        return r;
    }
    r.ready = true;
    // A rest position without a roll center only clears haveRest; the sweeps still run and pick
    // their own start positions.
    r.haveRest = travelPosition(k, 0, 0, r.rest) == TravelOutcome::Ok;
    r.roll = runSweep(k, TravelSweepKind::Roll, leadingNumber(boxes.rollFrom),
                      leadingNumber(boxes.rollTo), leadingNumber(boxes.rollStep), r.note);
    // The up box is negated because heave is positive down: with the default boxes 2 and 3 the
    // sweep runs from -2 (droop) to 3 (dive).
    r.heave = runSweep(k, TravelSweepKind::Heave, -leadingNumber(boxes.heaveUp),
                       leadingNumber(boxes.heaveDown), leadingNumber(boxes.heaveStep), r.note);
    return r;
}

const TravelRow& travelHeadings() {
    static const TravelRow h{"Position",        "RC height (in)",  "RC from centerline (in)",
                             "RC from patches (in)", "Camber LF (deg)", "Camber RF (deg)",
                             "Half-track LF (in)",   "Half-track RF (in)"};
    return h;
}

std::string travelNumber(double v) {
    if (!std::isfinite(v)) return "";
    // Rounding to nine decimals before cutting to hundredths keeps arithmetic noise from dropping
    // a digit: 2.999999999999 becomes 3 and shows as 3, not 2.99.
    if (std::abs(v) < 1e6) v = std::round(v * 1e9) / 1e9;
    return plainText(floorHundredths(v));
}

TravelRow travelRow(const TravelPosition& p, TravelSweepKind kind) {
    // The Position column shows whichever motion the sweep varied, with that motion's unit.
    const double at = kind == TravelSweepKind::Roll ? p.roll : p.heave;
    return {std::string(nameOf(kind)) + " " + plainText(at) + unitOf(kind),
            travelNumber(p.rcHeight),
            travelNumber(p.rcLateral),
            travelNumber(p.rcFromPatches),
            travelNumber(p.camber[0]),
            travelNumber(p.camber[1]),
            travelNumber(p.halfTrack[0]),
            travelNumber(p.halfTrack[1])};
}

}  // namespace veltrace
