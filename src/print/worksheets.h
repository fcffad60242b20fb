#pragma once
// Printing the six garage worksheets, each page a print job of its own on
// the default printer.

#include "print/printoutcome.h"

class QWidget;

namespace veltrace {

class Platform;
class Printer;

// Pages 1 to 3, then printleftworksheets. On the first failure it stops,
// shows the "Error" message and aborts the current document; pages already
// ended stay printed.
PrintOutcome printworksheets(Platform& platform, QWidget* parent);

// Pages 4 to 6; false at the first failure, with that document still open
// for the caller to abort.
bool printleftworksheets(Printer& printer);

// One page as one document; false when the printer fails.
bool printWorksheetPage(Printer& printer, int page);

}  // namespace veltrace
