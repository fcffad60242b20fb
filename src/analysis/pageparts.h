#pragma once
// Small pieces the analysis pages are built from.

#include <QGroupBox>
#include <QLabel>
#include <QString>

#include "calc/inputtexts.h"
#include "platform/platform.h"

class QPushButton;

namespace veltrace {

// What every page may use: the car, the live inputs and the platform; the
// window is the parent of message boxes.
struct AnalysisContext {
    Platform& platform;
    CarData& car;
    InputTexts& inputs;
    QWidget* window = nullptr;
};

// Fonts follow the window's size: every widget under `root` gets `pixels`
// times its "fontScale" property (1 when unset), keeping its weight.
void scaleFonts(QWidget* root, int pixels);

// A caption label; `scale` enlarges headings.
QLabel* caption(const QString& text, QWidget* parent, bool bold = false, qreal scale = 1.0);
// A value label that starts empty (`name` is its control name). A value too
// long for its room shows its first digits and the rest in the tooltip.
QLabel* valueLabel(const char* name, QWidget* parent, Qt::Alignment align = Qt::AlignCenter);
QPushButton* button(const char* name, const QString& text, QWidget* parent);

// A labelled frame ("Note:") holding word-wrapped lines.
QGroupBox* noteFrame(const char* name, const QStringList& lines, QWidget* parent);

// Gives `w` a fixed width of `chars` digits in whatever font it gets.
void keepWidth(QWidget* w, int chars);

// A value and its unit side by side ("812.3 lbs."), placed as one piece on a
// picture. The value keeps room for `chars` characters; with 0 it is as wide
// as its text (the picture then places it again after a change).
QWidget* withUnit(QWidget* value, const char* unitName, const QString& unit, QWidget* parent,
                  int chars = 0);

// A page of the window: a titled frame.
class AnalysisPage : public QGroupBox {
public:
    AnalysisPage(const char* name, const QString& title, QWidget* parent);
};

}  // namespace veltrace
