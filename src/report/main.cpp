/*
 * Hands argv and the standard streams to runReport and returns its exit status.
 */
#include <iostream>

#include "report/report.h"

int main(int argc, char** argv) { return veltrace::runReport(argc, argv, std::cout, std::cerr); }
