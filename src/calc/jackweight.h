#pragma once
// What the other three wheels carry when one weight jacker is turned.

#include <array>
#include <string>

#include "calc/inputtexts.h"

namespace veltrace {

// The four jack boxes: 0 LF, 1 RF, 2 LR, 3 RR (the analysis window's boxes 4..7).
using JackBoxes = std::array<std::string, 4>;

// Tab 4 shown: when any box reads 0, all four take the scale weights.
void jackRefill(JackBoxes& boxes, const InputTexts& in);

// A jack box lost the focus. Skipped: a tire centre reads 0, nothing changes.
// Failed: show msg::weightTransferError; boxes written so far keep their text.
enum class JackOutcome { Skipped, Done, Failed };
JackOutcome jackRule(int box, JackBoxes& boxes, const InputTexts& in, const CarData& car);

// Apply: the jack weights become the scale weights (boxes 11, 10, 13, 12).
void jackWriteBack(const JackBoxes& boxes, InputTexts& in);

}  // namespace veltrace
