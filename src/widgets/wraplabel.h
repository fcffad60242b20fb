#pragma once
// A word-wrapped plain-text label that shapes its text once. QLabel shapes
// the whole text again for every size question and every paint, and a page
// of wrapped descriptions is asked dozens of times at different widths while
// a window settles, which made the first paint of the input window slow.
// Here the text is shaped once, unwrapped; sizes at other widths come from
// where its lines may break, and only a width that is painted gets a layout
// of its own (text with tabs or letters from other fonts is laid out at every
// width asked about). It measures and draws exactly as QLabel does; anything
// other than wrapped plain text is left to QLabel.

#include <QLabel>
#include <QTextLayout>
#include <memory>
#include <vector>

namespace veltrace {

class WrapLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrapLabel(const QString& text = QString(), QWidget* parent = nullptr);
    ~WrapLabel() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The text broken into lines at one width.
    struct Lines {
        int width = 0;
        QSize size;  // the bounding size of the lines
        std::unique_ptr<QTextLayout> layout;
    };
    // A stretch of unwrapped text between two places a line may break, in
    // pixels from the start of its paragraph; `end` leaves out its blanks.
    struct Piece {
        qreal start = 0;
        qreal end = 0;
        qreal overhang = 0;    // of its last letter past its advance
        bool blank = false;    // only blanks: they go with the next word,
        qreal blankWidth = 0;  // unless they are wider than the line
    };
    struct Paragraph {
        qreal lineHeight = 0;
        std::vector<Piece> pieces;
    };

    bool wrapsPlainText() const;
    bool leftAligned() const;
    // Forgets everything measured once the text or the alignment changed.
    void checkText() const;
    void forget() const;
    void measureUnwrapped() const;
    Lines breakLines(int textWidth) const;
    // Greedy breaking worked out from the pieces, without shaping again.
    QSize predictedSize(int textWidth) const;
    // A layout already made that answers this width, or null.
    const Lines* keptLines(int textWidth, bool sameWidth) const;
    const Lines& keep(int textWidth) const;
    QSize textSize(int textWidth) const;
    const Lines& linesToPaint(int textWidth);
    int longestPiece() const;
    // As QLabel measures: `width` is the whole label's, -1 picks a width.
    QSize sizeForWidth(int width) const;
    int indentation() const;
    // Margins, contents margins and indent beside the text.
    int horizontalExtra() const;

    mutable QString text_;
    mutable Qt::Alignment alignment_;
    mutable bool measured_ = false;
    mutable Lines unwrapped_;
    mutable std::vector<Paragraph> paragraphs_;
    mutable qreal leading_ = 0;
    mutable bool predictable_ = true;
    mutable std::vector<Lines> broken_;
};

}  // namespace veltrace
