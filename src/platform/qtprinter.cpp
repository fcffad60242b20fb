#include "platform/qtprinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>
#include <QWidget>
#include <algorithm>

#ifdef VT_HAVE_CUPS
#include "platform/cupsjob.h"
#endif

namespace veltrace {

QtPrinter::QtPrinter() = default;
QtPrinter::~QtPrinter() { abortDocument(); }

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

bool QtPrinter::printWindow(QWidget* window, const QString& title) {
    if (!window || painter_) return false;
    QPainter* painter = startJob(title);
    if (!painter) return false;
    // Layouts settle on posted events; the page must show the window's new size.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QRect page = painter->viewport();
    const double scale =
        std::min(page.width() / double(window->width()), page.height() / double(window->height()));
    painter->scale(scale, scale);
    window->render(painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return finishJob();
}

QPainter* QtPrinter::beginDocument(const QString& title) {
    // A document left open would otherwise lose its printer under it.
    if (painter_) abortDocument();
    printer_ = defaultPrinter();
    if (!printer_) return nullptr;
    return startJob(title);
}

bool QtPrinter::endDocument() {
    if (!painter_) return false;
    return finishJob();
}

void QtPrinter::abortDocument() {
    if (painter_ && painter_->isActive()) {
        if (!spool_) printer_->abort();
        painter_->end();
    }
    painter_.reset();
    // A spooled page that was never submitted is simply dropped.
    spool_.reset();
    spoolFile_.reset();
}

QPainter* QtPrinter::startJob(const QString& title) {
    if (!printer_) return nullptr;
    title_ = title;
    printer_->setDocName(title);
    QPrinter* device = printer_.get();
#ifdef VT_HAVE_CUPS
    if (printer_->outputFormat() == QPrinter::NativeFormat && !printer_->printerName().isEmpty()) {
        spoolFile_ = std::make_unique<QTemporaryFile>(QDir::tempPath() + "/veltrace-XXXXXX.pdf");
        if (!spoolFile_->open()) {
            spoolFile_.reset();
            return nullptr;
        }
        spoolFile_->close();
        spool_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        spool_->setOutputFormat(QPrinter::PdfFormat);
        spool_->setOutputFileName(spoolFile_->fileName());
        spool_->setPageLayout(printer_->pageLayout());
        spool_->setColorMode(printer_->colorMode());
        spool_->setDocName(title);
        spool_->setCreator("Veltrace");
        device = spool_.get();
    }
#endif
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(device)) {
        abortDocument();
        return nullptr;
    }
    return painter_.get();
}

#ifdef VT_HAVE_CUPS
// What the printer dialog chose beyond the page itself.
static QStringList cupsOptions(QPrinter& printer) {
    // Qt's CUPS engine keeps the dialog's options under this private key.
    const auto optionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);
    QStringList options = printer.printEngine()->property(optionsKey).toStringList();
    options << "media" << printer.pageLayout().pageSize().key();
    if (printer.copyCount() > 1) options << "copies" << QString::number(printer.copyCount());
    return options;
}
#endif

bool QtPrinter::finishJob() {
    const bool painted = painter_->end();
    painter_.reset();
    if (!spool_) return painted && printer_->printerState() != QPrinter::Error;
    bool printed = false;
#ifdef VT_HAVE_CUPS
    spool_.reset();
    if (painted) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        printed = printPdfOnCups(printer_->printerName(), spoolFile_->fileName(), title_,
                                 cupsOptions(*printer_), jobWait_);
        QGuiApplication::restoreOverrideCursor();
    }
#endif
    spool_.reset();
    spoolFile_.reset();
    return printed;
}

}  // namespace veltrace
