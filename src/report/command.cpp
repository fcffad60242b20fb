// The veltrace-report command line: its options, its help and its errors.

#include <algorithm>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "platform/messages.h"
#include "cardata/carfile.h"
#include "report/report.h"
#include "report/travel.h"

namespace veltrace {
namespace {

// What an option does with its value (empty for a switch). A non-empty
// answer names what is wrong with the value.
using Take = std::string (*)(ReportOptions& options, const std::string& value);

// One row of kOptions; findOption, usage and help all walk that table, so a new row reaches
// parsing, the usage line and the help text together.
struct OptionRule {
    const char* name;   // "--g"
    const char* value;  // "G"; nullptr for a switch
    const char* what;   // what the value is, for the error messages
    const char* help;   // for --help, lines split by "\n"
    Take take;
};

// Shows an empty value as two quote marks, so a message does not end in a blank.
std::string shown(const std::string& value) { return value.empty() ? "\"\"" : value; }

const char* const kGWhat = "the lateral acceleration in g, for example --g 1.2";
const char* const kBankWhat = "the banking angle in degrees, for example --bank 12";

// Reads `value` as a number; the answer is empty, or says it is not one.
std::string number(const std::string& name, const std::string& value, const char* what,
                   double& out) {
    // What counts as a number is up to strictNumber; on failure out is left as it was.
    const std::optional<double> v = strictNumber(value);
    if (!v) return name + " " + shown(value) + " is not a number: give " + what;
    out = *v;
    return {};
}

std::string takeG(ReportOptions& o, const std::string& value) {
    double g = 0;
    if (auto bad = number("--g", value, kGWhat, g); !bad.empty()) return bad;
    // Written as a negated comparison so that any value failing g > 0, including a NaN, is
    // refused.
    if (!(g > 0))
        return "--g " + value + " is out of range: the lateral acceleration must be greater than 0 g";
    // The text is kept as typed, not the parsed number; buildReport hands it on as the text of box
    // D.
    o.g = value;
    return {};
}

// One instantiation per bool member: the pointer-to-member parameter lets every switch row share
// this function while each sets its own flag.
template <bool ReportOptions::*Flag>
std::string setSwitch(ReportOptions& o, const std::string&) {
    o.*Flag = true;
    return {};
}

std::string takeBank(ReportOptions& o, const std::string& value) {
    double bank = 0;
    if (auto bad = number("--bank", value, kBankWhat, bank); !bad.empty()) return bad;
    // The negated form refuses anything outside 0 up to 90, including a value that fails both
    // comparisons.
    if (!(bank >= 0 && bank < 90))
        return "--bank " + value +
               " is out of range: the banking angle must be at least 0 and less than 90 degrees";
    o.bank = value;
    return {};
}

// The order of the rows is the order of the usage line and of the help text.
const OptionRule kOptions[] = {
    {"--g", "G", kGWhat,
     "lateral acceleration in g while cornering, greater than 0 (for\n"
     "example 1.2). Adds the corner weights and the load\n"
     "differences of the Weight Transfer page, as if G were typed\n"
     "into its box D and Apply pressed.",
     takeG},
    {"--bank", "DEG", kBankWhat,
     "banking angle of the corner in degrees, from 0 up to (not\n"
     "including) 90; box C of the Weight Transfer page. Only with\n"
     "--g; without it the corner is flat (0).",
     takeBank},
    {"--recalculate", nullptr, nullptr,
     "work the results out again from the measurements in the file\n"
     "(see below).",
     setSwitch<&ReportOptions::recalculate>},
    {"--travel", nullptr, nullptr,
     "the Suspension Travel table instead: roll center, camber and\n"
     "half-track change from 0 to 4 degrees of roll and from 2\n"
     "inches up to 3 inches down.",
     setSwitch<&ReportOptions::travel>},
    {"--json", nullptr, nullptr,
     "the same report for a script or spreadsheet; the README lists\n"
     "its keys.",
     setSwitch<&ReportOptions::json>},
};

// Exact match only, so a word such as --g=1.2 is not found here and parse deals with it.
const OptionRule* findOption(const std::string& name) {
    for (const OptionRule& r : kOptions)
        if (name == r.name) return &r;
    return nullptr;
}

// With the current rows this gives "usage: veltrace-report CAR.qbx [--g G] [--bank DEG]
// [--recalculate] [--travel] [--json]".
std::string usage() {
    std::string u = "usage: veltrace-report CAR.qbx";
    for (const OptionRule& r : kOptions)
        u += std::string(" [") + r.name + (r.value ? std::string(" ") + r.value : "") + "]";
    return u + "\n";
}

std::string help() {
    std::string h =
        "Prints the Car Summary of a Veltrace car file without opening the window:\n"
        "every number exactly as the Weight Analysis window shows it.\n"
        "\n";
    auto head = [](const OptionRule& r) {
        return std::string("  ") + r.name + (r.value ? std::string(" ") + r.value : "");
    };
    // column is the widest option head plus two spaces: "  --recalculate" is 15 characters, so
    // column is 17 and every help text starts there.
    std::size_t column = 0;
    for (const OptionRule& r : kOptions) column = std::max(column, head(r).size() + 2);
    // Pads the head to column, and after each newline in the text indents the next line by column
    // so it lines up under the first; resize would cut a longer head, but every head given here is
    // shorter.
    auto item = [&](std::string line, const std::string& text) {
        line.resize(column, ' ');
        for (char c : text) line += c == '\n' ? "\n" + std::string(column, ' ') : std::string(1, c);
        return line + "\n";
    };
    h += item("  CAR.qbx", "the car file, as saved by Veltrace.");
    for (const OptionRule& r : kOptions) h += item(head(r), r.help);
    h += item("  --help", "this text.") +
         "\n"
         "Stored or worked out again:\n"
         "  The car file keeps the results Veltrace last worked out: the center of\n"
         "  gravity (moved along when fuel or test weight was applied), the roll\n"
         "  centers and the roll stiffness split used for the weight transfer.\n"
         "  By default the report shows these stored results, as the window does\n"
         "  after you open the file (or start Veltrace with it) and show the Cross\n"
         "  Weight, Weight Transfer and Car Summary pages in that order. If you\n"
         "  changed a measurement and saved without pressing Apply again, they are\n"
         "  the old results.\n"
         "  With --recalculate the report first works everything out again from\n"
         "  the measurements in the file (scale weights, jack-up readings, A-arm\n"
         "  points, Panhard bar, springs and sway bar), as the Weight Analysis\n"
         "  window does when it opens anew on a loaded car (after you closed it\n"
         "  with its close button, for example).\n"
         "  Either way the ride rates, wheel rates and roll stiffness percentages\n"
         "  of the Car Summary are worked out from the measurements, as the page\n"
         "  itself does.\n"
         "\n"
         "Exit status: 0 report printed, 1 the car file cannot be read (the\n"
         "window's File Error message), 2 wrong arguments.\n";
    return h;
}

// Reads the arguments into `options`; the answer is empty, or names the problem.
std::string parse(int argc, const char* const* argv, ReportOptions& options, bool& wantHelp) {
    // Names of options already taken, so that each may be given only once.
    std::set<std::string> seen;
    bool havePath = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Help is answered at once, without checking the arguments after it; an error in an
        // earlier argument has already returned.
        if (a == "--help" || a == "-h") {
            wantHelp = true;
            return {};
        }
        // Any word not starting with '-' is the car file; a second one is refused and both are
        // named.
        if (a.size() < 2 || a[0] != '-') {  // "-" alone is a file name
            if (havePath) return "one car file at a time: " + options.path + " and " + a;
            options.path = a;
            havePath = true;
            continue;
        }
        // An unknown word that is a value option written with "=", such as --g=1.2, gets a hint to
        // use a blank instead; a switch written that way, such as --json=1, is simply unknown.
        const OptionRule* rule = findOption(a);
        if (!rule) {
            const std::size_t eq = a.find('=');
            const OptionRule* named = eq == std::string::npos ? nullptr : findOption(a.substr(0, eq));
            if (named && named->value)
                return a + ": put a blank between " + named->name + " and its value (" + named->name +
                       " " + shown(a.substr(eq + 1)) + ")";
            return "unknown option " + a;
        }
        // insert reports false for a name already in the set, which makes the repeat an error.
        if (!seen.insert(rule->name).second) return std::string(rule->name) + " given twice";
        std::string value;
        if (rule->value) {
            // The next argument is taken as the value whatever it looks like, even when it begins
            // with '-'.
            if (i + 1 >= argc) return std::string(rule->name) + " needs a value: " + rule->what;
            value = argv[++i];
        }
        if (std::string bad = rule->take(options, value); !bad.empty()) return bad;
    }
    if (!havePath) return "no car file given";
    // Checked after the loop because --bank may come before --g.
    if (seen.count("--bank") && !options.g)
        return "--bank needs --g: the banking angle counts only while cornering";
    return {};
}

}  // namespace

// Exit status 2 for bad arguments, 0 for help or a printed report, 1 when the car file cannot be
// read.
int runReport(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    ReportOptions options;
    bool wantHelp = false;
    if (const std::string bad = parse(argc, argv, options, wantHelp); !bad.empty()) {
        // Errors go to err followed by the usage line; help goes to out.
        err << "veltrace-report: " << bad << "\n" << usage() << "Try veltrace-report --help.\n";
        return 2;
    }
    if (wantHelp) {
        out << usage() << "\n" << help();
        return 0;
    }

    CarData car;
    if (!readCarFile(options.path, car)) {
        err << msg::fileError.text << "\n";
        return 1;
    }
    // On this path only json and path of the options are used; --g, --bank and --recalculate have
    // no effect.
    if (options.travel) {
        const TravelResult t = travelOfCar(car);
        out << (options.json ? travelJson(t, options.path) : travelText(t, options.path));
        return 0;
    }
    const CarReport report = buildReport(car, options);
    // A failed weight transfer is reported on err, but the report is still printed and the status
    // stays 0.
    if (report.transferRun && !report.transfer.ok) err << msg::weightTransferError.text << "\n";
    out << (options.json ? reportJson(report, options) : reportText(report, options));
    return 0;
}

}  // namespace veltrace
