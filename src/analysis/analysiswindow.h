#pragma once
// The analysis window ("Weight Analysis"): six pages on one tab strip, the
// eight entry boxes of the cornering and jacking questions, and the return
// to the input window. It shows what src/calc computes; it computes nothing.
//
// Its owner creates and deletes it. Returning only hides it; closing it from
// the title bar hides it and emits closed(), after which the owner discards it.

#include <QMainWindow>
#include <array>
#include <memory>

#include "analysis/analysisnames.h"

#include "calc/inputtexts.h"
#include "cardata/cardata.h"
#include "platform/platform.h"

class QLabel;
class QTabBar;

namespace veltrace {

class EntryBox;
class InstructionsPage;
class WeightTransferPage;
class SpringPreloadPage;
class JackWeightPage;
class CarSummaryPage;
class SuspensionTravelPage;
class ScreenPrinter;
struct AnalysisContext;

class AnalysisWindow : public QMainWindow {
    Q_OBJECT
public:
    // Runs the load steps: 7/8 of the screen in both directions, then the
    // silent recalculation of the car. F3 prints through `sharedPrinter`
    // when given (one printscreen window for all windows), else through a
    // printer of the window's own. The car and the texts must outlive it.
    AnalysisWindow(Platform& platform, CarData& car, InputTexts& inputs,
                   ScreenPrinter* sharedPrinter = nullptr);
    ~AnalysisWindow() override;

    // Runs that tab's show steps, also when it is already selected. An
    // opener enables and shows the window first, then selects the tab, so
    // the focus steps land in a visible page.
    void selectTab(AnalysisTab tab);
    AnalysisTab currentTab() const;

    // The path shown after "Current File being Analyzed:"; empty clears it.
    void setCurrentFile(const QString& path);
    QString currentFile() const;
    // The eight entry boxes back to "0" and the travel boxes to their first
    // values (New and Open).
    void resetBoxes();

    EntryBox* box(AnalysisBox b) const { return boxes_.at(static_cast<std::size_t>(b)); }

    // btnsummaryprint: prints the Car Summary page as one page.
    void printSummary();

signals:
    // Back menu and the "Return to input screen" buttons: the window has
    // already disabled and hidden itself.
    void returned();
    // Closed from the title bar; the window is hidden.
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void loadSteps();
    void showTab(AnalysisTab tab);
    void frmdisable();
    void frminvisible();
    void returnToInput();
    void screenPrint();

    Platform& platform_;
    CarData& car_;
    InputTexts& inputs_;

    std::unique_ptr<AnalysisContext> ctx_;
    QTabBar* tabs_ = nullptr;
    int fontPixels_ = 0;
    ScreenPrinter* sharedPrinter_ = nullptr;
    std::unique_ptr<ScreenPrinter> screenPrinter_;  // made on the first F3 without a shared one
    QLabel* lblcurrentfile_ = nullptr;
    std::array<EntryBox*, kAnalysisBoxCount> boxes_{};

    InstructionsPage* instructions_ = nullptr;
    WeightTransferPage* weightTransfer_ = nullptr;
    SpringPreloadPage* springPreload_ = nullptr;
    JackWeightPage* jackWeight_ = nullptr;
    CarSummaryPage* summary_ = nullptr;
    SuspensionTravelPage* travel_ = nullptr;
};

}  // namespace veltrace
