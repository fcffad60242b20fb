#pragma once
// The words of the three A-arm help screens.

#include <QString>

namespace veltrace {

constexpr int helpScreens = 3;

// The text of screen 1..3 exactly as written, paragraphs run together and
// parted by long runs of blanks.
QString helpText(int screen);

// The same words with each long run of blanks turned into a paragraph
// break, for a word-wrapped label. Double blanks after a full stop stay.
QString helpParagraphs(const QString& text);

}  // namespace veltrace
