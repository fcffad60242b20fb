#pragma once
// Tab 1 (`frminstructions`): how to use the input screens and the special keys.

#include <QGroupBox>

namespace veltrace {

class InputInstructionsPage : public QGroupBox {
    Q_OBJECT
public:
    explicit InputInstructionsPage(QWidget* parent);
};

}  // namespace veltrace
