#include <QPrinterInfo>
#include <QtTest>

#include "platform/qtplatform.h"

using namespace veltrace;

// The desktop printer service on a machine without printers: every
// operation reports its failure instead of pretending to print.
class TestQtPrinter : public QObject {
    Q_OBJECT
private slots:
    void noPrinterFailsEveryOperation() {
        if (!QPrinterInfo::availablePrinters().isEmpty() || !QPrinterInfo::defaultPrinter().isNull())
            QSKIP("a printer is installed here");
        QtPrinter printer;
        QVERIFY(printer.pageSize().isEmpty());
        QVERIFY(printer.beginDocument() == nullptr);
        QVERIFY(!printer.endDocument());
        printer.abortDocument();
        QImage page(10, 10, QImage::Format_RGB32);
        page.fill(Qt::white);
        QVERIFY(!printer.printImage(page));
    }
};

QTEST_MAIN(TestQtPrinter)
#include "tst_qtprinter.moc"
