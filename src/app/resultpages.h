#pragma once
// The simple pages whose Apply calculates: Center of Gravity, Rear Roll
// Center and Spring Rates. A failed calculation shows its message and stays;
// one that went through has the window show its result.

#include "app/simpleinputpage.h"

namespace veltrace {

struct CarData;
class InputTexts;
struct Message;
class Platform;

class CalculatingPage : public SimpleInputPage {
    Q_OBJECT
protected:
    CalculatingPage(const SimplePageDef& def, Platform& platform, CarData& car, InputBoxes& boxes,
                    Navigator& nav, QWidget* parent);
    void showMessage(const Message& message);

    Platform& platform_;
    CarData& car_;
    InputTexts& inputs_;
};

class CenterOfGravityPage : public CalculatingPage {
    Q_OBJECT
public:
    CenterOfGravityPage(Platform& platform, CarData& car, InputBoxes& boxes, Navigator& nav,
                        QWidget* parent)
        : CalculatingPage(centerOfGravityDef(), platform, car, boxes, nav, parent) {}
    // Entering the tab: A and C follow the scale weights whenever all four are known.
    void enter();

private:
    void apply() override;
};

class RearRollCenterPage : public CalculatingPage {
    Q_OBJECT
public:
    RearRollCenterPage(Platform& platform, CarData& car, InputBoxes& boxes, Navigator& nav,
                       QWidget* parent)
        : CalculatingPage(rearRollCenterDef(), platform, car, boxes, nav, parent) {}

private:
    void apply() override;
};

class SpringRatesPage : public CalculatingPage {
    Q_OBJECT
public:
    SpringRatesPage(Platform& platform, CarData& car, InputBoxes& boxes, Navigator& nav,
                    QWidget* parent)
        : CalculatingPage(springRatesDef(), platform, car, boxes, nav, parent) {}

private:
    void apply() override;
};

}  // namespace veltrace
