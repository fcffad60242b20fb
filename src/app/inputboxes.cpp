#include "app/inputboxes.h"

namespace veltrace {

InputBoxes::InputBoxes(InputTexts& model) : model_(model) {
    model_.onChanged = [this](int i) {
        if (EntryBox* b = boxes_.at(i)) {
            const QString t = QString::fromStdString(model_.text(i));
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
    boxes_.at(index) = b;
    return b;
}

}  // namespace veltrace
