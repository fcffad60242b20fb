/*
 * Runs the report command in-process, with the program name put before the given arguments, and
 * returns its exit status and both captured streams.
 */
#pragma once
// Runs veltrace-report in-process and keeps what it printed.

#include <sstream>
#include <string>
#include <vector>

#include "report/report.h"

namespace veltrace::test {

struct Outcome {
    int status;
    std::string out, err;
};

inline Outcome run(std::vector<std::string> args) {
    args.insert(args.begin(), "veltrace-report");
    std::vector<const char*> argv;
    // Each pointer into args stays valid, because args is not changed again before runReport
    // returns.
    for (auto& a : args) argv.push_back(a.c_str());
    std::ostringstream out, err;
    const int status = runReport(static_cast<int>(argv.size()), argv.data(), out, err);
    return {status, out.str(), err.str()};
}

}  // namespace veltrace::test
