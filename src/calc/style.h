#pragma once
// How a calculation procedure of the input window runs.

namespace veltrace {

// Interactive (an Apply button): the boxes are checked first, and the caller
// shows the messages and the result dialog. Silent (the analysis window):
// the procedure only computes and stores.
enum class Style { Interactive, Silent };

}  // namespace veltrace
