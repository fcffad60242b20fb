#pragma once
// The program: the hidden caption window, the input window, and the analysis
// window created the first time anything touches it.

#include <QObject>
#include <memory>

#include "analysis/analysisnames.h"
#include "app/frclabels.h"

class QMainWindow;

namespace veltrace {

class AnalysisWindow;
class InputWindow;
class Platform;

class Program : public QObject {
    Q_OBJECT
public:
    explicit Program(Platform& platform);
    ~Program() override;

    // Shows the input window, placed and sized for `screen` (pixels).
    void start(QSize screen);

    InputWindow& input() { return *input_; }
    // The analysis window if it exists now.
    QMainWindow* analysisWindow() const;

private:
    void ensureAnalysis();
    void openAnalysis(AnalysisTab tab, bool fromMenu);
    void returnToInput();
    void end();

    Platform& platform_;
    std::unique_ptr<FrcLabels> frclabels_;
    std::unique_ptr<InputWindow> input_;
    // Refers to the input window's car and texts, so it goes first.
    std::unique_ptr<AnalysisWindow> analysis_;
    bool ended_ = false;
};

}  // namespace veltrace
