// Windows of their own (message boxes, result dialogs, menus, file dialogs,
// the printer choice) letter as the window they belong to, at every window size.
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QtTest>

#include "analysis/analysiswindow.h"
#include "app/frontrollcenterpage.h"
#include "dialogs/cgdialog.h"
#include "dialogs/rcdialog.h"
#include "dialogs/rrcdialog.h"
#include "dialogs/wrdialog.h"
#include "inputfixture.h"
#include "platform/qtplatform.h"
#include "platform/qtprinter.h"
#include "widgets/entrybox.h"

using namespace veltrace;

namespace {

// Resolves the widget's font to whole pixels, so fonts set in points and fonts set in pixels
// compare on the same scale.
int px(const QWidget* w) { return QFontInfo(w->font()).pixelSize(); }

// Every widget of `top` (itself included) letters at `want` pixels.
void checkLettering(QWidget* top, int want, const char* what) {
    // findChildren returns descendants only, so the top widget is prepended to be checked as well.
    QList<QWidget*> all = top->findChildren<QWidget*>();
    all.prepend(top);
    int checked = 0;
    // Only labels, buttons, line edits and the top widget itself are checked; layouts' containers
    // and other widgets are skipped.
    for (QWidget* w : all) {
        if (!qobject_cast<QLabel*>(w) && !qobject_cast<QAbstractButton*>(w) &&
            !qobject_cast<QLineEdit*>(w) && w != top)
            continue;
        ++checked;
        QVERIFY2(px(w) == want, qPrintable(QStringLiteral("%1: %2 \"%3\" has %4 px, the window %5")
                                               .arg(what, w->metaObject()->className(),
                                                    w->objectName())
                                               .arg(px(w))
                                               .arg(want)));
    }
    // Requires at least one checked child besides the top, so a search that finds nothing cannot
    // pass; a menu is exempt because its entries are actions, not child widgets.
    QVERIFY2(checked > 1 || qobject_cast<QMenu*>(top), what);
}

}  // namespace

// Sizes the input or analysis window and checks that every window opened from it letters at the
// pixel size the window itself has.
class TestFontScale : public QObject {
    Q_OBJECT

private slots:
    // Two window sizes whose lettering is larger than the desktop's, and
    // different from each other.
    void inputWindow_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("700x525") << QSize(700, 525);
        QTest::newRow("1120x896") << QSize(1120, 896);
    }
    void inputWindow() {
        QFETCH(QSize, size);
        InputFixture f;
        InputWindow* w = f.window.get();
        w->resize(size);
        // Lets the resize be delivered, so the window's font follows its new size before it is
        // read.
        QCoreApplication::processEvents();
        const int want = px(w);
        // A scaled size equal to the desktop's would let an unscaled dialog pass, so the window
        // must letter larger.
        QVERIFY2(want > QFontInfo(QApplication::font()).pixelSize(), "the window is not scaled");

        checkLettering(messageBox(w, msg::importOffer).get(), want, "message box");

        QFileDialog files(w);
        setUpFileDialog(files, w, {"*.qbx", "DEZavu (*.qbx)|*.qbx", false}, false);
        checkLettering(&files, want, "file dialog");
        QFileDialog plain;
        setUpFileDialog(plain, nullptr, {"*.qbx", "DEZavu (*.qbx)|*.qbx", false}, false);
        // The same dialog with no owning window letters at the desktop size; the owned one must
        // have grown to fit its larger text.
        QVERIFY2(files.width() > plain.width(), "the dialog has no room for its larger lettering");

        // The menus, and a narrow window's overflow menu.
        auto menus = [w] {
            QCoreApplication::processEvents();
            return w->menuBar()->findChildren<QMenu*>();
        };
        for (QMenu* menu : menus()) checkLettering(menu, want, qPrintable(menu->title()));
        QVERIFY(menus().size() >= 7);
        // An entry box's own menu, and the printer choice.
        w->selectTab(Tab::Wheelbase);
        EntryBox* box = f.box(Input::Wheelbase);
        const QPoint middle = box->rect().center();
        // A keyboard context-menu event opens the box's own popup, which is then found as the
        // active popup widget.
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, middle, box->mapToGlobal(middle));
        QCoreApplication::sendEvent(box, &menuKey);
        auto* boxMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(boxMenu);
        checkLettering(boxMenu, want, "entry box menu");
        boxMenu->close();
        int printDialogPx = 0;
        // The hook records the print dialog's size and rejects it, so selectPrinter returns false;
        // if no QPrintDialog appears, printDialogPx stays 0 and the comparison fails.
        test::takeNextDialog([&printDialogPx](QDialog* dialog) {
            if (qobject_cast<QPrintDialog*>(dialog)) printDialogPx = px(dialog);
            dialog->reject();
        });
        QtPrinter printer;
        QVERIFY(!printer.selectPrinter(w));
        QCOMPARE(printDialogPx, want);

        checkLettering(w->frontRollCenterPage()->rcDialog(), want, "rc");
        // The complete car is loaded so that Apply on each tab produces a result dialog rather
        // than an error.
        f.load(kCompleteCar);
        w->selectTab(Tab::CenterOfGravity);
        f.child("btnapply2")->click();
        checkLettering(w->cgDialog(), want, "cg");
        // A message box over a result dialog letters as the dialog does.
        checkLettering(messageBox(w->cgDialog(), msg::cgUnlikely).get(), want, "box over cg");
        // Cancel closes each modal dialog before the next tab is entered.
        w->cgDialog()->cancelButton()->click();
        w->selectTab(Tab::RearRollCenter);
        f.child("btnapply8")->click();
        checkLettering(w->rrcDialog(), want, "rrc");
        w->rrcDialog()->cancelButton()->click();
        w->selectTab(Tab::SpringRates);
        f.child("btnapply11")->click();
        checkLettering(w->wrDialog(), want, "wr");

        // Open dialogs and menus follow a later change of the window's size.
        w->resize(640, 480);
        QCoreApplication::processEvents();
        const int smaller = px(w);
        // 640x480 is smaller than both data sizes, so the lettering must shrink, and each open
        // window must follow it.
        QVERIFY(smaller < want);
        checkLettering(w->wrDialog(), smaller, "wr after a resize");
        for (QMenu* menu : menus()) checkLettering(menu, smaller, "menu after a resize");
        checkLettering(&files, smaller, "file dialog after a resize");
        VT_CHECK_NO_SURPRISES(f);
    }

    void analysisWindow_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("700x420") << QSize(700, 420);
        QTest::newRow("1680x945") << QSize(1680, 945);
    }
    void analysisWindow() {
        QFETCH(QSize, size);
        ScriptedPlatform platform;
        CarData car;
        InputTexts inputs;
        AnalysisWindow w(platform, car, inputs);
        w.setFixedSize(size);
        w.show();
        QCoreApplication::processEvents();
        const int want = px(&w);
        // The expected size is height/44 kept within 11 to 24: 420/44 = 9 rises to 11, and 945/44
        // = 21 stays 21.
        QCOMPARE(want, qBound(11, size.height() / 44, 24));
        checkLettering(messageBox(&w, msg::weightTransferError).get(), want, "message box");
        // A box opened from an entry box inside the window must letter as the window does, not as
        // the entry box's parent chain defaults.
        QWidget* boxB = w.findChild<QWidget*>("txtinput1");
        checkLettering(messageBox(boxB, msg::weightTransferError).get(), want,
                       "box from an entry box");
    }
};

VT_GUI_TEST_MAIN(TestFontScale)
#include "test_fontscale.moc"
