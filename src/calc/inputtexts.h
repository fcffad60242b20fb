#pragma once
// The live store of the 52 input values: the texts of the input window's
// entry boxes. The window mirrors this model into its widgets; every
// calculation reads a text here at the moment it runs.

#include <array>
#include <functional>
#include <string>

#include "cardata/cardata.h"
#include "cardata/textrules.h"

namespace veltrace {

class InputTexts {
public:
    InputTexts() { texts_.fill("0"); }

    const std::string& text(int i) const { return texts_.at(i); }
    void setText(int i, std::string t) {
        if (texts_.at(i) == t) return;
        texts_[i] = std::move(t);
        if (onChanged) onChanged(i);
    }
    // The leading-number value of box i.
    double value(int i) const { return leadingNumber(texts_.at(i)); }
    // Writes a number the way the program always writes into a box.
    void setValue(int i, double v) { setText(i, plainText(v)); }

    // Called after box i changed through this model (not for a change the
    // widget itself reported back).
    std::function<void(int)> onChanged;

    // Used by the widgets: store a typed text without echoing it back.
    void setTextFromWidget(int i, std::string t) { texts_.at(i) = std::move(t); }

private:
    std::array<std::string, kInputCount> texts_;
};

}  // namespace veltrace
