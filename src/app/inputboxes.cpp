/*
 * Keeps each numbered EntryBox and its model text in step in both directions. The model's
 * onChanged pushes new text into a box that exists, and a box's textChanged reports edits through
 * setTextFromWidget. Enter moves the focus to a chosen widget or to the next box.
 */
#include "app/inputboxes.h"

namespace veltrace {

InputBoxes::InputBoxes(InputTexts& model) : model_(model) {
    model_.onChanged = [this](int i) {
        if (EntryBox* b = boxes_.at(i)) {
            const QString t = QString::fromStdString(model_.text(i));
            // Comparing first keeps an unchanged text from emitting textChanged back into the
            // model.
            if (b->text() != t) b->setText(t);
        }
    };
}

EntryBox* InputBoxes::create(int index, QWidget* parent) {
    auto* b = new EntryBox(parent);
    b->setObjectName(QStringLiteral("txtinput%1").arg(index));
    b->setText(QString::fromStdString(model_.text(index)));
    QObject::connect(b, &QLineEdit::textChanged, b, [this, index](const QString& t) {
        model_.setTextFromWidget(index, t.toStdString());
    });
    QObject::connect(b, &EntryBox::enterPressed, b, [this, index] {
        if (QWidget* t = enterTarget(index)) t->setFocus(Qt::TabFocusReason);
    });
    boxes_.at(index) = b;
    return b;
}

QWidget* InputBoxes::enterTarget(int index) const {
    if (QWidget* t = enterTargets_.at(index)) return t;
    // With no target set, the last box has nowhere to send the focus.
    return index + 1 < kInputCount ? box(index + 1) : nullptr;
}

}  // namespace veltrace
