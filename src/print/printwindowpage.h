#pragma once
// A window printed as one page at page proportions: the car summary and
// any window that wants the same.

#include <QString>
#include <functional>

#include "print/printoutcome.h"

class QWidget;

namespace veltrace {

class Platform;

// Run around the drawing of the page, e.g. to hide a Print button only
// while the page is made. afterGrab runs whenever beforeGrab did.
struct PagePrintHooks {
    std::function<void()> beforeGrab;
    std::function<void()> afterGrab;
};

// Sizes the window to the page, asks for the printer, draws the window as
// one page (a print job named `title`) and gives the window back its size
// and state.
PrintOutcome printwindowpage(Platform& platform, QWidget* window, const QString& title,
                             const PagePrintHooks& hooks = {});

}  // namespace veltrace
