/*
 * Turns a car's suspension travel sweeps into the `--travel` output, as aligned text tables or as
 * one JSON object. travelOfCar copies the car's stored inputs into fresh input boxes and computes
 * the result with default travel boxes. travelText and travelJson both read that one TravelResult:
 * its roll and heave sweeps, its note and, for JSON only, the rest position. Text prints the
 * tables only when the result is ready, while JSON always writes both sweeps, with empty arrays
 * when a sweep has no positions.
 */
#include "report/travel.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace veltrace {
namespace {

// Infinite and NaN values become null, since JSON cannot hold them. Zero is returned before
// formatting so that -0.0 prints as "0". to_chars without a precision gives the shortest text that
// reads back to the same double, so 0.1 prints as "0.1".
std::string exactNumber(double v) {
    if (!std::isfinite(v)) return "null";
    if (v == 0) return "0";
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : "null";
}

// Quotes and backslashes get a backslash and a newline becomes \n. Other bytes below 0x20, such as
// tab or CR, are dropped rather than escaped. The unsigned cast keeps bytes of 0x80 and above,
// such as UTF-8, from reading as negative, so they pass through unchanged.
std::string jsonText(const std::string& s) {
    std::string q = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') q += '\\';
        if (c == '\n') {
            q += "\\n";
            continue;
        }
        if (static_cast<unsigned char>(c) < 0x20) continue;
        q += c;
    }
    return q + "\"";
}

// Works in two passes: it first builds every row and widens each column to its longest cell,
// heading included, and only then prints, so all rows line up.
void table(std::ostringstream& o, const char* heading, const TravelSweep& sweep) {
    o << heading << "\n";
    const TravelRow& h = travelHeadings();
    std::size_t width[kTravelColumns];
    for (int c = 0; c < kTravelColumns; ++c) width[c] = h[c].size();
    std::vector<TravelRow> rows;
    for (const TravelPosition& p : sweep.positions) {
        rows.push_back(travelRow(p, sweep.kind));
        for (int c = 0; c < kTravelColumns; ++c) width[c] = std::max(width[c], rows.back()[c].size());
    }
    auto line = [&](const TravelRow& r) {
        std::string s = " ";
        for (int c = 0; c < kTravelColumns; ++c) {
            const std::string& t = r[c];
            // Words to the left, numbers to the right of their column.
            const std::string pad(width[c] - t.size(), ' ');
            s += " " + (c == 0 ? t + pad : pad + t);
        }
        while (!s.empty() && s.back() == ' ') s.pop_back();
        o << s << "\n";
    };
    line(h);
    for (const TravelRow& r : rows) line(r);
    // An empty sweep still prints its heading and column headings before this marker.
    if (rows.empty()) o << "  (no positions)\n";
}

// Writes one object per sweep with eight parallel arrays, one entry per position in sweep order.
// `more` and `last` leave the comma off the final array and the final object, so the JSON stays
// valid.
void arrays(std::ostringstream& o, const char* name, const TravelSweep& sweep, bool last) {
    auto arr = [&](const char* key, auto get, bool more = true) {
        o << "      \"" << key << "\": [";
        for (std::size_t i = 0; i < sweep.positions.size(); ++i)
            o << (i ? ", " : "") << exactNumber(get(sweep.positions[i]));
        o << "]" << (more ? "," : "") << "\n";
    };
    const bool roll = sweep.kind == TravelSweepKind::Roll;
    o << "    \"" << name << "\": {\n";
    // The first array is rollDeg or heaveIn, chosen by the sweep's kind.
    arr(roll ? "rollDeg" : "heaveIn", [roll](const TravelPosition& p) { return roll ? p.roll : p.heave; });
    arr("rcHeight", [](const TravelPosition& p) { return p.rcHeight; });
    arr("rcFromCenterline", [](const TravelPosition& p) { return p.rcLateral; });
    arr("rcFromPatches", [](const TravelPosition& p) { return p.rcFromPatches; });
    arr("camberLF", [](const TravelPosition& p) { return p.camber[0]; });
    arr("camberRF", [](const TravelPosition& p) { return p.camber[1]; });
    arr("halfTrackLF", [](const TravelPosition& p) { return p.halfTrack[0]; });
    arr("halfTrackRF", [](const TravelPosition& p) { return p.halfTrack[1]; }, false);
    o << "    }" << (last ? "" : ",") << "\n";
}

}  // namespace

// Each of the kInputCount inputs goes through setValue, and TravelBoxes{} supplies the page's
// default ranges.
TravelResult travelOfCar(const CarData& car) {
    InputTexts in;
    for (int i = 0; i < kInputCount; ++i) in.setValue(i, car.inputs[i]);
    return travelResult(car, in, TravelBoxes{});
}

std::string travelText(const TravelResult& r, const std::string& path) {
    std::ostringstream o;
    o << "Suspension Travel\n";
    o << "Current File being Analyzed: " << path << "\n\n";
    if (r.ready) {
        table(o, "Roll (body leaning toward the right side, as in a left turn)", r.roll);
        o << "\n";
        table(o, "Heave (positive down)", r.heave);
    }
    // The blank line goes before the note only when tables were printed above it.
    if (!r.note.empty()) o << (r.ready ? "\n" : "") << r.note << "\n";
    return o.str();
}

std::string travelJson(const TravelResult& r, const std::string& path) {
    std::ostringstream o;
    o << "{\n  \"file\": " << jsonText(path) << ",\n";
    o << "  \"travel\": {\n";
    o << "    \"note\": " << jsonText(r.note) << ",\n";
    // When there is no rest position the key is left out, and the roll object follows directly.
    if (r.haveRest)
        o << "    \"rest\": {\"rcHeight\": " << exactNumber(r.rest.rcHeight)
          << ", \"rcFromCenterline\": " << exactNumber(r.rest.rcLateral) << "},\n";
    arrays(o, "roll", r.roll, false);
    arrays(o, "heave", r.heave, true);
    o << "  }\n}\n";
    return o.str();
}

}  // namespace veltrace
