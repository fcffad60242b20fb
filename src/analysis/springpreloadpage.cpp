/*
 * Builds the spring preload tab: a car picture with a preload figure beside each wheel, and a
 * diagonal picture with the percentage on each diagonal. refresh() takes all six display strings
 * from crossDisplay and then places the pinned figures again, because their widths follow their
 * text. preloadTexts() returns the four preload texts as currently shown.
 */
#include "analysis/springpreloadpage.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "analysis/picturebox.h"
#include "calc/crossweight.h"

namespace veltrace {

SpringPreloadPage::SpringPreloadPage(AnalysisContext& ctx, QWidget* parent)
    : AnalysisPage("frmcrossweight", "Spring Preload", parent), ctx_(ctx) {
    auto* car = new CarPicture("piccrossweight", 520, 260, this);
    car->setAccessibleDescription(
        "The car seen from above, front at the top, with the spring preload at each wheel.");
    const char* names[4] = {"Label1", "Label2", "Label3", "Label4"};
    const char* lbs[4] = {"lbllbscwlf", "lbllbscwrf", "lbllbscwlr", "lbllbscwrr"};
    for (int i = 0; i < 4; ++i) {
        // The label starts with no parent; pinWeight puts it inside a value and unit pair, and
        // with chars left at 0 its width follows its text.
        preload_[i] = valueLabel(names[i], nullptr);
        car->pinWeight(i, preload_[i], lbs[i]);
    }

    auto* diagonals = new DiagonalPicture("picdiagonals", this);
    diagonals->setAccessibleDescription(
        "The two diagonals of the car, left front to right rear and right front to left rear, "
        "each with its share of the weight in percent.");
    lblrflrpercent_ = valueLabel("lblrflrpercent", nullptr);
    lbllfrrpercent_ = valueLabel("lbllfrrpercent", nullptr);
    // One loop serves both labels; lfrr picks the unit label's name and the point on the picture.
    for (QLabel* l : {lbllfrrpercent_, lblrflrpercent_}) {
        const bool lfrr = l == lbllfrrpercent_;
        QWidget* pair =
            withUnit(l, lfrr ? "lbllfrrsign" : "lblrflrsign", "%", diagonals);
        // A white background keeps the diagonal line behind from showing through the figure.
        pair->setAutoFillBackground(true);
        QPalette pal = pair->palette();
        pal.setColor(QPalette::Window, Qt::white);
        pair->setPalette(pal);
        diagonals->pin(pair, lfrr ? diagonals->onLfRr() : diagonals->onRfLr());
    }

    btninputscreen_ = button("btninputscreen1", "Return to input screen", this);

    // Kept so refresh() can place the pinned figures again.
    car_ = car;
    diagonals_ = diagonals;
    auto* pictures = new QHBoxLayout;
    pictures->addWidget(car, 3);
    pictures->addWidget(diagonals, 2);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(caption("Preload on each wheel", this, true, 1.3), 0, Qt::AlignHCenter);
    lay->addLayout(pictures, 1);
    lay->addWidget(btninputscreen_, 0, Qt::AlignRight);
}

void SpringPreloadPage::refresh() {
    const std::optional<CrossDisplay> d = crossDisplay(ctx_.inputs, ctx_.car);
    // When crossDisplay gives nothing, every label keeps its previous text.
    if (!d) return;
    for (int i = 0; i < 4; ++i) preload_[i]->setText(QString::fromStdString(d->preload[i]));
    lbllfrrpercent_->setText(QString::fromStdString(d->lfrr));
    lblrflrpercent_->setText(QString::fromStdString(d->rflr));
    // The figures have no fixed width, so both pictures must place them again after new texts.
    car_->relayout();
    diagonals_->relayout();
}

// Order is LF, RF, LR, RR, as the labels were made.
std::array<QString, 4> SpringPreloadPage::preloadTexts() const {
    return {preload_[0]->text(), preload_[1]->text(), preload_[2]->text(), preload_[3]->text()};
}

}  // namespace veltrace
