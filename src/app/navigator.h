#pragma once
// What a page of the input window may ask of the window around it.

#include "app/tabs.h"

namespace veltrace {

// The result dialogs the window shows for a page whose calculation went through.
enum class Result { CenterOfGravity, RearRollCenter, WheelRates };

class Navigator {
public:
    // Runs the tab's handler, also when it is the one shown.
    virtual void selectTab(Tab tab) = 0;
    // Off while a result dialog is open.
    virtual void setWindowEnabled(bool enabled) = 0;
    // The result dialog of a calculation that went through; its Okay goes on.
    virtual void showResult(Result result) = 0;

    // Whether the menu item of a Motion Ratios screen is checked: the marks
    // choose the screen the tab shows.
    virtual bool motionScreenChecked(MotionScreen screen) const = 0;
    // Unchecks every tab item of the menus, then checks the screen's.
    virtual void checkMotionScreen(MotionScreen screen) = 0;

    // The six worksheets, no question asked, and the A-arm help window.
    virtual void printWorksheets() = 0;
    virtual void showArmHelp() = 0;

protected:
    ~Navigator() = default;
};

}  // namespace veltrace
