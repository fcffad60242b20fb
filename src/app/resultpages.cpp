/*
 * Pages whose Apply runs a calculation on the input texts and the car data. On a failed outcome
 * they show a platform message over the page's window and stop. On success they ask the Navigator
 * for that calculation's result dialog.
 */
#include "app/resultpages.h"

#include "app/inputboxes.h"
#include "calc/centerofgravity.h"
#include "calc/rearrollcenter.h"
#include "calc/wheelrate.h"
#include "platform/platform.h"

namespace veltrace {

CalculatingPage::CalculatingPage(const SimplePageDef& def, Platform& platform, CarData& car,
                                 InputBoxes& boxes, Navigator& nav, QWidget* parent)
    : SimpleInputPage(def, boxes, nav, parent),
      platform_(platform),
      car_(car),
      inputs_(boxes.model()) {}

void CalculatingPage::showMessage(const Message& message) {
    platform_.showMessage(window(), message);
}

// Runs fillcgweights on the input texts each time the page is entered.
void CenterOfGravityPage::enter() { fillcgweights(inputs_); }

void CenterOfGravityPage::apply() {
    // Each of the two error outcomes has its own message, and neither opens a result dialog.
    switch (getcenterofgravity(inputs_, car_, Style::Interactive)) {
    case CgOutcome::SuspensionError: showMessage(msg::suspensionError); return;
    case CgOutcome::DataError: showMessage(msg::cgDataError); return;
    case CgOutcome::Ok: break;
    }
    nav_.showResult(Result::CenterOfGravity);
}

void RearRollCenterPage::apply() {
    // Every outcome other than Ok gives the same message.
    if (rearrollcenter(inputs_, car_, Style::Interactive) != RrcOutcome::Ok) {
        showMessage(msg::rrcDataError);
        return;
    }
    nav_.showResult(Result::RearRollCenter);
}

void SpringRatesPage::apply() {
    const WheelRatesResult r = wheelrates(inputs_, car_, Style::Interactive);
    // Only RearData and RearError stop here; any other outcome opens the wheel rates result.
    if (r.outcome == WheelRatesOutcome::RearData) {
        showMessage(msg::wrData);
        return;
    }
    if (r.outcome == WheelRatesOutcome::RearError) {
        showMessage(msg::wrError);
        return;
    }
    nav_.showResult(Result::WheelRates);
}

}  // namespace veltrace
