#pragma once
// The car summary without the window: what `veltrace-report` prints.

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "calc/crossweight.h"
#include "calc/summary.h"
#include "calc/weighttransfer.h"

namespace veltrace {

struct ReportOptions {
    std::string path;
    std::optional<std::string> g;  // lateral acceleration, as typed into box D
    std::string bank = "0";        // banking angle, as typed into box C
    bool json = false;
    bool travel = false;  // the Suspension Travel table instead of the summary
    // Run the analysis window's load steps on the file's values first.
    bool recalculate = false;
};

// Everything the report shows, made by the calls the program makes when it
// is started with the car file and the Cross Weight page, the Weight
// Transfer page (boxes C and D typed, Apply) and the Car Summary page are
// opened in this order. Open makes the analysis window, if it is not there
// yet, before it takes the file's values, so the load steps never see them
// and the file's stored results stand; with `recalculate` they run on the
// file's values, as when the window is made anew for a loaded car.
struct CarReport {
    CarData car;                       // as the pages leave it
    InputTexts boxes;                  // the input window's boxes, likewise
    std::optional<CrossDisplay> cross;
    bool transferRun = false;          // --g given: Apply was pressed
    WeightTransfer transfer;
    SummaryTexts summary;
};

CarReport buildReport(const CarData& loaded, const ReportOptions& options);

// One text the report prints, named by the analysis window's page and the
// label that shows it there ("frmcarsummary", "lblcsswA").
struct ShownText {
    std::string page;
    std::string label;
    std::string text;
};
std::vector<ShownText> shownTexts(const CarReport& report, const ReportOptions& options);

std::string reportText(const CarReport& report, const ReportOptions& options);
std::string reportJson(const CarReport& report, const ReportOptions& options);

// The whole command: 0 done, 1 the file cannot be read, 2 wrong arguments.
int runReport(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace veltrace
