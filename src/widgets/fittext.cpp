#include "widgets/fittext.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace veltrace {

FitLabel::FitLabel(Qt::TextElideMode mode, QWidget* parent) : QLabel(parent), mode_(mode) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

QRect FitLabel::textRect() const {
    const int m = margin();
    return contentsRect().adjusted(m, m, -m, -m);
}

QString FitLabel::shownText() const {
    const QString t = text();
    const int room = textRect().width();
    if (fontMetrics().horizontalAdvance(t) <= room) return t;
    return fontMetrics().elidedText(t, mode_, room);
}

// As high as a label, but content with a few letters' width: the layout
// gives it what room there is and the text is cut to that.
QSize FitLabel::minimumSizeHint() const {
    const QSize full = QLabel::minimumSizeHint();
    const int few = fontMetrics().horizontalAdvance(QStringLiteral("0000\u2026")) +
                    (width() - textRect().width());
    return QSize(qMin(full.width(), few), full.height());
}

void FitLabel::paintEvent(QPaintEvent* event) {
    const QString shown = shownText();
    if (shown == text()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    Qt::Alignment align = alignment();
    if (mode_ == Qt::ElideRight)
        align = (align & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;  // the first digit shows
    style()->drawItemText(&p, textRect(), int(QStyle::visualAlignment(layoutDirection(), align)),
                          palette(), isEnabled(), shown, foregroundRole());
}

bool FitLabel::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const QString tip = shownText() == text() ? QString() : text();
        if (toolTip() != tip) setToolTip(tip);
    }
    return QLabel::event(event);
}

namespace {

class StartKeeper : public QObject {
public:
    explicit StartKeeper(QLineEdit* box) : QObject(box), box_(box) {
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this] {
            if (!editing()) showStart();
        });
        showStart();
    }

    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
        case QEvent::FocusIn:
            // Typing goes on at the end, as it did before the start was
            // shown, also when the focus came with the window's activation.
            if (homed_) box_->end(false);
            homed_ = false;
            break;
        case QEvent::FocusOut: {
            // A message box or a menu taking the focus for a while is not
            // leaving the box.
            const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
            if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason &&
                r != Qt::MenuBarFocusReason)
                showStart();
            break;
        }
        case QEvent::ToolTip: {
            const QString tip = fits() ? QString() : box_->text();
            if (box_->toolTip() != tip) box_->setToolTip(tip);
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    // The box keeps the focus of its window while a message box is up.
    bool editing() const { return box_->window()->focusWidget() == box_ && box_->isVisible(); }

    void showStart() {
        box_->home(false);
        homed_ = true;
    }

    bool fits() const {
        QStyleOptionFrame opt;
        opt.initFrom(box_);
        opt.lineWidth =
            box_->hasFrame() ? box_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box_) : 0;
        const QRect r = box_->style()
                            ->subElementRect(QStyle::SE_LineEditContents, &opt, box_)
                            .marginsRemoved(box_->textMargins());
        const int cursorRoom = 4;  // the line edit keeps 2 pixels each side
        return box_->fontMetrics().horizontalAdvance(box_->text()) <= r.width() - cursorRoom;
    }

    bool homed_ = false;
    QLineEdit* box_;
};

}  // namespace

void showStartWhenIdle(QLineEdit* box) { new StartKeeper(box); }

}  // namespace veltrace
