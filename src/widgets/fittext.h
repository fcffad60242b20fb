#pragma once
// Texts longer than the room they are given. A number shows its first
// digits, a path its beginning and its end, and the whole text is in the
// tooltip; neither ever asks a window for more room than it has.

#include <QLabel>

class QLineEdit;

namespace veltrace {

// A one-line plain-text label. A text that does not fit is cut with an
// ellipsis: at the end (Qt::ElideRight, numbers; shown from the left edge
// whatever the alignment) or in the middle (Qt::ElideMiddle, paths). Its
// tooltip is its own: the whole text while the text is cut, none otherwise.
class FitLabel : public QLabel {
    Q_OBJECT
public:
    explicit FitLabel(Qt::TextElideMode mode = Qt::ElideRight, QWidget* parent = nullptr);

    // The text as it is painted at the present width.
    QString shownText() const;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QRect textRect() const;
    Qt::TextElideMode mode_;
};

// A line edit that is not being edited shows the start of its text; the
// focus arriving puts the cursor back at the end. While the text is wider
// than the box, its tooltip is the whole text.
void showStartWhenIdle(QLineEdit* box);

}  // namespace veltrace
