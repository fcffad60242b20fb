#include "platform/qtplatform.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QAbstractItemView>

#include "widgets/lettering.h"

namespace veltrace {

QtPrinter::QtPrinter() = default;
QtPrinter::~QtPrinter() = default;

static std::unique_ptr<QPrinter> defaultPrinter() {
    if (QPrinterInfo::defaultPrinter().isNull() && QPrinterInfo::availablePrinters().isEmpty())
        return nullptr;
    return std::make_unique<QPrinter>(QPrinter::HighResolution);
}

QSize QtPrinter::pageSize() {
    if (!printer_) printer_ = defaultPrinter();
    if (!printer_) return {};
    // Points are 1/72 in; the windows work in logical pixels at 96 per inch.
    const QSizeF pt = printer_->pageLayout().fullRectPoints().size();
    return QSizeF(pt.width() * 96.0 / 72.0, pt.height() * 96.0 / 72.0).toSize();
}

bool QtPrinter::selectPrinter(QWidget* parent) {
    if (painter_) return false;
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer_.get(), parent);
    return dialog.exec() == QDialog::Accepted;
}

bool QtPrinter::printImage(const QImage& image) {
    if (!printer_ || image.isNull() || painter_) return false;
    QPainter painter;
    if (!painter.begin(printer_.get())) return false;
    // The window was sized to the page's proportions: it goes across the
    // page's width, top aligned.
    const QRect page = painter.viewport();
    const QSize fitted = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), fitted), image);
    return painter.end() && printer_->printerState() != QPrinter::Error;
}

QPainter* QtPrinter::beginDocument() {
    // A document left open would otherwise lose its printer under it.
    if (painter_) abortDocument();
    printer_ = defaultPrinter();
    if (!printer_) return nullptr;
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        painter_.reset();
        return nullptr;
    }
    return painter_.get();
}

bool QtPrinter::endDocument() {
    if (!painter_) return false;
    const bool ok = painter_->end();
    painter_.reset();
    return ok && printer_->printerState() != QPrinter::Error;
}

void QtPrinter::abortDocument() {
    if (printer_ && painter_ && painter_->isActive()) printer_->abort();
    if (painter_ && painter_->isActive()) painter_->end();
    painter_.reset();
}

QString keepHyphenatedWords(const QString& text, const QFont& font) {
    // U+2011 where the font draws it; otherwise a word joiner after the
    // hyphen, which draws nothing and forbids the break all the same.
    const bool nonBreaking = QFontMetrics(font).inFontUcs4(0x2011);
    QString out;
    out.reserve(text.size() + 4);
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool inWord = c == u'-' && i > 0 && i + 1 < text.size() &&
                            text.at(i - 1).isLetterOrNumber() && text.at(i + 1).isLetterOrNumber();
        if (!inWord)
            out += c;
        else if (nonBreaking)
            out += QChar(0x2011);
        else
            out += QStringLiteral("-\u2060");
    }
    return out;
}

std::unique_ptr<QMessageBox> messageBox(QWidget* parent, const Message& m) {
    auto box = std::make_unique<QMessageBox>(parent);
    followWindowFont(box.get(), parent);
    box->setWindowTitle(QString::fromStdString(m.title));
    box->setTextFormat(Qt::PlainText);
    box->setText(keepHyphenatedWords(QString::fromStdString(m.text), box->font()));
    switch (m.icon) {
    case Icon::None: box->setIcon(QMessageBox::NoIcon); break;
    case Icon::Exclamation: box->setIcon(QMessageBox::Warning); break;
    case Icon::Question: box->setIcon(QMessageBox::Question); break;
    case Icon::Information: box->setIcon(QMessageBox::Information); break;
    }
    switch (m.buttons) {
    case Buttons::Ok: box->setStandardButtons(QMessageBox::Ok); break;
    case Buttons::OkCancel: box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Buttons::YesNo: box->setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::YesNoCancel:
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    return box;
}

Answer QtPlatform::showMessage(QWidget* parent, const Message& m) {
    const std::unique_ptr<QMessageBox> box = messageBox(parent, m);
    switch (box->exec()) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return m.buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }
}

QString qtNameFilter(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    if (parts.size() < 2) return filter;
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        const QString pattern = parts[i + 1].trimmed();
        // Qt shows the pattern after the description; one that names it
        // already would show it twice.
        const QString named = u'(' + pattern + u')';
        if (description.endsWith(named)) description.chop(named.size());
        filters << description.trimmed() + QStringLiteral(" (") + pattern + u')';
    }
    return filters.join(QStringLiteral(";;"));
}

void setUpFileDialog(QFileDialog& dialog, QWidget* owner, const CommonDialog& d, bool save) {
    // Qt's own dialog, so that it can take the owner's lettering.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    followWindowFont(&dialog, owner);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(qtNameFilter(d.filter));
    if (save) dialog.setOption(QFileDialog::DontConfirmOverwrite, !d.overwritePrompt);
    if (!d.fileName.isEmpty()) dialog.selectFile(d.fileName);
    // Qt sizes its dialog for the desktop's lettering: a larger one needs
    // room in proportion, within the owner's screen.
    const qreal grown = qreal(QFontInfo(dialog.font()).pixelSize()) /
                        QFontInfo(QApplication::font()).pixelSize();
    if (grown <= 1.05) return;
    QSize size = (QSizeF(dialog.size()) * grown).toSize();
    if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 0.9);
    dialog.resize(size);
    // The places on the left keep their names readable.
    if (auto* places = dialog.findChild<QAbstractItemView*>(QStringLiteral("sidebar"))) {
        const int word = QFontMetrics(dialog.font()).horizontalAdvance(QStringLiteral("Computer"));
        places->setMinimumWidth(word + places->iconSize().width() + 48);
    }
}

std::optional<QString> QtPlatform::showOpen(QWidget* parent, const CommonDialog& d) {
    QFileDialog dialog(parent);
    setUpFileDialog(dialog, parent, d, false);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QString> QtPlatform::showSave(QWidget* parent, const CommonDialog& d) {
    QFileDialog dialog(parent);
    setUpFileDialog(dialog, parent, d, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

QImage QtPlatform::captureScreen() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    return screen->grabWindow(0).toImage();
}

}  // namespace veltrace
