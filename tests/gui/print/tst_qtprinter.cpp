#include <QPrinterInfo>
#include <QtTest>

#include "platform/qtplatform.h"
#include "support/guifixture.h"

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
        QVERIFY(printer.beginDocument("Page") == nullptr);
        QVERIFY(!printer.endDocument());
        printer.abortDocument();
        QWidget window;
        window.resize(10, 10);
        QVERIFY(!printer.printWindow(&window, "Window"));
    }
};

VT_GUI_TEST_MAIN(TestQtPrinter)
#include "tst_qtprinter.moc"
