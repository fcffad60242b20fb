#include "widgets/wraplabel.h"

#include <QEvent>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QStyleOption>
#include <QTextBoundaryFinder>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace veltrace {
namespace {

// Layouts kept: the widths painted lately, or asked about when the sizes
// cannot be worked out from the pieces.
constexpr std::size_t keptLayouts = 6;

}  // namespace

WrapLabel::WrapLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setText(text);
    setWordWrap(true);
}

WrapLabel::~WrapLabel() = default;

bool WrapLabel::wrapsPlainText() const {
    // A buddy makes '&' a mnemonic, which QLabel draws underlined.
    return wordWrap() && textFormat() == Qt::PlainText && !text().isEmpty() && !buddy();
}

bool WrapLabel::leftAligned() const {
    return (QStyle::visualAlignment(layoutDirection(), alignment()) &
            (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify)) ==
           Qt::AlignLeft;
}

void WrapLabel::checkText() const {
    if (measured_ && text() == text_ && alignment() == alignment_) return;
    forget();
    text_ = text();
    alignment_ = alignment();
    measureUnwrapped();
}

void WrapLabel::forget() const {
    measured_ = false;
    unwrapped_ = Lines();
    paragraphs_.clear();
    broken_.clear();
}

WrapLabel::Lines WrapLabel::breakLines(int textWidth) const {
    // As QLabel has QPainter::drawText read plain text: a new line breaks
    // the line, a return is a blank, tabs stop every eight x's, and 0x9c
    // ends the text.
    QString shown = text_.left(text_.indexOf(QChar(0x9c)));
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    shown.replace(QLatin1Char('\r'), QLatin1Char(' '));
    auto layout = std::make_unique<QTextLayout>(shown, font(), this);
    QTextOption option(QStyle::visualAlignment(layoutDirection(), alignment_) &
                       Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(layoutDirection());
    if (shown.contains(QLatin1Char('\t')))
        option.setTabStopDistance(
            qRound(QFontMetricsF(font(), this).horizontalAdvance(QLatin1Char('x')) * 8));
    layout->setTextOption(option);
    layout->setCacheEnabled(true);

    // Lines sit on whole pixels, each after the font's leading, the way
    // QPainter::drawText stacks them.
    qreal height = 0;
    qreal width = 0;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(std::max(textWidth, 0));
        height = std::ceil(height + leading_);
        line.setPosition(QPointF(0, height));
        height += line.height();
        width = std::max(width, line.naturalTextWidth());
    }
    layout->endLayout();

    Lines lines;
    lines.width = textWidth;
    lines.size = QSize(int(std::ceil(width)), int(std::ceil(height)));
    lines.layout = std::move(layout);
    return lines;
}

void WrapLabel::measureUnwrapped() const {
    const QFontMetricsF metrics(font(), this);
    leading_ = metrics.leading();
    unwrapped_ = breakLines(QWIDGETSIZE_MAX);
    paragraphs_.clear();
    const QTextLayout& layout = *unwrapped_.layout;
    const QString& text = layout.text();
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        Paragraph paragraph;
        paragraph.lineHeight = line.height();
        const int last = line.textStart() + line.textLength();
        breaks.setPosition(line.textStart());
        qreal x = line.cursorToX(line.textStart());
        for (int from = line.textStart(); from < last;) {
            int to = breaks.toNextBoundary();
            if (to < 0 || to > last) to = last;
            int end = to;
            while (end > from && text.at(end - 1).isSpace()) --end;
            const qreal next = line.cursorToX(to);
            Piece piece;
            piece.start = x;
            piece.end = end == to ? next : line.cursorToX(end);
            // The layout keeps a letter's ink inside the line, not just its advance.
            if (end > from && !text.at(end - 1).isSurrogate())
                piece.overhang = std::max(0.0, -metrics.rightBearing(text.at(end - 1)));
            piece.blank = end == from;
            piece.blankWidth = std::abs(next - piece.start);
            paragraph.pieces.push_back(piece);
            from = to;
            x = next;
        }
        paragraphs_.push_back(std::move(paragraph));
    }
    // Letters the font lacks come from other fonts, whose heights can make
    // some lines taller than others, and a tab reaches the next stop from
    // wherever its line starts: then only a layout can tell.
    const QList<QGlyphRun> runs = layout.glyphRuns();
    predictable_ = !text.contains(QLatin1Char('\t')) &&
                   std::all_of(runs.begin(), runs.end(), [&](const QGlyphRun& run) {
                       return run.rawFont() == runs.front().rawFont();
                   });
    measured_ = true;
}

QSize WrapLabel::predictedSize(int textWidth) const {
    if (textWidth >= unwrapped_.size.width()) return unwrapped_.size;
    qreal height = 0;
    qreal width = 0;
    for (const Paragraph& p : paragraphs_) {
        auto addLine = [&](qreal lineWidth) {
            height = std::ceil(height + leading_) + p.lineHeight;
            width = std::max(width, lineWidth);
        };
        if (p.pieces.empty()) addLine(0);
        // A line takes pieces while their words fit; its first word always
        // fits, with any blanks before it.
        for (std::size_t i = 0; i < p.pieces.size();) {
            const qreal x0 = p.pieces[i].start;
            std::size_t j = i;
            while (j + 1 < p.pieces.size() && p.pieces[j].blank &&
                   p.pieces[j].blankWidth <= textWidth)
                ++j;
            std::size_t last = j;
            for (++j; j < p.pieces.size(); ++j) {
                const qreal w = std::abs(p.pieces[j].end - x0);
                if (w + p.pieces[j].overhang > textWidth) break;
                last = j;
            }
            // A line that ends on a letter, not a blank, counts its ink.
            const Piece& end = p.pieces[last];
            const bool endsOnLetter = end.blankWidth == std::abs(end.end - end.start);
            addLine(std::abs(end.end - x0) + (endsOnLetter ? end.overhang : 0));
            i = j;
        }
    }
    return QSize(int(std::ceil(width)), int(std::ceil(height)));
}

const WrapLabel::Lines* WrapLabel::keptLines(int textWidth, bool sameWidth) const {
    // Greedy breaking gives the same lines at any width from the widest line
    // up to the width they were broken to.
    for (const Lines& l : broken_)
        if (l.width == textWidth ||
            (!sameWidth && l.size.width() <= textWidth && textWidth <= l.width))
            return &l;
    return nullptr;
}

const WrapLabel::Lines& WrapLabel::keep(int textWidth) const {
    if (broken_.size() >= keptLayouts) broken_.erase(broken_.begin());
    broken_.push_back(breakLines(textWidth));
    return broken_.back();
}

QSize WrapLabel::textSize(int textWidth) const {
    textWidth = std::max(textWidth, 0);
    if (const Lines* l = keptLines(textWidth, false)) return l->size;
    if (!predictable_) return keep(textWidth).size;
    return predictedSize(textWidth);
}

const WrapLabel::Lines& WrapLabel::linesToPaint(int textWidth) {
    textWidth = std::max(textWidth, 0);
    // Right or centred lines sit differently at every width.
    const bool left = leftAligned();
    if (textWidth >= unwrapped_.size.width() && left) return unwrapped_;
    if (const Lines* l = keptLines(textWidth, !left)) return *l;
    const QSize told = textSize(textWidth);
    if (const Lines* l = keptLines(textWidth, !left)) return *l;
    const Lines& lines = keep(textWidth);
    // The font broke the lines other than foreseen: the real size holds
    // from now on.
    if (lines.size != told) updateGeometry();
    return lines;
}

int WrapLabel::longestPiece() const {
    qreal longest = 0;
    for (const Paragraph& p : paragraphs_)
        for (const Piece& piece : p.pieces)
            longest = std::max(longest, std::abs(piece.end - piece.start));
    return int(std::ceil(longest));
}

int WrapLabel::indentation() const {
    int m = indent();
    if (m < 0 && frameWidth()) m = fontMetrics().horizontalAdvance(QLatin1Char('x')) - 2 * margin();
    return m;
}

int WrapLabel::horizontalExtra() const {
    int extra = 2 * margin() + contentsMargins().left() + contentsMargins().right();
    const int m = indentation();
    if (m > 0 && (alignment() & (Qt::AlignLeft | Qt::AlignRight))) extra += m;
    return extra;
}

QSize WrapLabel::sizeForWidth(int width) const {
    if (minimumWidth() > 0) width = std::max(width, minimumWidth());
    const int hextra = horizontalExtra();
    int vextra = 2 * margin() + contentsMargins().top() + contentsMargins().bottom();
    const int m = indentation();
    if (m > 0 && (alignment() & (Qt::AlignTop | Qt::AlignBottom))) vextra += m;

    // Without a width, try a line of 80 average characters, then narrower
    // while the text would stay short and wide.
    const bool tryWidth = width < 0;
    if (tryWidth) width = std::min(fontMetrics().averageCharWidth() * 80, maximumWidth());
    width -= hextra;
    const int lineSpacing = fontMetrics().lineSpacing();
    QSize text = textSize(width);
    if (tryWidth && text.height() < 4 * lineSpacing && text.width() > width / 2)
        text = textSize(width / 2);
    if (tryWidth && text.height() < 2 * lineSpacing && text.width() > width / 4)
        text = textSize(width / 4);
    return QSize(text.width() + hextra, text.height() + vextra).expandedTo(minimumSize());
}

QSize WrapLabel::sizeHint() const {
    if (!wrapsPlainText()) return QLabel::sizeHint();
    ensurePolished();
    checkText();
    return sizeForWidth(-1);
}

QSize WrapLabel::minimumSizeHint() const {
    if (!wrapsPlainText()) return QLabel::minimumSizeHint();
    ensurePolished();
    checkText();
    const QSize hint = sizeForWidth(-1);
    // As narrow as the longest word, as low as one line.
    // The pieces tell without breaking the text at every word.
    const int narrowest = predictable_
                              ? std::max(minimumWidth(), longestPiece() + horizontalExtra())
                              : sizeForWidth(0).width();
    QSize least(narrowest, sizeForWidth(QWIDGETSIZE_MAX).height());
    least.setHeight(std::min(least.height(), hint.height()));
    return least;
}

int WrapLabel::heightForWidth(int width) const {
    if (!wrapsPlainText()) return QLabel::heightForWidth(width);
    checkText();
    return sizeForWidth(width).height();
}

void WrapLabel::paintEvent(QPaintEvent* event) {
    if (!wrapsPlainText()) {
        QLabel::paintEvent(event);
        return;
    }
    checkText();
    QPainter painter(this);
    drawFrame(&painter);
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int m = indent();
    if (m < 0 && frameWidth()) m = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
    if (m > 0) {
        if (align & Qt::AlignLeft) area.setLeft(area.left() + m);
        if (align & Qt::AlignRight) area.setRight(area.right() - m);
        if (align & Qt::AlignTop) area.setTop(area.top() + m);
        if (align & Qt::AlignBottom) area.setBottom(area.bottom() - m);
    }

    // Lines past the bottom are left out, and the ones shown are placed as
    // if they were all there is, as QPainter::drawText does.
    const QTextLayout& layout = *linesToPaint(area.width()).layout;
    int shown = 0;
    qreal height = 0;
    while (shown < layout.lineCount() && height < area.height()) {
        const QTextLine line = layout.lineAt(shown++);
        height = line.y() + line.height();
    }
    qreal top = area.top();
    if (align & Qt::AlignBottom)
        top += area.height() - height;
    else if (align & Qt::AlignVCenter)
        top += (area.height() - height) / 2.0;

    QStyleOption option;
    option.initFrom(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    for (int i = 0; i < shown; ++i) layout.lineAt(i).draw(&painter, QPointF(area.left(), top));
}

void WrapLabel::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
        forget();
        break;
    default:
        break;
    }
    QLabel::changeEvent(event);
}

}  // namespace veltrace
