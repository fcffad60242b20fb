#pragma once
// The input window (`main`): fourteen tabs of frames, the menu bar, the
// function keys and the current-file line. It owns the car and the live
// inputs; the pages and the calculations do the work.

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>

#include "app/filecommands.h"
#include "app/frclabels.h"
#include "app/inputboxes.h"
#include "app/inputcontext.h"

class QAction;
class QLabel;
class QMenu;
class QTabBar;

namespace veltrace {

class CgDialog;
class Dimhelp;
class ScreenPrinter;
class FuelPage;
class FrontRollCenterPage;
class InputInstructionsPage;
class MotionRatioPages;
class ResultDialog;
class RrcDialog;
class SimpleInputPage;
class SwayBarPage;
class TestWeightPage;
class WrDialog;

class InputWindow : public QMainWindow {
    Q_OBJECT
public:
    InputWindow(Platform& platform, const ArmLabels& armlabels);
    ~InputWindow() override;

    // swaybartype, tab 1, and the window placed and sized for `screen` (pixels).
    void startUp(QSize screen);
    static QSize startupSize(QSize screen);

    CarData& car() { return car_; }
    InputTexts& inputs() { return inputs_; }
    InputBoxes& boxes() { return boxes_; }
    InputContext& context() { return ctx_; }
    FileCommands& files() { return *files_; }

    // Selecting a tab (1..14) runs its handler, also when it is the current one.
    void selectTab(int tab);
    int currentTab() const;
    QTabBar* tabBar() const { return tabs_; }
    QWidget* frame(int i) const { return frames_.at(i); }  // the sixteen frames
    QAction* menuItem(const QString& name) const;          // by object name, "mnuwheelbase"
    QLabel* currentFileLabel() const { return lblcurrentfile_; }

    void frminvisible();
    void frmdisable();
    void mnuuncheck();

    // The result dialogs while they are open.
    CgDialog* cgDialog() const;
    RrcDialog* rrcDialog() const;
    WrDialog* wrDialog() const;

    // The pages.
    SimpleInputPage* simplePage(int tab) const;  // tabs 2..6, 11, 14
    FuelPage* fuelPage() const { return fuel_; }
    TestWeightPage* addWeightPage() const { return addWeight_; }
    TestWeightPage* subtractWeightPage() const { return subWeight_; }
    FrontRollCenterPage* frontRollCenterPage() const { return frc_; }
    MotionRatioPages* motionRatioPages() const { return mr_; }
    SwayBarPage* swayBarPage() const { return sway_; }

    // The analysis window, provided by the program: open it on a tab (1..5),
    // set its file label (creating it when needed), clear its boxes.
    std::function<void(int tab, bool fromMenu)> openAnalysis;
    std::function<void(const QString&)> setAnalysisFile;
    std::function<void()> resetAnalysisBoxes;
    // Closes every window and stops the program.
    std::function<void()> endProgram;

    // The function keys F1..F3 (the window's key-release rule).
    void functionKey(int key);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildPages(QWidget* area);
    void buildMenus();
    void wireButtons();
    void installEntryRules();
    void tabEntered(int tab);
    void showFrame(QWidget* frame);
    void check(QAction* item);
    void focusBox(int index);
    void centerOfGravityFill();
    void tireCenterFocus(int index);
    void resetWeightsAndFuel();
    void clearBoxes(std::initializer_list<int> indexes);

    void applyCenterOfGravity();
    void applyRearRollCenter();
    void applySpringRates();
    void presentWhileDisabled(ResultDialog* dialog, int nextTab);
    void openAnalysisFromMenu(int tab);
    void setCheckBoxesForNew();
    void setWeightChecksFromSigns();
    void resetArmScreen();
    void endNow();

    Platform& platform_;
    ArmLabels armlabels_;
    CarData car_;
    InputTexts inputs_;
    InputBoxes boxes_;
    CommonDialog commonDialog_;
    InputContext ctx_;
    std::unique_ptr<FileCommands> files_;

    QTabBar* tabs_ = nullptr;
    QLabel* lblcurrentfile_ = nullptr;
    std::array<QWidget*, 16> frames_{};
    bool inTabHandler_ = false;
    bool ending_ = false;
    double fontBase_ = 0;

    InputInstructionsPage* instructions_ = nullptr;
    std::array<SimpleInputPage*, 15> simple_{};  // by tab
    FuelPage* fuel_ = nullptr;
    TestWeightPage* addWeight_ = nullptr;
    TestWeightPage* subWeight_ = nullptr;
    FrontRollCenterPage* frc_ = nullptr;
    MotionRatioPages* mr_ = nullptr;
    SwayBarPage* sway_ = nullptr;

    // Menu items checked while their tab is shown, by tab; 12 has three.
    std::array<QAction*, 15> tabItems_{};
    QAction* mnuleftfront_ = nullptr;
    QAction* mnurightfront_ = nullptr;
    QAction* mnurear_ = nullptr;
    std::array<QAction*, 4> analysisItems_{};

    // Printing: the A-arm help window and the screen print (F2, F3, Help).
    std::unique_ptr<Dimhelp> dimhelp_;
    std::unique_ptr<ScreenPrinter> screenPrinter_;
    void wirePrinting();

    QPointer<CgDialog> cg_;
    QPointer<RrcDialog> rrc_;
    QPointer<WrDialog> wr_;
};

}  // namespace veltrace
