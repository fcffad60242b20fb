#pragma once
// F3: a picture of the whole screen on one printed page.

#include <QImage>
#include <memory>

#include "print/printoutcome.h"

class QWidget;

namespace veltrace {

class Platform;
class PrintScreenWindow;

// Owns the printscreen window, which is made on first use and afterwards
// only hidden, so later prints find it at page proportions.
class ScreenPrinter {
public:
    explicit ScreenPrinter(Platform& platform);
    ~ScreenPrinter();
    ScreenPrinter(const ScreenPrinter&) = delete;
    ScreenPrinter& operator=(const ScreenPrinter&) = delete;

    // Captures the screen first, so the question box is not in the picture,
    // then asks and prints. A failed capture ends it silently; a printer
    // that is missing or fails the job gets the "Print Error" box.
    PrintOutcome printcurrentscreen(QWidget* parent = nullptr);

    // The windows hide the printscreen window after their function keys.
    void hideWindow();

    // Null until the first print.
    PrintScreenWindow* window() const { return window_.get(); }

private:
    PrintOutcome printCapture(const QImage& capture);

    Platform& platform_;
    std::unique_ptr<PrintScreenWindow> window_;
};

}  // namespace veltrace
