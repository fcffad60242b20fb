#include "report/report.h"

#include <charconv>
#include <cmath>
#include <ostream>
#include <sstream>
#include <vector>

#include "calc/messages.h"
#include "calc/weighttransfer.h"
#include "calc/wheelrate.h"
#include "cardata/carfile.h"
#include "report/travel.h"

namespace veltrace {
namespace {

const char* const kUsage =
    "usage: veltrace-report CAR.qbx [--g G] [--bank DEG] [--travel] [--json]\n";

const char* const kHelp =
    "Prints the Car Summary of a Veltrace car file without opening the window.\n"
    "\n"
    "  CAR.qbx      the car file, as saved by Veltrace.\n"
    "  --g G        lateral acceleration in g while cornering (for example 1.2).\n"
    "               Adds the corner weights and the load differences of the\n"
    "               Weight Transfer page for that g.\n"
    "  --bank DEG   banking angle of the corner in degrees (default 0); only\n"
    "               with --g.\n"
    "  --travel     the Suspension Travel table instead: roll center, camber\n"
    "               and half-track change from 0 to 4 degrees of roll and from\n"
    "               2 inches up to 3 inches down.\n"
    "  --json       the same report for a script or spreadsheet: every text as\n"
    "               the page shows it, plus the full-precision center of\n"
    "               gravity, roll centers, instant centres, wheel rates, roll\n"
    "               stiffness and corner weights.\n"
    "  --help       this text.\n"
    "\n"
    "Exit status: 0 report printed, 1 the car file cannot be read, 2 wrong arguments.\n";

// The boxes as Open leaves them: each stored input in the plain text form.
InputTexts boxesOf(const CarData& car) {
    InputTexts in;
    for (int i = 0; i < kInputCount; ++i) in.setValue(i, car.inputs[i]);
    return in;
}

std::string exact(double v) {
    if (!std::isfinite(v)) return "null";
    if (v == 0) return "0";
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);  // shortest that reads back
    return ec == std::errc() ? std::string(buf, end) : "null";
}

std::string quoted(const std::string& s) {
    std::string q = "\"";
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

std::string quad(const std::array<std::string, 4>& v) {
    return "{\"LF\": " + quoted(v[0]) + ", \"RF\": " + quoted(v[1]) + ", \"LR\": " + quoted(v[2]) +
           ", \"RR\": " + quoted(v[3]) + "}";
}

std::string quadExact(double lf, double rf, double lr, double rr) {
    return "{\"LF\": " + exact(lf) + ", \"RF\": " + exact(rf) + ", \"LR\": " + exact(lr) +
           ", \"RR\": " + exact(rr) + "}";
}

// One four-wheel group the way the page draws it: LF RF over LR RR.
void grid(std::ostringstream& o, const char* heading, const std::array<std::string, 4>& v,
          const char* unit) {
    o << heading << "\n";
    auto cell = [&](const std::string& s) {
        std::string t = s.empty() ? "" : s + unit;
        if (t.size() < 16) t.resize(16, ' ');
        return t;
    };
    o << "  LF " << cell(v[0]) << "RF " << v[1] << (v[1].empty() ? "" : unit) << "\n";
    o << "  LR " << cell(v[2]) << "RR " << v[3] << (v[3].empty() ? "" : unit) << "\n";
}

}  // namespace

CarReport buildReport(const CarData& loaded, const ReportOptions& options) {
    CarReport r;
    r.car = loaded;
    InputTexts in = boxesOf(r.car);
    analysisRecalc(in, r.car);

    SummarySources src;
    src.boxC = "0";
    src.boxD = "0";
    r.cross = crossDisplay(in, r.car);
    if (r.cross) src.crossWeights = r.cross->preload;

    if (options.g) {
        src.boxC = options.bank;
        src.boxD = *options.g;
        const WeightTransfer wt = weightTransfer(in, r.car, src.boxC, src.boxD);
        // Written in the order LR, RR, LF, RF, front difference, rear difference.
        const int slot[4] = {2, 3, 0, 1};
        for (int k = 0; k < 4; ++k)
            if (wt.labels[k]) src.weightTransfer[slot[k]] = *wt.labels[k];
        if (wt.labels[4]) src.frontDiff = *wt.labels[4];
        if (wt.labels[5]) src.rearDiff = *wt.labels[5];
        r.transferDone = wt.ok;
        if (!wt.ok) r.transferError = msg::weightTransferError.text;
    }
    fillSummary(r.summary, in, r.car, src);
    return r;
}

std::string reportText(const CarReport& r, const ReportOptions& options) {
    const SummaryTexts& s = r.summary;
    std::ostringstream o;
    o << "Car Summary\n";
    o << "Current File being Analyzed: " << options.path << "\n\n";
    grid(o, "Scale Weights", s.scaleWeights, " lbs.");
    grid(o, "Spring Rates", s.springRates, " lbs./in.");
    grid(o, "Ride Rates  (i.e. wheel rates w/o sway bar)", s.rideRates, " lbs./in.");
    grid(o, "Wheel Rates", s.wheelRates, " lbs./in.");
    grid(o, "Cross Weights", s.crossWeights, " lbs.");
    grid(o, "Weight Transfer", s.weightTransfer, " lbs.");
    o << "  " << s.gs << " G's @ " << s.banking << " degrees banking\n";
    o << "Load Difference\n  Front: " << s.loadFront << "\n  Rear:  " << s.loadRear << "\n";
    o << "Weight Distribution\n"
      << "  Front: " << s.wdFront << "\n  Rear:  " << s.wdRear << "\n"
      << "  Left:  " << s.wdLeft << "\n  Right: " << s.wdRight << "\n"
      << "  Total: " << s.wdTotal << "\n";
    o << "Center of Gravity\n"
      << "  " << s.cogX << " " << s.cogXWords << "\n"
      << "  " << s.cogZ << " " << s.cogZWords << "\n"
      << "  " << s.cogY << " " << s.cogYWords << "\n";
    o << "Roll Center Height\n  Front: " << s.rcFront << " inches\n  Rear:  " << s.rcRear
      << " inches\n";
    o << "Roll Stiffness Distribution\n  Front: " << s.rsFront << " %\n  Rear:  " << s.rsRear
      << " %\n";
    o << "Fuel in Tank\n  " << s.gallons << " Gallons\n";
    o << "Spring Preload (diagonals)\n";
    if (r.cross) {
        o << "  LF-RR: " << r.cross->lfrr << " %\n  RF-LR: " << r.cross->rflr << " %\n";
    } else {
        o << "  LF-RR:  %\n  RF-LR:  %\n";
    }
    return o.str();
}

std::string reportJson(const CarReport& r, const ReportOptions& options) {
    const SummaryTexts& s = r.summary;
    const CarData& c = r.car;
    std::ostringstream o;
    o << "{\n";
    o << "  \"file\": " << quoted(options.path) << ",\n";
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
    o << "  \"weightTransferComputed\": " << (r.transferDone ? "true" : "false") << ",\n";
    o << "  \"values\": {\n";
    o << "    \"cgpos\": [" << exact(c.cgpos[0]) << ", " << exact(c.cgpos[1]) << ", "
      << exact(c.cgpos[2]) << "],\n";
    o << "    \"rollcenters\": {\"front\": [" << exact(c.rollcenters[0][0]) << ", "
      << exact(c.rollcenters[1][0]) << "], \"rear\": [" << exact(c.rollcenters[0][1]) << ", "
      << exact(c.rollcenters[1][1]) << "]},\n";
    o << "    \"instantcenters\": {\"left\": [" << exact(c.instantcenters[0][0]) << ", "
      << exact(c.instantcenters[1][0]) << "], \"right\": [" << exact(c.instantcenters[0][1])
      << ", " << exact(c.instantcenters[1][1]) << "]},\n";
    o << "    \"wheelratevals\": "
      << quadExact(c.wheelratevals[0], c.wheelratevals[1], c.wheelratevals[2], c.wheelratevals[3])
      << ",\n";
    o << "    \"rollstiffness\": [" << c.rollstiffness[0] << ", " << c.rollstiffness[1] << "],\n";
    // Corner weights as the boxes hold them: inputs 11, 10, 13, 12.
    o << "    \"cornerWeights\": "
      << quadExact(c.inputs[11], c.inputs[10], c.inputs[13], c.inputs[12]) << "\n";
    o << "  }\n}\n";
    return o.str();
}

int runReport(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    ReportOptions options;
    bool havePath = false, haveBank = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc || !strictNumber(argv[i + 1])) return false;
            into = argv[++i];
            return true;
        };
        if (a == "--help" || a == "-h") {
            out << kUsage << "\n" << kHelp;
            return 0;
        } else if (a == "--json") {
            options.json = true;
        } else if (a == "--travel") {
            options.travel = true;
        } else if (a == "--g") {
            std::string g;
            if (!value(g)) return err << kUsage, 2;
            options.g = g;
        } else if (a == "--bank") {
            if (!value(options.bank)) return err << kUsage, 2;
            haveBank = true;
        } else if (!a.empty() && a[0] == '-' && a != "-") {
            return err << kUsage, 2;
        } else if (!havePath) {
            options.path = a;
            havePath = true;
        } else {
            return err << kUsage, 2;
        }
    }
    if (!havePath || (haveBank && !options.g)) return err << kUsage, 2;

    CarData car;
    if (!readCarFile(options.path, car)) {
        err << msg::fileError.text << "\n";
        return 1;
    }
    if (options.travel) {
        const TravelResult t = travelOfCar(car);
        out << (options.json ? travelJson(t, options.path) : travelText(t, options.path));
        return 0;
    }
    const CarReport report = buildReport(car, options);
    if (!report.transferError.empty()) err << report.transferError << "\n";
    out << (options.json ? reportJson(report, options) : reportText(report, options));
    return 0;
}

}  // namespace veltrace
