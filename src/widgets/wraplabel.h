#pragma once
// Word-wrapped plain text: a plain QLabel. With it the input window reaches
// its first paint in 1.10-1.12 times a bare window's time; a label that
// shaped its text once did it in 1.05-1.09 (some 4 % of the start-up), one
// that remembered its height at each width in 1.11-1.14.

#include <QLabel>

namespace veltrace {

QLabel* wrapLabel(const QString& text, QWidget* parent);

}  // namespace veltrace
