#pragma once
// A tab that only takes numbers: Wheelbase, Tire Centers, Center of Gravity,
// Scale Weight, Unsprung Weight, Rear Roll Center and Spring Rates. Its boxes
// sit in lettered rows, or at the four wheels of a top view.

#include <QGroupBox>
#include <QStringList>
#include <vector>

#include "diagrams/diagrams.h"

class QPushButton;

namespace veltrace {

class InputBoxes;

struct SimplePageDef {
    struct Row {
        int index;
        QString letter;  // "A:" .. "E:"; empty at the wheel positions
        QString description;
    };
    QString frameName;  // frmwheelbase
    QString caption;    // "Wheelbase"
    bool fourWheels = false;  // rows are then right front, left front, right rear, left rear
    std::vector<Row> rows;
    bool conversions = false;
    QStringList notes;
    Diagram diagram = Diagram::Wheelbase;
    int button = 0;             // btnapply(n)
    int clearButton = 0;        // btncancel(n)
    std::vector<int> tabOrder;  // box indexes in Tab order
};

class SimpleInputPage : public QGroupBox {
    Q_OBJECT
public:
    SimpleInputPage(const SimplePageDef& def, InputBoxes& boxes, QWidget* parent);

    QPushButton* applyButton() const { return apply_; }
    QPushButton* clearButton() const { return clear_; }

private:
    void buildLettered(const SimplePageDef& def, InputBoxes& boxes);
    void buildFourWheels(const SimplePageDef& def, InputBoxes& boxes);

    QPushButton* apply_ = nullptr;
    QPushButton* clear_ = nullptr;
};

// The seven pages, as the window shows them.
SimplePageDef wheelbaseDef();
SimplePageDef tireCentersDef();
SimplePageDef centerOfGravityDef();
SimplePageDef scaleWeightDef();
SimplePageDef unsprungWeightDef();
SimplePageDef rearRollCenterDef();
SimplePageDef springRatesDef();

}  // namespace veltrace
