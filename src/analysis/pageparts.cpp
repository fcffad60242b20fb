#include "analysis/pageparts.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/fittext.h"
#include "widgets/wraplabel.h"

namespace veltrace {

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
    l->setWordWrap(false);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    if (scale != 1.0) l->setProperty("fontScale", scale);
    return l;
}

QLabel* valueLabel(const char* name, QWidget* parent, Qt::Alignment align) {
    auto* l = new FitLabel(Qt::ElideRight, parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

QPushButton* button(const char* name, const QString& text, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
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

namespace {

// Gives a widget room for a number of characters in its current font.
class WidthKeeper : public QObject {
public:
    WidthKeeper(QWidget* w, int chars) : QObject(w), w_(w), chars_(chars) {
        w->installEventFilter(this);
        fit();
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::FontChange) fit();
        return false;
    }

private:
    void fit() { w_->setFixedWidth(w_->fontMetrics().horizontalAdvance(QString(chars_, '8')) + 12); }
    QWidget* w_;
    int chars_;
};

}  // namespace

void keepWidth(QWidget* w, int chars) { new WidthKeeper(w, chars); }

QWidget* withUnit(QWidget* value, const char* unitName, const QString& unit, QWidget* parent,
                  int chars) {
    auto* pair = new QWidget(parent);
    auto* lay = new QHBoxLayout(pair);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(4);
    auto* u = new QLabel(unit, pair);
    u->setObjectName(unitName);
    value->setParent(pair);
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
