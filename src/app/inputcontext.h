#pragma once
// What the pages of the input window share: the car, the live inputs, the
// platform and the few window services a page may call.

#include <QAction>
#include <functional>

#include "app/inputboxes.h"
#include "calc/inputtexts.h"
#include "cardata/cardata.h"
#include "platform/platform.h"

namespace veltrace {

struct InputContext {
    Platform& platform;
    CarData& car;
    InputTexts& inputs;
    InputBoxes& boxes;
    CommonDialog& commonDialog;  // CommonDialog1, shared by File, import and printing
    QWidget* window = nullptr;   // the input window, parent of message boxes

    // Selecting a tab (1..14) from code runs its handler, also when it is
    // already the selected one.
    std::function<void(int tab)> selectTab{};
    // Disables / enables the input window while a result dialog is open.
    std::function<void(bool enabled)> setWindowEnabled{};
    // mnuuncheck, and the three Motion Ratios menu items whose check marks
    // choose the screen of tab 12.
    std::function<void()> mnuuncheck{};
    QAction* mnuleftfront = nullptr;
    QAction* mnurightfront = nullptr;
    QAction* mnurear = nullptr;

    // Printing and help, provided by the print library.
    std::function<void()> printWorksheets{};  // the six pages, no question asked
    std::function<void()> showHelp{};         // the A-arm dimension help window
    // F2 (asks, then prints the help section) and F3 (captures, asks, prints).
    std::function<void()> printHelpSection{};
    std::function<void()> printCurrentScreen{};
    // Hides the screen-print window after a key release.
    std::function<void()> hidePrintScreen{};
};

}  // namespace veltrace
