#pragma once
// The Input instructions tab (`frminstructions`): how to use the input
// screens and the special keys.

#include <QGroupBox>

namespace veltrace {

class InputInstructionsPage : public QGroupBox {
    Q_OBJECT
public:
    explicit InputInstructionsPage(QWidget* parent);
};

}  // namespace veltrace
