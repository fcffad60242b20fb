#pragma once
// Shows one measuring diagram, as large as the widget allows without
// distorting it.

#include <QWidget>

#include "diagrams/diagrams.h"

namespace veltrace {

class DiagramWidget : public QWidget {
    Q_OBJECT
public:
    explicit DiagramWidget(Diagram diagram = Diagram::Wheelbase, QWidget* parent = nullptr);

    Diagram diagram() const { return diagram_; }
    void setDiagram(Diagram diagram);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Diagram diagram_;
};

}  // namespace veltrace
