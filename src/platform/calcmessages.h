/*
 * Maps a weight or fuel calculation's outcome to the message box it should raise.
 * WeightOutcome::Ok, and any value the switch does not name, give std::nullopt, meaning no box.
 */
#pragma once
// The message box a calculation's outcome asks for.

#include <optional>

#include "calc/weightchange.h"
#include "platform/messages.h"

namespace veltrace {

inline std::optional<Message> messageFor(WeightOutcome outcome) {
    switch (outcome) {
    case WeightOutcome::Ok: break;
    case WeightOutcome::WeightDataMissing: return msg::weightDataMissing;
    case WeightOutcome::WeightError: return msg::weightError;
    case WeightOutcome::FuelMissingData: return msg::fuelMissingData;
    case WeightOutcome::FuelError: return msg::fuelError;
    }
    return std::nullopt;
}

}  // namespace veltrace
