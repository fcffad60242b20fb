#include "platform/qtprinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>
#include <QWidget>
#include <algorithm>

#include "widgets/lettering.h"

#ifdef VT_HAVE_CUPS
#include "platform/cupsjob.h"
#endif

namespace veltrace {

// Dots per inch of the PDF pages; lines and text stay vectors at any value.
constexpr int pdfResolution = 1200;

QtPrinter::QtPrinter() = default;
QtPrinter::~QtPrinter() { abortDocument(); }

static std::unique_ptr<QPrinter> defaultPrinter() {
    if (QPrinterInfo::defaultPrinter().isNull() && QPrinterInfo::availablePrinters().isEmpty())
        return nullptr;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // A new QPrinter starts on A4 whatever paper the printer holds; its own
    // default paper also brings the printer's margins.
    const QPageSize paper = QPrinterInfo::printerInfo(printer->printerName()).defaultPageSize();
    if (paper.isValid()) printer->setPageSize(paper);
    return printer;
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
    followWindowFont(&dialog, parent);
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
        if (!pdf_) printer_->abort();
        painter_->end();
    }
    painter_.reset();
    // A spooled page that was never submitted is simply dropped.
    pdf_.reset();
    spoolFile_.reset();
}

QPainter* QtPrinter::startJob(const QString& title) {
    if (!printer_) return nullptr;
    title_ = title;
    // Qt draws a window into a QPrinter through a bitmap; into a PDF writer
    // it draws the window's own lines and text. So wherever the page ends as
    // PDF anyway - a CUPS queue, or a file the user chose - a writer takes it.
    QString pdfPath;
    toFile_ = printer_->outputFormat() == QPrinter::PdfFormat && !printer_->outputFileName().isEmpty();
    if (toFile_) pdfPath = printer_->outputFileName();
#ifdef VT_HAVE_CUPS
    if (printer_->outputFormat() == QPrinter::NativeFormat && !printer_->printerName().isEmpty()) {
        spoolFile_ = std::make_unique<QTemporaryFile>(QDir::tempPath() + "/veltrace-XXXXXX.pdf");
        if (!spoolFile_->open()) {
            spoolFile_.reset();
            return nullptr;
        }
        spoolFile_->close();
        pdfPath = spoolFile_->fileName();
    }
#endif
    QPaintDevice* device = printer_.get();
    if (pdfPath.isEmpty()) printer_->setDocName(title);
    if (!pdfPath.isEmpty()) {
        pdf_ = std::make_unique<QPdfWriter>(pdfPath);
        pdf_->setResolution(pdfResolution);
        pdf_->setPageLayout(printer_->pageLayout());
        pdf_->setTitle(title);
        pdf_->setCreator("Veltrace");
        device = pdf_.get();
    }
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
    const bool toCups = spoolFile_ != nullptr;
    pdf_.reset();  // closes the file
    if (!toCups) {
        if (toFile_) return painted;
        return painted && printer_->printerState() != QPrinter::Error;
    }
    bool printed = false;
#ifdef VT_HAVE_CUPS
    if (painted) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        printed = printPdfOnCups(printer_->printerName(), spoolFile_->fileName(), title_,
                                 cupsOptions(*printer_), jobWait_);
        QGuiApplication::restoreOverrideCursor();
    }
#endif
    spoolFile_.reset();
    return printed;
}

}  // namespace veltrace
