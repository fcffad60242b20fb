#pragma once
// Tab 1: how to use the analysis window.

#include "analysis/pageparts.h"

namespace veltrace {

class InstructionsPage : public AnalysisPage {
public:
    explicit InstructionsPage(QWidget* parent);
};

}  // namespace veltrace
