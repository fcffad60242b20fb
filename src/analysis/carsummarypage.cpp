/*
 * Lays out the Car Summary page as a three-column grid of bordered sections, with a Print button
 * in the last corner. Each section is a heading, then a stretch, then its labels, then a closing
 * stretch added at the end. Every value label has an object name and a pointer member. bind pairs
 * each of those members with a field of SummaryTexts. fill uses that pairing twice: once to read
 * the current label texts in, and once to write back what fillSummary produced from the context's
 * inputs and car and from the sources gathered by the window.
 */
#include "analysis/carsummarypage.h"

#include <QFrame>
#include <QGridLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace veltrace {
namespace {

// Four wheels in a 2 x 2 grid, divided by a cross of two lines.
class CrossGrid : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Both lines run through the middle of the widget, the vertical one inset 2 px at its ends and
    // the horizontal one 6 px, so the four labels sit in separate quadrants.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(Qt::black, 1.5));
        const int x = width() / 2, y = height() / 2;
        p.drawLine(x, 2, x, height() - 2);
        p.drawLine(6, y, width() - 6, y);
    }
};

// A bordered section of the page under its heading.
QFrame* section(const QString& heading, QWidget* parent, QVBoxLayout*& body) {
    // body is an out parameter: it hands back this frame's layout, so later additions land after
    // the heading and the first stretch.
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::Box);
    frame->setLineWidth(1);
    body = new QVBoxLayout(frame);
    body->setContentsMargins(8, 3, 8, 4);
    body->setSpacing(2);
    body->addWidget(caption(heading, frame, true, 1.1), 0, Qt::AlignHCenter);
    // Stretch above and (added by the page at the end) below the content.
    body->addStretch(1);
    return frame;
}

}  // namespace

QLabel* CarSummaryPage::label(const char* name, Qt::Alignment align) {
    return valueLabel(name, this, align);
}

// Labels are named by stem plus A..D; for example, "lblcssw" gives lblcsswA to lblcsswD. i/2 and
// i%2 place A top left, B top right, C bottom left and D bottom right.
QWidget* CarSummaryPage::fourGrid(const char* stem, std::array<QLabel*, 4>& out) {
    auto* grid = new CrossGrid(this);
    auto* lay = new QGridLayout(grid);
    lay->setContentsMargins(4, 2, 4, 2);
    lay->setHorizontalSpacing(14);
    lay->setVerticalSpacing(6);
    for (int i = 0; i < 4; ++i) {
        const QString name = QString("%1%2").arg(stem).arg(QChar('A' + i));
        out[i] = label(name.toLatin1().constData());
        keepWidth(out[i], 8);
        lay->addWidget(out[i], i / 2, i % 2);
    }
    return grid;
}

CarSummaryPage::CarSummaryPage(AnalysisContext& ctx, QWidget* parent)
    : AnalysisPage("frmcarsummary", "Car Summary", parent), ctx_(ctx) {
    auto* page = new QGridLayout(this);
    page->setHorizontalSpacing(10);
    page->setVerticalSpacing(6);
    // Every section() call points body at the newest frame's layout, so each addWidget or
    // addLayout on body goes into the section created most recently.
    QVBoxLayout* body = nullptr;

    auto grid = [&](const char* heading, const char* stem, std::array<QLabel*, 4>& out, int row,
                    int col) {
        QFrame* f = section(heading, this, body);
        body->addWidget(fourGrid(stem, out), 0, Qt::AlignHCenter);
        page->addWidget(f, row, col);
        return f;
    };
    grid("Scale Weights", "lblcssw", sw_, 0, 0);
    grid("Spring Rates", "lblcssr", sr_, 0, 1);
    grid("Ride Rates", "lblcsuw", uw_, 0, 2);
    // This caption lands in Ride Rates, because that was the last section made before it.
    body->addWidget(caption("i.e. wheel rates w/o sway bar", this, false, 0.9), 0,
                    Qt::AlignHCenter);
    grid("Wheel Rates", "lblcswr", wr_, 1, 0);
    grid("Cross Weights", "lblcscw", cw_, 1, 1);
    grid("Weight Transfer", "lblcswt", wt_, 1, 2);
    {
        // The G's and banking row goes under the Weight Transfer grid, which is the section body
        // points to at this moment.
        auto* row = new QHBoxLayout;
        gs_ = label("lblcswtF", Qt::AlignRight);
        banking_ = label("lblcswtE", Qt::AlignRight);
        row->setSpacing(6);
        row->addStretch(1);
        row->addWidget(gs_);
        row->addWidget(caption("G's @", this));
        row->addWidget(banking_);
        row->addWidget(caption("degrees banking", this));
        row->addStretch(1);
        body->addLayout(row);
    }

    // Weight distribution: side percentages and weights, and the total.
    {
        QFrame* f = section("Weight Distribution", this, body);
        auto* g = new QGridLayout;
        g->setHorizontalSpacing(8);
        const char* captions[5] = {"Front:", "Rear:", "  Left:", "Right:", "Total:"};
        const char* names[5] = {"lblcswdF", "lblcswdR", "lblcswdL", "lblcswdRt", "lblwdT"};
        QLabel** targets[5] = {&wdF_, &wdR_, &wdL_, &wdRt_, &wdT_};
        for (int i = 0; i < 5; ++i) {
            QLabel* c = caption(captions[i], this, true);
            c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            *targets[i] = label(names[i], Qt::AlignLeft);
            g->addWidget(c, i, 0);
            g->addWidget(*targets[i], i, 1);
        }
        g->setColumnStretch(1, 1);
        body->addLayout(g);
        page->addWidget(f, 2, 0);
    }
    // Load difference: front over rear, a line between.
    {
        QFrame* f = section("Load Difference", this, body);
        loadFront_ = label("lblcswtG");
        loadRear_ = label("lblcswtH");
        auto* line = new QFrame(this);
        line->setFrameShape(QFrame::HLine);
        body->addWidget(loadFront_);
        body->addWidget(line);
        body->addWidget(loadRear_);
        page->addWidget(f, 2, 1);
    }
    // Value and unit rows under a heading.
    auto unitRows = [&](const char* heading, std::initializer_list<const char*> captions,
                        std::initializer_list<QLabel**> targets,
                        std::initializer_list<const char*> names, const QString& unit) {
        QFrame* f = section(heading, this, body);
        auto* g = new QGridLayout;
        g->setHorizontalSpacing(8);
        int i = 0;
        auto name = names.begin();
        auto target = targets.begin();
        for (const char* c : captions) {
            QLabel* cap = caption(c, this, true);
            cap->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            **target = label(*name, Qt::AlignRight);
            keepWidth(**target, 6);
            g->addWidget(cap, i, 0);
            g->addWidget(**target, i, 1);
            g->addWidget(caption(unit, this), i, 2);
            ++i, ++name, ++target;
        }
        // Giving the caption column and an empty fourth column equal stretch keeps the value and
        // unit columns at their natural width, centered in the section.
        g->setColumnStretch(0, 1);
        g->setColumnStretch(3, 1);
        body->addLayout(g);
        return f;
    };
    page->addWidget(unitRows("Roll Center Height", {"Front:", "Rear:"}, {&rcF_, &rcR_},
                             {"lblcsrcF", "lblcsrcR"}, "inches"),
                    2, 2);

    // Center of gravity: three distances, each with its words.
    {
        QFrame* f = section("Center of Gravity", this, body);
        auto* g = new QGridLayout;
        g->setHorizontalSpacing(8);
        // The rows come in the order X, Z, Y, and each distance label is paired with its words
        // label in the same row.
        const char* values[3] = {"lblcscogX", "lblcscogZ", "lblcscogY"};
        const char* words[3] = {"lblcarsummaryGdescriptionA", "lblcarsummaryGdescriptionB",
                                "lblcarsummaryGdescriptionC"};
        QLabel** v[3] = {&cogX_, &cogZ_, &cogY_};
        QLabel** w[3] = {&cogXWords_, &cogZWords_, &cogYWords_};
        for (int i = 0; i < 3; ++i) {
            *v[i] = label(values[i], Qt::AlignRight);
            keepWidth(*v[i], 6);
            *w[i] = label(words[i], Qt::AlignLeft);
            g->addWidget(*v[i], i, 0);
            g->addWidget(*w[i], i, 1);
        }
        g->setColumnStretch(1, 1);
        body->addLayout(g);
        // Center of Gravity spans columns 0 and 1 of row 3, leaving column 2 for Roll Stiffness
        // Distribution.
        page->addWidget(f, 3, 0, 1, 2);
    }
    page->addWidget(unitRows("Roll Stiffness Distribution", {"Front:", " Rear:"}, {&rsA_, &rsB_},
                             {"lblcsrsdA", "lblcsrsdB"}, "%"),
                    3, 2);

    // Fuel, and the Print button in the last corner.
    {
        QFrame* f = section("Fuel in Tank", this, body);
        auto* row = new QHBoxLayout;
        gallons_ = label("lblcarsummarygallons", Qt::AlignRight);
        keepWidth(gallons_, 6);
        row->setSpacing(6);
        row->addStretch(1);
        row->addWidget(gallons_);
        row->addWidget(caption("Gallons", this));
        row->addStretch(1);
        body->addLayout(row);
        page->addWidget(f, 4, 0);
    }
    btnsummaryprint_ = button("btnsummaryprint", "Print", this);
    page->addWidget(btnsummaryprint_, 4, 2, Qt::AlignRight | Qt::AlignBottom);
    for (int c = 0; c < 3; ++c) page->setColumnStretch(c, 1);
    // Only rows 0..3 stretch, so extra height goes to the sections and row 4, with Fuel and Print,
    // keeps its natural height.
    for (int r = 0; r < 4; ++r) page->setRowStretch(r, 1);
    // Adds the closing stretch that section() leaves out, so each section's content is centered
    // between two equal stretches; frames without a vertical layout are passed over.
    for (QFrame* f : findChildren<QFrame*>(Qt::FindDirectChildrenOnly))
        if (auto* v = qobject_cast<QVBoxLayout*>(f->layout())) v->addStretch(1);
}

// Builds 44 pairs, 24 from the six four-wheel grids and 20 single labels; the string pointers
// point into t and are only valid while t lives.
std::vector<std::pair<std::string*, QLabel*>> CarSummaryPage::bind(SummaryTexts& t) const {
    std::vector<std::pair<std::string*, QLabel*>> b;
    auto four = [&](std::array<std::string, 4>& s, const std::array<QLabel*, 4>& l) {
        for (int i = 0; i < 4; ++i) b.emplace_back(&s[i], l[i]);
    };
    four(t.scaleWeights, sw_);
    four(t.springRates, sr_);
    four(t.rideRates, uw_);
    four(t.wheelRates, wr_);
    four(t.crossWeights, cw_);
    four(t.weightTransfer, wt_);
    for (auto [s, l] : std::initializer_list<std::pair<std::string*, QLabel*>>{
             {&t.gs, gs_},          {&t.banking, banking_},     {&t.loadFront, loadFront_},
             {&t.loadRear, loadRear_}, {&t.wdFront, wdF_},      {&t.wdRear, wdR_},
             {&t.wdLeft, wdL_},     {&t.wdRight, wdRt_},        {&t.wdTotal, wdT_},
             {&t.cogX, cogX_},      {&t.cogXWords, cogXWords_}, {&t.cogZ, cogZ_},
             {&t.cogZWords, cogZWords_}, {&t.cogY, cogY_},      {&t.cogYWords, cogYWords_},
             {&t.rcFront, rcF_},    {&t.rcRear, rcR_},          {&t.rsFront, rsA_},
             {&t.rsRear, rsB_},     {&t.gallons, gallons_}})
        b.emplace_back(s, l);
    return b;
}

void CarSummaryPage::fill(const SummarySources& sources) {
    // Start from what the page shows, so a filling that stops early leaves
    // the labels it did not reach as they were.
    SummaryTexts texts;
    // The first pairing copies each label's current text into texts before fillSummary runs.
    for (auto& [s, l] : bind(texts)) *s = l->text().toStdString();
    fillSummary(texts, ctx_.inputs, ctx_.car, sources);
    // A second bind on the same texts object pairs the same fields with the same labels, so each
    // result goes back to the label it was read from.
    for (auto& [s, l] : bind(texts)) l->setText(QString::fromStdString(*s));
}

}  // namespace veltrace
