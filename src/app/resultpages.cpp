#include "app/resultpages.h"

#include "app/inputboxes.h"
#include "calc/centerofgravity.h"
#include "calc/rearrollcenter.h"
#include "calc/wheelrate.h"
#include "platform/platform.h"

namespace veltrace {

CenterOfGravityPage::CenterOfGravityPage(Platform& platform, CarData& car, InputBoxes& boxes,
                                         Navigator& nav, QWidget* parent)
    : SimpleInputPage(centerOfGravityDef(), boxes, nav, parent),
      platform_(platform),
      car_(car),
      inputs_(boxes.model()) {}

void CenterOfGravityPage::enter() {
    const InputRange scales = inputsOf(InputGroup::ScaleWeight);
    double total = 0;
    bool allKnown = true;
    for (int k = 0; k < scales.count; ++k) {
        const double v = inputs_.value(scales[k]);
        allKnown = allKnown && v != 0;
        total += v;
    }
    if (allKnown) {
        inputs_.setValue(Input::TotalWeight, total);
        inputs_.setValue(Input::FrontWeightLevel,
                         inputs_.value(Input::ScaleRF) + inputs_.value(Input::ScaleLF));
    } else {
        inputs_.setText(Input::TotalWeight, "0");
        inputs_.setText(Input::FrontWeightLevel, "0");
    }
}

void CenterOfGravityPage::apply() {
    switch (getcenterofgravity(inputs_, car_, Style::Interactive)) {
    case CgOutcome::SuspensionError: platform_.showMessage(window(), msg::suspensionError); return;
    case CgOutcome::DataError: platform_.showMessage(window(), msg::cgDataError); return;
    case CgOutcome::Ok: break;
    }
    nav_.showResult(Result::CenterOfGravity);
}

RearRollCenterPage::RearRollCenterPage(Platform& platform, CarData& car, InputBoxes& boxes,
                                       Navigator& nav, QWidget* parent)
    : SimpleInputPage(rearRollCenterDef(), boxes, nav, parent),
      platform_(platform),
      car_(car),
      inputs_(boxes.model()) {}

void RearRollCenterPage::apply() {
    if (rearrollcenter(inputs_, car_, Style::Interactive) != RrcOutcome::Ok) {
        platform_.showMessage(window(), msg::rrcDataError);
        return;
    }
    nav_.showResult(Result::RearRollCenter);
}

SpringRatesPage::SpringRatesPage(Platform& platform, CarData& car, InputBoxes& boxes,
                                 Navigator& nav, QWidget* parent)
    : SimpleInputPage(springRatesDef(), boxes, nav, parent),
      platform_(platform),
      car_(car),
      inputs_(boxes.model()) {}

void SpringRatesPage::apply() {
    const WheelRatesResult r = wheelrates(inputs_, car_, Style::Interactive);
    if (r.outcome == WheelRatesOutcome::RearData) {
        platform_.showMessage(window(), msg::wrData);
        return;
    }
    if (r.outcome == WheelRatesOutcome::RearError) {
        platform_.showMessage(window(), msg::wrError);
        return;
    }
    nav_.showResult(Result::WheelRates);
}

}  // namespace veltrace
