#pragma once
// The car summary without the window: what `veltrace-report` prints.

#include <iosfwd>
#include <optional>
#include <string>

#include "calc/crossweight.h"
#include "calc/summary.h"

namespace veltrace {

struct ReportOptions {
    std::string path;
    std::optional<std::string> g;  // lateral acceleration, as box D would hold it
    std::string bank = "0";        // banking angle, as box C would hold it
    bool json = false;
    bool travel = false;  // the Suspension Travel table instead of the summary
};

// Everything the report shows, computed by the same calls the analysis
// window makes when it loads, shows the Spring Preload page, applies the
// weight transfer and shows the Car Summary.
struct CarReport {
    CarData car;                       // after the silent recalculation
    std::optional<CrossDisplay> cross;
    bool transferDone = false;
    std::string transferError;         // set when the weight transfer failed
    SummaryTexts summary;
};

CarReport buildReport(const CarData& loaded, const ReportOptions& options);
std::string reportText(const CarReport& report, const ReportOptions& options);
std::string reportJson(const CarReport& report, const ReportOptions& options);

// The whole command: 0 done, 1 the file cannot be read, 2 wrong arguments.
int runReport(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace veltrace
