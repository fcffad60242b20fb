#pragma once
// The 52 numbered entry boxes (`txtinput`), each a view of one text of the
// InputTexts model. Pages create their boxes here; the window and the
// calculations reach any box through it.

#include <array>

#include "calc/inputtexts.h"
#include "widgets/entrybox.h"

namespace veltrace {

class InputBoxes {
public:
    explicit InputBoxes(InputTexts& model);

    // Creates numbered box `index` on `parent`, showing and editing the model.
    EntryBox* create(int index, QWidget* parent);
    // Null until the page that holds it is built.
    EntryBox* box(int index) const { return boxes_.at(index); }
    InputTexts& model() { return model_; }

    // Where Enter in box `index` sends the focus; without a target it goes
    // to box index + 1. Enter only moves the focus, it never presses a button.
    void setEnterTarget(int index, QWidget* target) { enterTargets_.at(index) = target; }
    QWidget* enterTarget(int index) const;

private:
    InputTexts& model_;
    std::array<EntryBox*, kInputCount> boxes_{};
    std::array<QWidget*, kInputCount> enterTargets_{};
};

}  // namespace veltrace
