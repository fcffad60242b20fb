/*
 * Prints each worksheet page as a document of its own: printWorksheetPage opens a document titled
 * from worksheetTitle, paints the page and ends it. printworksheets runs pages 1 to 3, then
 * printleftworksheets for pages 4 to 6. At the first false it shows the error and aborts the
 * document left open.
 */
#include "print/worksheets.h"

#include "platform/platform.h"
#include "print/worksheetpage.h"

namespace veltrace {

bool printWorksheetPage(Printer& printer, int page) {
    QPainter* painter = printer.beginDocument(worksheetTitle(page));
    if (!painter) return false;
    paintWorksheet(*painter, page);
    return printer.endDocument();
}

bool printleftworksheets(Printer& printer) {
    for (int page = 4; page <= 6; ++page)
        if (!printWorksheetPage(printer, page)) return false;
    return true;
}

PrintOutcome printworksheets(Platform& platform, QWidget* parent) {
    Printer& printer = platform.printer();
    bool ok = true;
    for (int page = 1; page <= 3 && ok; ++page) ok = printWorksheetPage(printer, page);
    if (ok) ok = printleftworksheets(printer);
    if (ok) return PrintOutcome::Printed;
    platform.showMessage(parent, msg::worksheetPrintError);
    printer.abortDocument();
    return PrintOutcome::Failed;
}

}  // namespace veltrace
