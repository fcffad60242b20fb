/*
 * Builds a word-wrapped QLabel under `parent` that shows its text literally, never as rich text.
 */
#include "widgets/wraplabel.h"

namespace veltrace {

QLabel* wrapLabel(const QString& text, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setWordWrap(true);
    return l;
}

}  // namespace veltrace
