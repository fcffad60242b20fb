#pragma once
// Tab 5: the car's set-up on one printable page.

#include <QString>
#include <array>
#include <utility>
#include <vector>

#include "analysis/pageparts.h"
#include "calc/summary.h"

class QPushButton;

namespace veltrace {

class CarSummaryPage : public AnalysisPage {
public:
    CarSummaryPage(AnalysisContext& ctx, QWidget* parent);

    QPushButton* printButton() const { return btnsummaryprint_; }

    // Fills the page anew from the car, the inputs and the other pages' texts.
    void fill(const SummarySources& sources);

private:
    // Each value label beside the text that fills it.
    std::vector<std::pair<std::string*, QLabel*>> bind(SummaryTexts& t) const;
    QLabel* label(const char* name, Qt::Alignment align = Qt::AlignCenter);
    QWidget* fourGrid(const char* stem, std::array<QLabel*, 4>& out);

    AnalysisContext& ctx_;
    QPushButton* btnsummaryprint_ = nullptr;
    std::array<QLabel*, 4> sw_{}, sr_{}, uw_{}, wr_{}, cw_{}, wt_{};
    QLabel *gs_, *banking_, *loadFront_, *loadRear_;
    QLabel *wdF_, *wdR_, *wdL_, *wdRt_, *wdT_;
    QLabel *cogX_, *cogXWords_, *cogZ_, *cogZWords_, *cogY_, *cogYWords_;
    QLabel *rcF_, *rcR_, *rsA_, *rsB_, *gallons_;
};

}  // namespace veltrace
