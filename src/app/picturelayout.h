#pragma once
// A page's diagram with the parts around it, laid out one of two ways: the
// roomy way while that leaves the diagram its smallest readable scale, the
// narrow way (the lettered rows or notes beside the diagram rather than
// under it) when a small window leaves too little height for that.

#include <QWidget>
#include <functional>

#include "diagrams/diagrams.h"

class QGridLayout;

namespace veltrace {

class PictureLayout : public QWidget {
    Q_OBJECT
public:
    // Fills the emptied grid (stretches reset) the roomy or the narrow way.
    using Arrange = std::function<void(QGridLayout& grid, bool narrow)>;

    // Below this share of its natural size a diagram's words crowd its lines.
    static constexpr qreal kSmallestScale = 0.55;

    // `place` is where the diagram is drawn, `picture` the part that holds
    // it (the place itself, or the place with values around it). The narrow
    // way makes `picture` no wider than its diagram needs.
    PictureLayout(Diagram diagram, QWidget* picture, QWidget* place, Arrange arrange, QWidget* parent);

    // Picture and side panel over the rows; narrow: the rows above the side
    // panel, beside the picture. `side` may be null.
    static Arrange rowsUnderOrBeside(QWidget* picture, QWidget* side, QWidget* rows);

    bool isNarrow() const { return narrow_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void lay(bool narrow);
    void settle();
    qreal scale() const;

    Diagram diagram_;
    QWidget* picture_;
    QWidget* place_;
    Arrange arrange_;
    QGridLayout* grid_;
    bool laid_ = false;
    bool narrow_ = false;
};

// Takes every item out of `grid`, leaving its widgets where they are, and
// resets its stretches.
void emptyGrid(QGridLayout& grid);

}  // namespace veltrace
