#pragma once
// Tab 6: where the front roll center and the camber go as the body rolls
// and dives. Six boxes set the two ranges; the plots and the table follow
// every key typed.

#include <array>

#include "analysis/pageparts.h"
#include "calc/traveltable.h"

class QPushButton;
class QTableWidget;

namespace veltrace {

class EntryBox;
class TravelChart;

// The six range boxes `txttravel0`..`txttravel5`, in tab order.
enum class TravelBox { RollFrom, RollTo, RollStep, HeaveUp, HeaveDown, HeaveStep };

class SuspensionTravelPage : public AnalysisPage {
public:
    SuspensionTravelPage(AnalysisContext& ctx, QWidget* parent);

    QPushButton* returnButton() const { return btninputscreen_; }
    EntryBox* box(TravelBox b) const { return boxes_.at(static_cast<std::size_t>(b)); }
    // The boxes back to their first values (New and Open).
    void resetBoxes();

    // Computes both sweeps from the car and the boxes and shows them.
    void refresh();
    const TravelResult& result() const { return result_; }

protected:
    void changeEvent(QEvent* e) override;

private:
    TravelBoxes boxTexts() const;
    void fitTable();
    void fillTable();
    void fillCharts();

    AnalysisContext& ctx_;
    std::array<EntryBox*, 6> boxes_{};
    QLabel* note_ = nullptr;
    TravelChart* rcPath_ = nullptr;
    TravelChart* camber_ = nullptr;
    QTableWidget* table_ = nullptr;
    QPushButton* btninputscreen_ = nullptr;
    TravelResult result_;
};

}  // namespace veltrace
