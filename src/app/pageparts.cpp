#include "app/pageparts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/inputboxes.h"

#include "diagrams/diagramwidget.h"
#include "widgets/wraplabel.h"

namespace veltrace {

QLabel* textLabel(const QString& text, QWidget* parent) {
    return new WrapLabel(text, parent);
}

EntryBox* letteredRow(InputBoxes& boxes, int index, const QString& letter,
                      const QString& description, QGridLayout* grid, int row, QWidget* parent) {
    auto* letterLabel = new QLabel(letter, parent);
    QFont f = letterLabel->font();
    f.setBold(true);
    letterLabel->setFont(f);
    EntryBox* box = boxes.create(index, parent);
    box->setMaximumWidth(110);
    box->setMinimumWidth(70);
    grid->addWidget(letterLabel, row, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(box, row, 1, Qt::AlignVCenter);
    grid->addWidget(textLabel(description, parent), row, 2, Qt::AlignVCenter);
    return box;
}

QGridLayout* letteredRows(InputBoxes& boxes, int first, const QStringList& descriptions,
                          QWidget* parent) {
    auto* grid = new QGridLayout;
    grid->setColumnStretch(2, 1);
    grid->setHorizontalSpacing(8);
    for (int r = 0; r < descriptions.size(); ++r)
        letteredRow(boxes, first + r, QString(QChar('A' + r)) + ':', descriptions[r], grid, r, parent);
    return grid;
}

QGroupBox* conversionsPanel(QWidget* parent) {
    auto* panel = new QGroupBox("Common Conversions (inches)", parent);
    panel->setObjectName("frmconversions");
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(8, 4, 8, 4);
    const QString columns[] = {
        "1/16=0.063  1/8=0.125    3/16=0.188  1/4=0.250    5/16=0.313",
        "3/8=0.375    7/16=0.438  1/2=0.500    9/16=0.563  5/8=0.625",
        "11/16=0.688 3/4=0.750    13/16=0.813 7/8=0.875    15/16=0.938"};
    for (const QString& c : columns) {
        // Each column reads as a table: one value a line.
        QLabel* l = textLabel(c.split(' ', Qt::SkipEmptyParts).join('\n'), panel);
        l->setWordWrap(false);
        l->setAccessibleDescription(c);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        row->addWidget(l, 1);
    }
    row->addStretch(1);
    return panel;
}

QGroupBox* notePanel(const QStringList& paragraphs, QWidget* parent) {
    auto* panel = new QGroupBox("Note:", parent);
    auto* col = new QVBoxLayout(panel);
    col->setContentsMargins(8, 4, 8, 6);
    for (const QString& p : paragraphs) col->addWidget(textLabel(p, panel));
    return panel;
}

namespace {

// Holds a diagram without letting its height-for-width drive the page: the
// page gives the room, the drawing fits itself into it undistorted.
class DiagramHolder : public QWidget {
public:
    DiagramHolder(Diagram diagram, QWidget* parent) : QWidget(parent) {
        drawing_ = new DiagramWidget(diagram, this);
        drawing_->setObjectName("pic" + diagramName(diagram));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setMinimumSize(100, 70);
    }
    QSize sizeHint() const override { return drawing_->sizeHint(); }

protected:
    void resizeEvent(QResizeEvent*) override { drawing_->setGeometry(rect()); }

private:
    DiagramWidget* drawing_;
};

}  // namespace

QWidget* diagramPlace(Diagram diagram, QWidget* parent) { return new DiagramHolder(diagram, parent); }

void tabChain(std::initializer_list<QWidget*> widgets) {
    QWidget* previous = nullptr;
    for (QWidget* w : widgets) {
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (QPushButton* b : buttons) {
        b->setMinimumWidth(90);
        b->setAutoDefault(true);  // Enter on a focused button presses it
        row->addWidget(b);
    }
    row->addStretch(1);
    return row;
}

}  // namespace veltrace
