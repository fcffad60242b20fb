#pragma once

namespace veltrace {

// How a print request ended. Cancelled covers both a No to the question
// and Cancel in the printer dialog: neither shows a message.
enum class PrintOutcome { Printed, Cancelled, Failed };

}  // namespace veltrace
