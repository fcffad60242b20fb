#pragma once
// Tab 3 ("Cross  Weight"): the preload on each wheel and the two diagonal
// percentages.

#include <array>

#include "analysis/pageparts.h"

class QPushButton;

namespace veltrace {

class PictureBox;

class SpringPreloadPage : public AnalysisPage {
public:
    SpringPreloadPage(AnalysisContext& ctx, QWidget* parent);

    QPushButton* returnButton() const { return btninputscreen_; }

    // Fills the page anew; a failed calculation leaves every text as it was.
    void refresh();

    // Label1..Label4: LF, RF, LR, RR.
    std::array<QString, 4> preloadTexts() const;

private:
    AnalysisContext& ctx_;
    std::array<QLabel*, 4> preload_{};
    QLabel* lblrflrpercent_ = nullptr;
    QLabel* lbllfrrpercent_ = nullptr;
    QPushButton* btninputscreen_ = nullptr;
    PictureBox* car_ = nullptr;
    PictureBox* diagonals_ = nullptr;
};

}  // namespace veltrace
