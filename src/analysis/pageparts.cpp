/*
 * Helpers that build the labels, buttons and frames of the analysis pages, plus their base class.
 * Sizing works in two steps: caption() marks enlarged text with a fontScale property, and
 * scaleFonts() later reads that property when the window sets a base pixel size. keepWidth() ties
 * a fixed width to the current font so it stays right after such rescaling, and withUnit() joins a
 * value and its unit into one widget that a picture can pin.
 */
#include "analysis/pageparts.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/fittext.h"
#include "widgets/lettering.h"
#include "widgets/wraplabel.h"

namespace veltrace {

// The root gets the size too. Example: pixels 12 on a heading with fontScale 1.4 gives 16.8,
// rounded to 17; qMax keeps at least 1 pixel.
void scaleFonts(QWidget* root, int pixels) {
    auto apply = [pixels](QWidget* w) {
        const QVariant s = w->property("fontScale");
        const qreal scale = s.isValid() ? s.toReal() : 1.0;
        QFont f = w->font();
        f.setPixelSize(qMax(1, qRound(pixels * scale)));
        w->setFont(f);
    };
    apply(root);
    for (QWidget* w : root->findChildren<QWidget*>()) apply(w);
}

QLabel* caption(const QString& text, QWidget* parent, bool bold, qreal scale) {
    auto* l = wrapLabel(text, parent);
    // Captions are single-line by default; callers that need wrapping turn it back on.
    l->setWordWrap(false);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    // The property is only set for other sizes; scaleFonts treats a missing property as 1.
    if (scale != 1.0) l->setProperty("fontScale", scale);
    return l;
}

QLabel* valueLabel(const char* name, QWidget* parent, Qt::Alignment align) {
    auto* l = new FitLabel(Qt::ElideRight, parent);
    l->setObjectName(name);
    // Plain text, so value strings are never read as rich text.
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

QPushButton* button(const char* name, const QString& text, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    // With autoDefault off, Return on a focused button does not click it; Space still does.
    b->setAutoDefault(false);
    return b;
}

QGroupBox* noteFrame(const char* name, const QStringList& lines, QWidget* parent) {
    auto* frame = new QGroupBox("Note:", parent);
    frame->setObjectName(name);
    auto* lay = new QVBoxLayout(frame);
    for (const QString& line : lines) {
        lay->addWidget(wrapLabel(line, frame));
    }
    return frame;
}

void keepWidth(QWidget* w, int chars) {
    refitOnFontChange(w, [w, chars] {
        // The width is that of chars eights plus 12 pixels. With 8-pixel digits and chars 9 it is
        // 84. It is worked out again whenever the font changes.
        w->setFixedWidth(w->fontMetrics().horizontalAdvance(QString(chars, '8')) + 12);
    });
}

QWidget* withUnit(QWidget* value, const char* unitName, const QString& unit, QWidget* parent,
                  int chars) {
    auto* pair = new QWidget(parent);
    auto* lay = new QHBoxLayout(pair);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(4);
    auto* u = new QLabel(unit, pair);
    u->setObjectName(unitName);
    // Reparenting moves the value into the pair, whatever parent it had before, including none.
    value->setParent(pair);
    // With chars 0 no fixed width is set, so the value's width follows its text.
    if (chars > 0) keepWidth(value, chars);
    lay->addWidget(value);
    lay->addWidget(u);
    return pair;
}

AnalysisPage::AnalysisPage(const char* name, const QString& title, QWidget* parent)
    : QGroupBox(title, parent) {
    setObjectName(name);
}

}  // namespace veltrace
