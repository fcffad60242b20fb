#pragma once
// `frclabels`: the hidden window that holds the 36 captions of the A-arm
// screens. It is never shown; `changefrm` copies its captions out once.

#include <QWidget>
#include <array>

class QLabel;

namespace veltrace {

using ArmLabels = std::array<QString, 36>;

class FrcLabels : public QWidget {
    Q_OBJECT
public:
    FrcLabels();

    // The captions in screen order: screen s, boxes A, B, C at 3(s-1) + 0..2.
    ArmLabels changefrm() const;

private:
    std::array<QLabel*, 36> labels_{};
};

}  // namespace veltrace
