/*
 * Builds the Car Summary the way the window fills its pages, and writes it as text or JSON.
 * buildReport copies the loaded car, fills the input boxes from it and may recalculate first; it
 * then runs Cross Weight, runs Weight Transfer only when --g is given, and last calls fillSummary,
 * which takes the other pages' labels through SummarySources. shownTexts flattens the result into
 * page, label and text entries that reportText looks up by label. reportJson reads the summary
 * fields directly and adds the stored doubles of the car, unrounded.
 */
#include "report/report.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <ostream>
#include <sstream>
#include <vector>

#include "calc/wheelrate.h"

namespace veltrace {
namespace {

// The boxes as Open leaves them: each stored input in the plain text form.
InputTexts boxesOf(const CarData& car) {
    InputTexts in;
    // Every one of the kInputCount stored inputs goes into its box, indexed the same way.
    for (int i = 0; i < kInputCount; ++i) in.setValue(i, car.inputs[i]);
    return in;
}

// JSON has no NaN or infinity, so a non-finite value becomes null.
std::string exact(double v) {
    if (!std::isfinite(v)) return "null";
    // Zero, negative zero included, is written as "0", so -0.0 never shows as "-0".
    if (v == 0) return "0";
    char buf[64];
    // With no precision given, to_chars writes the shortest text that reads back to the same
    // double: 0.1 comes out as "0.1". If it fails, the value is written as null.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);  // shortest that reads back
    return ec == std::errc() ? std::string(buf, end) : "null";
}

std::string quoted(const std::string& s) {
    std::string q = "\"";
    // Read as unsigned char so that bytes above 127 are not negative and do not pass the c < 0x20
    // test.
    for (unsigned char c : s) {
        switch (c) {
        case '"': q += "\\\""; break;
        case '\\': q += "\\\\"; break;
        case '\n': q += "\\n"; break;
        case '\r': q += "\\r"; break;
        case '\t': q += "\\t"; break;
        default:
            if (c < 0x20) {
                char u[8];
                std::snprintf(u, sizeof u, "\\u%04x", c);
                q += u;
            } else {
                q += static_cast<char>(c);
            }
        }
    }
    return q + "\"";
}

// Indices 0 to 3 are LF, RF, LR, RR, the same order as the A to D labels in shownTexts.
std::string quad(const std::array<std::string, 4>& v) {
    return "{\"LF\": " + quoted(v[0]) + ", \"RF\": " + quoted(v[1]) + ", \"LR\": " + quoted(v[2]) +
           ", \"RR\": " + quoted(v[3]) + "}";
}

std::string quadExact(double lf, double rf, double lr, double rr) {
    return "{\"LF\": " + exact(lf) + ", \"RF\": " + exact(rf) + ", \"LR\": " + exact(lr) +
           ", \"RR\": " + exact(rr) + "}";
}

// The report's texts by label, for the printer.
class Texts {
public:
    // A later entry with the same label replaces an earlier one.
    explicit Texts(const std::vector<ShownText>& shown) {
        for (const ShownText& t : shown) byLabel_[t.label] = t.text;
    }
    // at throws std::out_of_range for a label that shownTexts did not add, so reportText must ask
    // only for labels added there.
    const std::string& operator()(const std::string& label) const { return byLabel_.at(label); }

private:
    std::map<std::string, std::string> byLabel_;
};

// One four-wheel group the way the page draws it: LF RF over LR RR.
void grid(std::ostringstream& o, const Texts& t, const char* heading, const std::string& stem,
          const char* unit) {
    o << heading << "\n";
    // Wheel letters A to D are LF, RF, LR, RR. An empty text gets no unit, so a blank value does
    // not print as a bare unit.
    auto cell = [&](char wheel) {
        const std::string& s = t(stem + wheel);
        return s.empty() ? s : s + unit;
    };
    // The left column is padded to 16 characters so RF and RR line up; a longer value pushes them
    // right.
    std::string lf = cell('A'), lr = cell('C');
    if (lf.size() < 16) lf.resize(16, ' ');
    if (lr.size() < 16) lr.resize(16, ' ');
    o << "  LF " << lf << "RF " << cell('B') << "\n";
    o << "  LR " << lr << "RR " << cell('D') << "\n";
}

const char* const kSummary = "frmcarsummary";
const char* const kCross = "frmcrossweight";

}  // namespace

CarReport buildReport(const CarData& loaded, const ReportOptions& options) {
    CarReport r;
    // The report works on its own copy of the car, so whatever analysisRecalc changes lands in
    // r.car and not in the caller's data.
    r.car = loaded;
    // The boxes come from the stored inputs first; analysisRecalc then works from these boxes and
    // the copy.
    r.boxes = boxesOf(r.car);
    InputTexts& in = r.boxes;
    if (options.recalculate) analysisRecalc(in, r.car);

    // Cross Weight: a failure leaves the page's labels as they were, empty.
    r.cross = crossDisplay(in, r.car);
    SummarySources src;
    // Without a cross result, crossWeights keeps its default.
    if (r.cross) src.crossWeights = r.cross->preload;

    // Weight Transfer: boxes C and D typed, Apply.
    src.boxC = "0";
    src.boxD = "0";
    if (options.g) {
        src.boxC = options.bank;
        src.boxD = *options.g;
        r.transferRun = true;
        r.transfer = weightTransfer(in, r.car, src.boxC, src.boxD);
        // Written in the order LR, RR, LF, RF, front difference, rear difference.
        const int slot[4] = {2, 3, 0, 1};
        // A label the calculation did not reach leaves its summary slot as it was.
        for (int k = 0; k < 4; ++k)
            if (r.transfer.labels[k]) src.weightTransfer[slot[k]] = *r.transfer.labels[k];
        if (r.transfer.labels[4]) src.frontDiff = *r.transfer.labels[4];
        if (r.transfer.labels[5]) src.rearDiff = *r.transfer.labels[5];
    }

    // Car Summary, last, so that it copies what the other two pages show.
    fillSummary(r.summary, in, r.car, src);
    return r;
}

// Lists every label the text printer looks up, each with its page name; the summary texts come
// from the same SummaryTexts that reportJson reads.
std::vector<ShownText> shownTexts(const CarReport& r, const ReportOptions& options) {
    const SummaryTexts& s = r.summary;
    std::vector<ShownText> t;
    auto add = [&](const char* page, std::string label, const std::string& text) {
        t.push_back({page, std::move(label), text});
    };
    add("analysis", "lblcurrentfile", options.path);
    auto four = [&](const char* stem, const std::array<std::string, 4>& v) {
        // The stem plus A to D, so "lblcssw" gives lblcsswA for the LF scale weight through
        // lblcsswD for RR.
        for (int i = 0; i < 4; ++i) add(kSummary, stem + std::string(1, char('A' + i)), v[i]);
    };
    four("lblcssw", s.scaleWeights);
    four("lblcssr", s.springRates);
    four("lblcsuw", s.rideRates);
    four("lblcswr", s.wheelRates);
    four("lblcscw", s.crossWeights);
    four("lblcswt", s.weightTransfer);
    const std::pair<const char*, const std::string*> single[] = {
        {"lblcswtF", &s.gs},        {"lblcswtE", &s.banking},   {"lblcswtG", &s.loadFront},
        {"lblcswtH", &s.loadRear},  {"lblcswdF", &s.wdFront},   {"lblcswdR", &s.wdRear},
        {"lblcswdL", &s.wdLeft},    {"lblcswdRt", &s.wdRight},  {"lblwdT", &s.wdTotal},
        {"lblcscogX", &s.cogX},     {"lblcarsummaryGdescriptionA", &s.cogXWords},
        {"lblcscogZ", &s.cogZ},     {"lblcarsummaryGdescriptionB", &s.cogZWords},
        {"lblcscogY", &s.cogY},     {"lblcarsummaryGdescriptionC", &s.cogYWords},
        {"lblcsrcF", &s.rcFront},   {"lblcsrcR", &s.rcRear},    {"lblcsrsdA", &s.rsFront},
        {"lblcsrsdB", &s.rsRear},   {"lblcarsummarygallons", &s.gallons}};
    for (const auto& [label, text] : single) add(kSummary, label, *text);
    // The diagonals are not on the summary; the Spring Preload page shows them.
    add(kCross, "lbllfrrpercent", r.cross ? r.cross->lfrr : "");
    add(kCross, "lblrflrpercent", r.cross ? r.cross->rflr : "");
    return t;
}

std::string reportText(const CarReport& r, const ReportOptions& options) {
    // The label map is built anew for each call, from exactly the labels shownTexts adds.
    const Texts t(shownTexts(r, options));
    std::ostringstream o;
    o << "Car Summary\n";
    o << "Current File being Analyzed: " << t("lblcurrentfile") << "\n\n";
    grid(o, t, "Scale Weights", "lblcssw", " lbs.");
    grid(o, t, "Spring Rates", "lblcssr", " lbs./in.");
    grid(o, t, "Ride Rates  (i.e. wheel rates w/o sway bar)", "lblcsuw", " lbs./in.");
    grid(o, t, "Wheel Rates", "lblcswr", " lbs./in.");
    grid(o, t, "Cross Weights", "lblcscw", " lbs.");
    grid(o, t, "Weight Transfer", "lblcswt", " lbs.");
    o << "  " << t("lblcswtF") << " G's @ " << t("lblcswtE") << " degrees banking\n";
    o << "Load Difference\n  Front: " << t("lblcswtG") << "\n  Rear:  " << t("lblcswtH") << "\n";
    o << "Weight Distribution\n"
      << "  Front: " << t("lblcswdF") << "\n  Rear:  " << t("lblcswdR") << "\n"
      << "  Left:  " << t("lblcswdL") << "\n  Right: " << t("lblcswdRt") << "\n"
      << "  Total: " << t("lblwdT") << "\n";
    o << "Center of Gravity\n"
      << "  " << t("lblcscogX") << " " << t("lblcarsummaryGdescriptionA") << "\n"
      << "  " << t("lblcscogZ") << " " << t("lblcarsummaryGdescriptionB") << "\n"
      << "  " << t("lblcscogY") << " " << t("lblcarsummaryGdescriptionC") << "\n";
    o << "Roll Center Height\n  Front: " << t("lblcsrcF") << " inches\n  Rear:  " << t("lblcsrcR")
      << " inches\n";
    o << "Roll Stiffness Distribution\n  Front: " << t("lblcsrsdA") << " %\n  Rear:  "
      << t("lblcsrsdB") << " %\n";
    o << "Fuel in Tank\n  " << t("lblcarsummarygallons") << " Gallons\n";
    o << "Spring Preload (diagonals)\n"
      << "  LF-RR: " << t("lbllfrrpercent") << " %\n  RF-LR: " << t("lblrflrpercent") << " %\n";
    return o.str();
}

// The "summary" block holds the texts the page shows; the "values" block holds the car's stored
// numbers, mostly written through exact so they read back unchanged.
std::string reportJson(const CarReport& r, const ReportOptions& options) {
    const SummaryTexts& s = r.summary;
    const CarData& c = r.car;
    std::ostringstream o;
    o << "{\n";
    o << "  \"file\": " << quoted(options.path) << ",\n";
    o << "  \"recalculated\": " << (options.recalculate ? "true" : "false") << ",\n";
    o << "  \"summary\": {\n";
    o << "    \"scaleWeights\": " << quad(s.scaleWeights) << ",\n";
    o << "    \"springRates\": " << quad(s.springRates) << ",\n";
    o << "    \"rideRates\": " << quad(s.rideRates) << ",\n";
    o << "    \"wheelRates\": " << quad(s.wheelRates) << ",\n";
    o << "    \"crossWeights\": " << quad(s.crossWeights) << ",\n";
    o << "    \"weightTransfer\": " << quad(s.weightTransfer) << ",\n";
    o << "    \"gs\": " << quoted(s.gs) << ", \"banking\": " << quoted(s.banking) << ",\n";
    o << "    \"loadDifference\": {\"front\": " << quoted(s.loadFront)
      << ", \"rear\": " << quoted(s.loadRear) << "},\n";
    o << "    \"weightDistribution\": {\"front\": " << quoted(s.wdFront)
      << ", \"rear\": " << quoted(s.wdRear) << ", \"left\": " << quoted(s.wdLeft)
      << ", \"right\": " << quoted(s.wdRight) << ", \"total\": " << quoted(s.wdTotal) << "},\n";
    o << "    \"centerOfGravity\": {\"lateral\": " << quoted(s.cogX + " " + s.cogXWords)
      << ", \"behindFrontAxle\": " << quoted(s.cogZ + " " + s.cogZWords)
      << ", \"height\": " << quoted(s.cogY + " " + s.cogYWords) << "},\n";
    o << "    \"rollCenterHeight\": {\"front\": " << quoted(s.rcFront)
      << ", \"rear\": " << quoted(s.rcRear) << "},\n";
    o << "    \"rollStiffness\": {\"front\": " << quoted(s.rsFront)
      << ", \"rear\": " << quoted(s.rsRear) << "},\n";
    o << "    \"fuelGallons\": " << quoted(s.gallons) << "\n";
    o << "  },\n";
    o << "  \"springPreload\": {\"LFRR\": " << quoted(r.cross ? r.cross->lfrr : "")
      << ", \"RFLR\": " << quoted(r.cross ? r.cross->rflr : "") << "},\n";
    // Written even when no transfer ran, and then shows the default state of r.transfer.
    o << "  \"weightTransferComputed\": " << (r.transfer.ok ? "true" : "false") << ",\n";
    o << "  \"values\": {\n";
    o << "    \"cgpos\": [" << exact(c.cgpos[0]) << ", " << exact(c.cgpos[1]) << ", "
      << exact(c.cgpos[2]) << "],\n";
    // The second index picks the axle, 0 front and 1 rear; the first picks the component within
    // each pair.
    o << "    \"rollcenters\": {\"front\": [" << exact(c.rollcenters[0][0]) << ", "
      << exact(c.rollcenters[1][0]) << "], \"rear\": [" << exact(c.rollcenters[0][1]) << ", "
      << exact(c.rollcenters[1][1]) << "]},\n";
    // Here the second index picks the side, 0 left and 1 right.
    o << "    \"instantcenters\": {\"left\": [" << exact(c.instantcenters[0][0]) << ", "
      << exact(c.instantcenters[1][0]) << "], \"right\": [" << exact(c.instantcenters[0][1])
      << ", " << exact(c.instantcenters[1][1]) << "]},\n";
    o << "    \"wheelratevals\": "
      << quadExact(c.wheelratevals[0], c.wheelratevals[1], c.wheelratevals[2], c.wheelratevals[3])
      << ",\n";
    // Written with the stream's default formatting, six significant digits, rather than through
    // exact.
    o << "    \"rollstiffness\": [" << c.rollstiffness[0] << ", " << c.rollstiffness[1] << "],\n";
    // The static scale weights, LF RF LR RR: boxes 11, 10, 13, 12.
    o << "    \"scaleWeights\": " << quadExact(r.boxes.value(Input::ScaleLF), r.boxes.value(Input::ScaleRF), r.boxes.value(Input::ScaleLR), r.boxes.value(Input::ScaleRR));
    // No comma follows scaleWeights; this block writes its own leading one, so the object stays
    // valid JSON with or without it.
    if (r.transferRun) {
        // Unrounded, in the calculation's order LR, RR, LF, RF, front, rear;
        // null where the calculation stopped before that label.
        const WeightTransfer& wt = r.transfer;
        // A label the calculation never set gives null rather than a stale value.
        auto v = [&](int k) { return wt.labels[k] ? exact(wt.values[k]) : std::string("null"); };
        o << ",\n    \"weightTransfer\": {\"cornerWeights\": {\"LF\": " << v(2) << ", \"RF\": " << v(3)
          << ", \"LR\": " << v(0) << ", \"RR\": " << v(1) << "}, \"loadDifference\": {\"front\": "
          << v(4) << ", \"rear\": " << v(5) << "}}";
    }
    o << "\n  }\n}\n";
    return o.str();
}

}  // namespace veltrace
