/*
 * Prints one window as a single page and reports how the request ended.
 */
#include "print/printwindowpage.h"

#include <QWidget>

#include "platform/platform.h"
#include "print/windowpage.h"

namespace veltrace {

PrintOutcome printwindowpage(Platform& platform, QWidget* window, const QString& title,
                             const PagePrintHooks& hooks) {
    // A null window fails before any dialog opens.
    if (!window) return PrintOutcome::Failed;
    Printer& printer = platform.printer();
    WindowSizeKeeper keeper(window);
    if (!fitToPage(printer, window)) return PrintOutcome::Failed;
    // Cancel here returns before either hook runs; once beforeGrab has run, afterGrab runs whether
    // or not the print succeeded.
    if (!printer.selectPrinter(window)) return PrintOutcome::Cancelled;

    if (hooks.beforeGrab) hooks.beforeGrab();
    const bool printed = printer.printWindow(window, title);
    if (hooks.afterGrab) hooks.afterGrab();
    return printed ? PrintOutcome::Printed : PrintOutcome::Failed;
}

}  // namespace veltrace
