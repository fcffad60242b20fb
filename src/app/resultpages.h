#pragma once
// The simple pages whose Apply calculates: Center of Gravity, Rear Roll
// Center and Spring Rates. A failed calculation shows its message and stays;
// one that went through has the window show its result.

#include "app/simpleinputpage.h"

namespace veltrace {

class Platform;
struct CarData;
class InputTexts;

class CenterOfGravityPage : public SimpleInputPage {
    Q_OBJECT
public:
    CenterOfGravityPage(Platform& platform, CarData& car, InputBoxes& boxes, Navigator& nav,
                        QWidget* parent);
    // Entering the tab: A and C follow the scale weights whenever all four are known.
    void enter();

private:
    void apply() override;
    Platform& platform_;
    CarData& car_;
    InputTexts& inputs_;
};

class RearRollCenterPage : public SimpleInputPage {
    Q_OBJECT
public:
    RearRollCenterPage(Platform& platform, CarData& car, InputBoxes& boxes, Navigator& nav,
                       QWidget* parent);

private:
    void apply() override;
    Platform& platform_;
    CarData& car_;
    InputTexts& inputs_;
};

class SpringRatesPage : public SimpleInputPage {
    Q_OBJECT
public:
    SpringRatesPage(Platform& platform, CarData& car, InputBoxes& boxes, Navigator& nav,
                    QWidget* parent);

private:
    void apply() override;
    Platform& platform_;
    CarData& car_;
    InputTexts& inputs_;
};

}  // namespace veltrace
