#pragma once
// Tab 2: corner weights while cornering on a banked turn. Boxes A to D ask
// for the lap time and corner diameter (or the G-force directly) and the
// banking; Apply shows the four corner weights on a picture of the car.

#include <array>

#include "analysis/pageparts.h"

class QPushButton;

namespace veltrace {

class EntryBox;
class TrackPicture;
class CarPicture;

class WeightTransferPage : public AnalysisPage {
public:
    WeightTransferPage(AnalysisContext& ctx, QWidget* parent);

    EntryBox* box(int i) const { return boxes_.at(i); }  // 0..3 = A..D
    QPushButton* applyButton() const { return btnwtapply_; }
    QPushButton* returnButton() const { return btninputscreen_; }

    // The entry state shows the track and the note; the result state the car.
    void setResultState(bool result);
    bool inResultState() const { return result_; }

    // Label6..Label9 (LF, RF, LR, RR) and the two differences as shown.
    std::array<QString, 4> cornerTexts() const;
    QString frontDiff() const;
    QString rearDiff() const;

    // btnwtapply.
    void apply();

private:
    bool leftBoxB();

    AnalysisContext& ctx_;
    std::array<EntryBox*, 4> boxes_{};
    QPushButton* btnwtapply_ = nullptr;
    QPushButton* btninputscreen_ = nullptr;
    TrackPicture* picweighttransfer_ = nullptr;
    QGroupBox* note_ = nullptr;
    CarPicture* picweighttransfer2_ = nullptr;
    std::array<QLabel*, 4> corners_{};  // Label6 LF, Label7 RF, Label8 LR, Label9 RR
    QLabel* lblfrontdiffcalc_ = nullptr;
    QLabel* lblreardiffcalc_ = nullptr;
    bool result_ = false;
};

}  // namespace veltrace
