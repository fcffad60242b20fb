#pragma once
// A tab that only takes numbers: Wheelbase, Tire Centers, Center of Gravity,
// Scale Weight, Unsprung Weight, Rear Roll Center and Spring Rates. Its boxes
// sit in lettered rows, or at the four wheels of a top view.

#include <QGroupBox>
#include <QStringList>
#include <vector>

#include "app/navigator.h"
#include "cardata/inputs.h"
#include "diagrams/diagrams.h"

class QPushButton;

namespace veltrace {

class InputBoxes;

struct SimplePageDef {
    struct Row {
        Input::Id index;
        QString letter;  // "A:" .. "E:"; empty at the wheel positions
        QString description;
    };
    QString frameName;  // frmwheelbase
    QString caption;    // "Wheelbase"
    // Its boxes: Clear empties them, Enter in the last goes to Apply.
    InputGroup group = InputGroup::Wheelbase;
    // Where Apply goes when the page has nothing to calculate.
    Tab next = Tab::Instructions;
    bool fourWheels = false;  // rows are then right front, left front, right rear, left rear
    std::vector<Row> rows;
    bool conversions = false;
    QStringList notes;
    Diagram diagram = Diagram::Wheelbase;
    int button = 0;             // btnapply(n)
    int clearButton = 0;        // btncancel(n)
    std::vector<Input::Id> tabOrder;
};

class SimpleInputPage : public QGroupBox {
    Q_OBJECT
public:
    SimpleInputPage(const SimplePageDef& def, InputBoxes& boxes, Navigator& nav, QWidget* parent);

    QPushButton* applyButton() const { return apply_; }
    QPushButton* clearButton() const { return clear_; }

protected:
    // Apply: on to the next tab; a page that calculates does that first.
    virtual void apply();
    Navigator& nav_;

private:
    void buildLettered(const SimplePageDef& def, InputBoxes& boxes);
    void buildFourWheels(const SimplePageDef& def, InputBoxes& boxes);

    Tab next_;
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
