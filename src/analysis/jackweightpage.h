#pragma once
// Tab 4: what the other three wheels carry when one weight jacker is turned.

#include <array>

#include "analysis/pageparts.h"
#include "calc/jackweight.h"

class QPushButton;

namespace veltrace {

class EntryBox;

class JackWeightPage : public AnalysisPage {
public:
    JackWeightPage(AnalysisContext& ctx, QWidget* parent);

    EntryBox* box(int i) const { return boxes_.at(i); }  // 0..3 = LF, RF, LR, RR
    QPushButton* applyButton() const { return btnapply_; }
    QPushButton* returnButton() const { return btninputscreen_; }

    // Tab 4 shown: a box reading 0 reloads all four from the scale weights.
    void refill();
    // btnapply: the jack weights become the scale weights.
    void apply();

private:
    bool leftBox(int i);
    JackBoxes texts() const;
    void show(const JackBoxes& j);

    AnalysisContext& ctx_;
    std::array<EntryBox*, 4> boxes_{};
    QPushButton* btnapply_ = nullptr;
    QPushButton* btninputscreen_ = nullptr;
};

}  // namespace veltrace
