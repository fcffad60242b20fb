/*
 * Captures the screen, asks before printing, and prints the capture through one borderless window
 * that is kept for reuse.
 */
#include "print/screenprinter.h"

#include "platform/platform.h"
#include "print/printscreenwindow.h"
#include "print/windowpage.h"

namespace veltrace {

ScreenPrinter::ScreenPrinter(Platform& platform) : platform_(platform) {}
ScreenPrinter::~ScreenPrinter() = default;

PrintOutcome ScreenPrinter::printcurrentscreen(QWidget* parent) {
    // The capture is taken before the question box opens, so the box is not in the picture; an
    // empty capture fails with no message at all.
    const QImage capture = platform_.captureScreen();
    if (capture.isNull()) return PrintOutcome::Failed;
    if (platform_.showMessage(parent, msg::askScreenPrint) != Answer::Yes)
        return PrintOutcome::Cancelled;
    const PrintOutcome outcome = printCapture(capture);
    // The window is hidden after every outcome, Cancelled included.
    hideWindow();
    if (outcome == PrintOutcome::Failed) platform_.showMessage(parent, msg::screenPrintError);
    return outcome;
}

PrintOutcome ScreenPrinter::printCapture(const QImage& capture) {
    const bool firstUse = !window_;
    // The window is made on the first print and kept. Only that first time is it shown maximized;
    // later prints show it at whatever size it last had.
    if (firstUse) window_ = std::make_unique<PrintScreenWindow>();
    window_->setPicture(capture);
    if (firstUse) window_->showMaximized();
    else window_->show();

    Printer& printer = platform_.printer();
    if (!fitToPage(printer, window_.get())) return PrintOutcome::Failed;
    if (!printer.selectPrinter(window_.get())) return PrintOutcome::Cancelled;
    return printer.printWindow(window_.get(), "Screen print") ? PrintOutcome::Printed
                                                              : PrintOutcome::Failed;
}

void ScreenPrinter::hideWindow() {
    if (window_) window_->hide();
}

}  // namespace veltrace
