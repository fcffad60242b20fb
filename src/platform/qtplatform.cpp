#include "platform/qtplatform.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>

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

Answer QtPlatform::showMessage(QWidget* parent, const Message& m) {
    QMessageBox box(parent);
    box.setWindowTitle(QString::fromStdString(m.title));
    box.setText(QString::fromStdString(m.text));
    switch (m.icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    }
    switch (m.buttons) {
    case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return m.buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }
}

QString qtNameFilter(const QString& filter) {
    const int bar = filter.indexOf('|');
    if (bar < 0) return filter;
    return filter.left(bar) + " (" + filter.mid(bar + 1) + ")";
}

std::optional<QString> QtPlatform::showOpen(QWidget* parent, const CommonDialog& d) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(qtNameFilter(d.filter));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QString> QtPlatform::showSave(QWidget* parent, const CommonDialog& d) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(qtNameFilter(d.filter));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !d.overwritePrompt);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

QImage QtPlatform::captureScreen() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    return screen->grabWindow(0).toImage();
}

}  // namespace veltrace
