/*
 * Builds the suspension travel tab: six range boxes, a dark red note, two charts and a table. Any
 * change of text in any box calls refresh. refresh passes the car, the inputs and the six box
 * texts to travelResult and keeps the outcome in result_. fillTable and fillCharts then redraw
 * from result_, and the charts and table are hidden when the result is not ready. The boxes' order
 * is fixed in three places (boxOrder, boxTexts and the TravelBox enum), and all three must stay
 * matched. TravelChart copies the view's font onto its legend, axes and title whenever that font
 * changes.
 */
#include "analysis/suspensiontravelpage.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <cmath>

#include "cardata/textrules.h"
#include "widgets/entrybox.h"
#include "widgets/wraplabel.h"

namespace veltrace {

// A plot whose type follows the page's, like every other text on it.
class TravelChart : public QChartView {
public:
    // Each view owns a fresh QChart with no axes and no series; fillCharts adds and replaces both
    // on every refresh.
    TravelChart(const char* name, const QString& title, QWidget* parent) : QChartView(parent) {
        setObjectName(name);
        auto* c = new QChart;
        c->setTitle(title);
        c->legend()->setAlignment(Qt::AlignBottom);
        c->setMargins(QMargins(2, 2, 14, 2));  // room for the last label across
        c->layout()->setContentsMargins(0, 0, 0, 0);
        c->setBackgroundRoundness(0);
        setChart(c);
        setRenderHint(QPainter::Antialiasing);
        setMinimumSize(120, 100);
    }

protected:
    // Only FontChange does anything here; other events go to QChartView alone. fillCharts also
    // sends this event itself after building new axes, so the new axes get the page's font.
    void changeEvent(QEvent* e) override {
        QChartView::changeEvent(e);
        if (e->type() != QEvent::FontChange) return;
        QFont f = font();
        chart()->legend()->setFont(f);
        for (QAbstractAxis* a : chart()->axes()) {
            a->setLabelsFont(f);
            a->setTitleFont(f);
        }
        f.setBold(true);
        chart()->setTitleFont(f);
    }
};

namespace {

// The six box texts in the boxes' order: roll from, to, step; heave up,
// down, step.
std::array<std::string, 6> boxOrder(const TravelBoxes& b) {
    // A default-constructed TravelBoxes supplies the first values the boxes show. The member order
    // here must match boxTexts and the TravelBox enum.
    return {b.rollFrom, b.rollTo, b.rollStep, b.heaveUp, b.heaveDown, b.heaveStep};
}

// An axis over [lo, hi] widened to whole steps of 1, 2 or 5 times a power of
// ten, labelled by the program's own number texts (never "-0", never
// 0.30000000000000004).
QValueAxis* numberAxis(const QString& title, double lo, double hi) {
    // Bad or reversed bounds fall back to -1..1, and this includes an Extent that saw no points
    // (lo infinite, hi minus infinite). A single value such as 3..3 becomes 2.5..3.5, so the step
    // below never comes from a zero span.
    if (!std::isfinite(lo) || !std::isfinite(hi) || lo > hi) lo = -1, hi = 1;
    if (hi - lo < 1e-6) lo -= 0.5, hi += 0.5;
    // Aims at about five steps. For 0.3..2.1: raw is 0.36 and ten is 0.1; 0.1 and 0.2 fall short,
    // so step is 0.5. When raw is above five times ten (for example 0.7), the fallback of 10 * ten
    // gives a step of 1.
    const double raw = (hi - lo) / 5;
    const double ten = std::pow(10.0, std::floor(std::log10(raw)));
    double step = 10 * ten;
    for (double m : {1.0, 2.0, 5.0})
        if (m * ten >= raw) {
            step = m * ten;
            break;
        }
    // first and last count whole steps, so the range always covers lo and hi and starts and ends
    // on a label. For 0.3..2.1 with step 0.5 they are 0 and 5, giving an axis of 0..2.5.
    const double first = std::floor(lo / step), last = std::ceil(hi / step);
    auto* axis = new QCategoryAxis;
    axis->setTitleText(title);
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setRange(first * step, last * step);
    axis->setStartValue(first * step);
    // k runs over whole numbers and each label value is k * step, so no rounding error builds up
    // from adding steps. In the example above this gives six labels: 0, 0.5, ... 2.5.
    for (double k = first; k <= last; ++k)
        axis->append(QString::fromStdString(plainText(k * step)), k * step);
    return axis;
}

// Two-pixel pen in the given colour. Dashed lines mark the heave curves on the camber plot.
QLineSeries* line(const QString& name, QColor color, bool dashed) {
    auto* s = new QLineSeries;
    s->setName(name);
    QPen pen(color);
    pen.setWidthF(2);
    if (dashed) pen.setStyle(Qt::DashLine);
    s->setPen(pen);
    return s;
}

}  // namespace

// Lays out the page and connects every box to refresh. No calculation runs in here.
SuspensionTravelPage::SuspensionTravelPage(AnalysisContext& ctx, QWidget* parent)
    : AnalysisPage("frmsuspensiontravel", "Suspension Travel", parent), ctx_(ctx) {
    auto* ranges = new QGridLayout;
    ranges->addWidget(caption("Roll, degrees:", this), 0, 0);
    ranges->addWidget(caption("Heave, inches:", this), 1, 0);
    const char* labels[6] = {"From:", "To:", "Step:", "Up:", "Down:", "Step:"};
    const char* spoken[6] = {"Roll from, degrees", "Roll to, degrees",   "Roll step, degrees",
                             "Heave up, inches",   "Heave down, inches", "Heave step, inches"};
    for (int i = 0; i < 6; ++i) {
        boxes_[i] = new EntryBox(this);
        boxes_[i]->setObjectName(QString("txttravel%1").arg(i));
        boxes_[i]->setAccessibleName(spoken[i]);
        boxes_[i]->setText(QString::fromStdString(boxOrder(TravelBoxes{})[i]));
        keepWidth(boxes_[i], 5);
        // Three boxes per row: roll in row 0, heave in row 1, each caption just left of its box.
        // For i = 4 (heave Down) that is row 1, caption in column 3, box in column 4. Column 7
        // stretches and keeps the boxes at the left.
        ranges->addWidget(caption(labels[i], this), i / 3, 1 + 2 * (i % 3), Qt::AlignRight);
        ranges->addWidget(boxes_[i], i / 3, 2 + 2 * (i % 3));
        // Connected only after the first setText above, so filling the boxes cannot call refresh
        // before note_, the charts and the table exist.
        connect(boxes_[i], &QLineEdit::textChanged, this, [this] { refresh(); });
    }
    ranges->setColumnStretch(7, 1);

    auto* hint = wrapLabel("Roll leans the body toward the right side, as in a left turn. "
                           "Heave moves it up (droop) or down (dive).",
                           this);
    note_ = wrapLabel(QString(), this);
    note_->setObjectName("lbltravelnote");
    // The note reports what keeps the result from showing; it is drawn in dark red.
    QPalette red = note_->palette();
    red.setColor(QPalette::WindowText, QColor(160, 0, 0));
    note_->setPalette(red);

    btninputscreen_ = button("btninputscreen3", "Return to input screen", this);

    rcPath_ = new TravelChart("chtrcpath", "Roll center path", this);
    camber_ = new TravelChart("chtcamber", "Camber change", this);
    rcPath_->setAccessibleDescription(
        "The front roll center's path: its height against its distance from the centerline, "
        "one line as the body rolls, one as it moves up and down, a dot where it is at rest.");
    camber_->setAccessibleDescription(
        "The camber change of both front wheels, solid lines against roll in degrees, dashed "
        "lines against heave in inches.");
    auto* charts = new QHBoxLayout;
    charts->addWidget(rcPath_, 1);
    charts->addWidget(camber_, 1);

    table_ = new QTableWidget(0, kTravelColumns, this);
    table_->setObjectName("tbltravel");
    QStringList heads;
    for (const std::string& h : travelHeadings()) {
        // Short lines, so eight columns fit a small window.
        QStringList lines;
        // Wraps greedily at ten characters. A heading such as "Roll center height" becomes "Roll",
        // "center", "height", since "Roll center" is eleven characters. A word longer than ten
        // stays whole on its own line.
        for (const QString& word : QString::fromStdString(h).split(' ')) {
            if (!lines.isEmpty() && lines.back().size() + 1 + word.size() <= 10)
                lines.back() += ' ' + word;
            else
                lines << word;
        }
        heads << lines.join('\n');
    }
    table_->setHorizontalHeaderLabels(heads);
    // Sizes from the type, not from the rows: measuring hundreds of rows on
    // every key would make the boxes lag.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Column 0 and every row keep the sizes fitTable gives them; the other columns share the width
    // that is left.
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fitTable();
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setFocusPolicy(Qt::NoFocus);

    auto* top = new QHBoxLayout;
    top->addLayout(ranges, 0);
    auto* words = new QVBoxLayout;
    words->addWidget(hint);
    words->addWidget(note_);
    words->addStretch(1);
    top->addLayout(words, 1);
    top->addWidget(btninputscreen_, 0, Qt::AlignTop);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(top);
    lay->addLayout(charts, 2);
    lay->addWidget(table_, 1);

    // Enter walks the boxes in order and then to the button.
    for (int i = 0; i < 6; ++i) {
        // Box 5 hands focus on to the return button. The next widget is also the connection's
        // context object, so the connection goes away when that widget does.
        QWidget* next = i < 5 ? static_cast<QWidget*>(boxes_[i + 1]) : btninputscreen_;
        connect(boxes_[i], &EntryBox::enterPressed, next,
                [next] { next->setFocus(Qt::TabFocusReason); });
        if (i < 5) setTabOrder(boxes_[i], boxes_[i + 1]);
    }
    setTabOrder(boxes_[5], btninputscreen_);
}

void SuspensionTravelPage::changeEvent(QEvent* e) {
    AnalysisPage::changeEvent(e);
    // A new font changes the row height and the width of the first column, so both are measured
    // again.
    if (e->type() == QEvent::FontChange) fitTable();
}

void SuspensionTravelPage::fitTable() {
    const QFontMetrics fm(font());
    // Each row is six pixels taller than the font. Column 0 is sized to a sample of a wide row
    // label plus 12 pixels, so no actual row is ever measured.
    table_->verticalHeader()->setDefaultSectionSize(fm.height() + 6);
    table_->horizontalHeader()->resizeSection(0, fm.horizontalAdvance("Heave -88.88 in") + 12);
}

void SuspensionTravelPage::resetBoxes() {
    // Uses the same first values as the constructor. Each box whose text actually changes fires
    // refresh.
    const auto first = boxOrder(TravelBoxes{});
    for (int i = 0; i < 6; ++i) boxes_[i]->setText(QString::fromStdString(first[i]));
}

TravelBoxes SuspensionTravelPage::boxTexts() const {
    TravelBoxes b;
    // Pointers into b in the boxes' order, so box i fills the i-th member listed; this must match
    // boxOrder.
    std::string* into[6] = {&b.rollFrom, &b.rollTo, &b.rollStep, &b.heaveUp, &b.heaveDown, &b.heaveStep};
    for (int i = 0; i < 6; ++i) *into[i] = boxes_[i]->text().toStdString();
    return b;
}

void SuspensionTravelPage::refresh() {
    // result_ is replaced whole each time; the table and the charts below read only from it.
    result_ = travelResult(ctx_.car, ctx_.inputs, boxTexts());
    note_->setText(QString::fromStdString(result_.note));
    // Table and charts are rebuilt before visibility is set, whether or not the result is ready.
    fillTable();
    fillCharts();
    // A car without a linkage gets an empty page: the note says what is missing.
    for (QWidget* w : std::initializer_list<QWidget*>{rcPath_, camber_, table_})
        w->setVisible(result_.ready);
}

void SuspensionTravelPage::fillTable() {
    // Roll positions come first, then heave; travelRow builds each row from the position and its
    // sweep's kind.
    std::vector<TravelRow> rows;
    for (const TravelSweep* sw : {&result_.roll, &result_.heave})
        for (const TravelPosition& p : sw->positions) rows.push_back(travelRow(p, sw->kind));
    // Painting stays off while every cell is written and is turned back on at the end.
    table_->setUpdatesEnabled(false);
    // setRowCount drops rows beyond the new count and adds empty ones. Only cells that do not
    // exist yet get a new item, so a refresh with the same row count only changes texts.
    table_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < kTravelColumns; ++c) {
            QTableWidgetItem* item = table_->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                // Column 0, the row label, is left-aligned; the number columns are right-aligned.
                item->setTextAlignment((c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
                table_->setItem(r, c, item);
            }
            item->setText(QString::fromStdString(rows[r][c]));
        }
    table_->setUpdatesEnabled(true);
}

void SuspensionTravelPage::fillCharts() {
    const QColor blue(0, 70, 200), red(200, 40, 30);
    struct Extent {
        // Starts inverted so the first add sets both ends. An Extent that saw nothing stays
        // non-finite, which numberAxis turns into -1..1.
        double lo = INFINITY, hi = -INFINITY;
        void add(double v) { lo = std::min(lo, v), hi = std::max(hi, v); }
    };

    // The roll center's path: across and up, one curve per motion.
    QChart* c = rcPath_->chart();
    // removeAllSeries deletes the old series. removeAxis only hands an axis back to the caller, so
    // each axis is deleted here.
    c->removeAllSeries();
    for (QAbstractAxis* a : c->axes()) c->removeAxis(a), delete a;
    Extent ex, ey;
    QLineSeries* byRoll = line("Roll", blue, false);
    QLineSeries* byHeave = line("Heave", red, false);
    // Whole lists at once: a point at a time redraws the plot every time.
    QList<QPointF> pts;
    for (const TravelPosition& p : result_.roll.positions) pts << QPointF(p.rcLateral, p.rcHeight);
    byRoll->append(pts);
    pts.clear();
    for (const TravelPosition& p : result_.heave.positions) pts << QPointF(p.rcLateral, p.rcHeight);
    byHeave->append(pts);
    // The rest marker is always added, and stays empty when there is no rest position, so the
    // legend keeps its three entries.
    auto* rest = new QScatterSeries;
    rest->setName("At rest");
    rest->setColor(Qt::black);
    rest->setMarkerSize(9);
    if (result_.haveRest) rest->append(result_.rest.rcLateral, result_.rest.rcHeight);
    const QList<QXYSeries*> rcSeries{byRoll, byHeave, rest};
    // The axes span every plotted point, including the rest dot when there is one.
    for (QXYSeries* s : rcSeries)
        for (const QPointF& pt : s->points()) ex.add(pt.x()), ey.add(pt.y());
    QValueAxis* across = numberAxis("From centerline (in), + right", ex.lo, ex.hi);
    QValueAxis* up = numberAxis("Height (in)", ey.lo, ey.hi);
    c->addAxis(across, Qt::AlignBottom);
    c->addAxis(up, Qt::AlignLeft);
    // Axes are added to the chart first, and each series is attached after addSeries, because
    // attachAxis needs both the series and the axis in the chart.
    for (QXYSeries* s : rcSeries) {
        c->addSeries(s);
        s->attachAxis(across);
        s->attachAxis(up);
    }

    // Camber against roll (bottom axis) and against heave (top axis).
    c = camber_->chart();
    c->removeAllSeries();
    for (QAbstractAxis* a : c->axes()) c->removeAxis(a), delete a;
    Extent er, eh, ec;  // roll, heave, camber
    QList<QLineSeries*> byRollSeries, byHeaveSeries;
    // Wheel 0 is LF in blue and wheel 1 is RF in red; camber[wheel] is that wheel's change. Roll
    // lines are solid and heave lines are dashed.
    for (int wheel = 0; wheel < 2; ++wheel) {
        const QString name = wheel == 0 ? "LF" : "RF";
        const QColor color = wheel == 0 ? blue : red;
        QLineSeries* r = line(name + ", roll", color, false);
        QLineSeries* h = line(name + ", heave", color, true);
        QList<QPointF> r1, h1;
        // Each point also widens the extents: er and eh for the bottom axis, and ec for the camber
        // axis across both wheels.
        for (const TravelPosition& p : result_.roll.positions)
            r1 << QPointF(p.roll, p.camber[wheel]), er.add(p.roll), ec.add(p.camber[wheel]);
        for (const TravelPosition& p : result_.heave.positions)
            h1 << QPointF(p.heave, p.camber[wheel]), eh.add(p.heave), ec.add(p.camber[wheel]);
        r->append(r1);
        h->append(h1);
        byRollSeries << r;
        byHeaveSeries << h;
    }
    // One axis across for both motions: two axes stacked leave a small
    // plot no room for their labels. The units are told apart by the lines.
    Extent motion;
    // The bottom axis spans roll and heave together. Roll -3..3 with heave -2..2 gives -3..3, raw
    // 1.2 and step 2. first is -2 and last is 2, so the labels are -4, -2, 0, 2, 4.
    motion.add(er.lo), motion.add(er.hi), motion.add(eh.lo), motion.add(eh.hi);
    QValueAxis* moved =
        numberAxis("Roll (deg), solid; heave (in, + down), dashed", motion.lo, motion.hi);
    QValueAxis* camberAxis = numberAxis("Change (deg)", ec.lo, ec.hi);
    c->addAxis(moved, Qt::AlignBottom);
    c->addAxis(camberAxis, Qt::AlignLeft);
    // Series go in as LF roll, RF roll, LF heave, RF heave.
    for (QLineSeries* s : byRollSeries + byHeaveSeries) {
        c->addSeries(s);
        s->attachAxis(moved);
        s->attachAxis(camberAxis);
    }

    // New axes take the page's type.
    for (TravelChart* chart : {rcPath_, camber_}) {
        // The axes just made carry default fonts. This event runs TravelChart::changeEvent, which
        // gives them the page's font.
        QEvent e(QEvent::FontChange);
        QCoreApplication::sendEvent(chart, &e);
    }
}

}  // namespace veltrace
