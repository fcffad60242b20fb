// Printing from the analysis window: the Car Summary page and F3.

#include <QMenuBar>
#include <QPushButton>

#include "analysis/analysiswindow.h"
#include "analysis/carsummarypage.h"
#include "platform/messages.h"
#include "print/printwindowpage.h"
#include "print/screenprinter.h"

namespace veltrace {

void AnalysisWindow::printSummary() {
    // The window is fixed in size for the user; the page fitting resizes it
    // from code, so the limits are lifted for the print and set again after.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Only the client area goes on paper: no menu bar, no Print button.
    QPushButton* print = summary_->printButton();
    QWidget* menu = menuBar();
    const PrintOutcome outcome = printwindowpage(platform_, this, "Car Summary",
                                                 {[print, menu] {
                                                      print->hide();
                                                      menu->hide();
                                                  },
                                                  [print, menu] {
                                                      menu->show();
                                                      print->show();
                                                  }});
    setFixedSize(size());
    if (outcome == PrintOutcome::Failed) platform_.showMessage(this, msg::summaryPrintError);
}

void AnalysisWindow::screenPrint() {
    if (!sharedPrinter_ && !screenPrinter_)
        screenPrinter_ = std::make_unique<ScreenPrinter>(platform_);
    (sharedPrinter_ ? sharedPrinter_ : screenPrinter_.get())->printcurrentscreen(this);
}

}  // namespace veltrace
