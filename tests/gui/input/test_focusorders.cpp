// Where the program puts the focus into a box while another window is active
// (a result dialog, a message box, the other main window), the box is
// highlighted once its window comes back, so what is typed replaces the
// value. Runs on the offscreen platform and under Xvfb with a window manager.
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include "analysis/analysiswindow.h"
#include "app/program.h"
#include "dialogs/cgdialog.h"
#include "dialogs/rrcdialog.h"
#include "inputfixture.h"

using namespace veltrace;

namespace {

// Waits for the application's own idea of the active window: a dialog's
// QWindow counts as active while its transient parent is.
bool activate(QWidget* w) {
    w->activateWindow();
    return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; });
}

// Boxes painted highlighted although the focus is elsewhere.
QStringList staleHighlights(QWidget* window) {
    QStringList stale;
    for (EntryBox* b : window->findChildren<EntryBox*>())
        if (b->isHighlighted() && QApplication::focusWidget() != b) stale << b->objectName();
    return stale;
}

}  // namespace

class FocusOrdersTest : public QObject {
    Q_OBJECT
    ScriptedPlatform platform;
    std::unique_ptr<Program> program;
    std::unique_ptr<QWidget> messageBox;  // takes the activation as a real message box does

    InputWindow& input() { return program->input(); }
    AnalysisWindow* analysis() { return static_cast<AnalysisWindow*>(program->analysisWindow()); }

    // The window manager gives `window` the activation back; its focus box
    // is highlighted and typing replaces the value.
    void typeReplaces(QWidget* window, EntryBox* box, const QString& typed) {
        QVERIFY(activate(window));
        QCOMPARE(QApplication::focusWidget(), box);
        QVERIFY(box->isHighlighted());
        QTest::keyClicks(box, typed);
        QCOMPARE(box->text(), typed);
        QCOMPARE(staleHighlights(window), QStringList());
    }

private slots:
    void init() {
        platform = {};
        program = std::make_unique<Program>(platform);
        program->start(QSize(1024, 768));
        for (const auto& [i, t] : kCompleteCar) input().inputs().setText(i, t);
        QVERIFY(activate(&input()));
        messageBox = std::make_unique<QWidget>();
        messageBox->setWindowTitle("Please Read");
        messageBox->setGeometry(300, 300, 200, 100);
    }
    void cleanup() {
        QCOMPARE(platform.unanswered, 0);
        QVERIFY(platform.answers.empty());
        program.reset();
        messageBox.reset();
    }

    // The cg dialog's Okay selects Unsprung Weight while the dialog is active.
    void cgOkay() {
        input().selectTab(Tab::CenterOfGravity);
        QTest::mouseClick(input().findChild<QPushButton*>("btnapply2"), Qt::LeftButton);
        QVERIFY(input().cgDialog());
        QVERIFY(activate(input().cgDialog()));
        QTest::keyClick(input().cgDialog()->okayButton(), Qt::Key_Return);
        QCOMPARE(input().currentTab(), Tab::UnsprungWeight);
        QCOMPARE(input().boxes().box(Input::UnsprungLF)->text(), QString("90"));
        typeReplaces(&input(), input().boxes().box(Input::UnsprungLF), "6.5");
    }

    // The rrc dialog's Okay opens the left front motion-ratio screen.
    void rrcOkay() {
        input().selectTab(Tab::RearRollCenter);
        QTest::mouseClick(input().findChild<QPushButton*>("btnapply8"), Qt::LeftButton);
        QVERIFY(input().rrcDialog());
        QVERIFY(activate(input().rrcDialog()));
        QTest::keyClick(input().rrcDialog()->okayButton(), Qt::Key_Return);
        QCOMPARE(input().currentTab(), Tab::MotionRatios);
        QCOMPARE(input().boxes().box(Input::LFPivotToSpring)->text(), QString("9"));
        typeReplaces(&input(), input().boxes().box(Input::LFPivotToSpring), "6.5");
    }

    void analysisPageFromTheMenu_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<AnalysisTab>("tab");
        QTest::addColumn<AnalysisBox>("box");
        QTest::addColumn<QString>("shown");
        QTest::newRow("jack weight, left front")
            << "mnujacksweight" << AnalysisTab::JackWeight << AnalysisBox::JackLF << "850";
        QTest::newRow("weight transfer, corner time")
            << "mnuweighttransfer" << AnalysisTab::WeightTransfer << AnalysisBox::CornerTime << "0";
    }
    // An analysis page opened from the Analysis menu, twice: the second time
    // the same window and the same box come back.
    void analysisPageFromTheMenu() {
        QFETCH(QString, item);
        QFETCH(AnalysisTab, tab);
        QFETCH(AnalysisBox, box);
        QFETCH(QString, shown);
        const char* typed[2] = {"820", "1.5"};
        for (int round = 0; round < 2; ++round) {
            input().selectTab(Tab::ScaleWeight);
            input().menuItem(item)->trigger();
            QVERIFY(analysis());
            QCOMPARE(analysis()->currentTab(), tab);
            EntryBox* b = analysis()->box(box);
            if (round == 0) QCOMPARE(b->text(), shown);
            typeReplaces(analysis(), b, typed[round]);
            analysis()->findChild<QAction*>("back")->trigger();
            QVERIFY(activate(&input()));
        }
    }

    // Alt+F, S on a fresh box saves the value it shows, and Escape out of
    // the menu leaves the box fresh.
    void menuKeysKeepTheValue() {
        QTemporaryDir dir;
        const QString path = dir.filePath("car.qbx");
        input().inputs().setText(Input::Wheelbase, "1250");
        input().selectTab(Tab::Wheelbase);
        EntryBox* box = input().boxes().box(Input::Wheelbase);
        QVERIFY(box->isHighlighted());
        QTest::keyClick(box, Qt::Key_F, Qt::AltModifier);
        QMenu* file = nullptr;
        QTRY_VERIFY((file = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        platform.files = {path};
        QTest::keyClick(file, Qt::Key_S);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readLine().trimmed(), QByteArray("1250"));
        QCOMPARE(box->text(), QString("1250"));

        QTest::keyClick(box, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY((file = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        QTest::keyClick(file, Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        if (QApplication::focusWidget() != box)  // the menu bar kept the keys: Escape again
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        typeReplaces(&input(), box, "6.5");
    }

    void tireCenterQuestion_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }
    // The question takes the activation from the input window. No puts the
    // focus on Apply meanwhile; Yes leaves it in the box, asked once.
    void tireCenterQuestion() {
        QFETCH(bool, yes);
        input().car().cgpos[1] = 18;  // the fuel calculation needs the CG height
        input().inputs().setText(Input::FuelGallons, "10");
        platform.answers = {yes ? Answer::Yes : Answer::No};
        platform.whileShowing = [this] {
            messageBox->show();
            QVERIFY(activate(messageBox.get()));
        };
        input().selectTab(Tab::TireCenters);
        messageBox->hide();
        QCOMPARE(platform.titles(), std::vector<std::string>{"Please Read"});
        if (yes) {
            QCOMPARE(input().inputs().text(Input::FuelGallons), std::string("0"));
            typeReplaces(&input(), input().boxes().box(Input::TireCenterRF), "31");
        } else {
            QVERIFY(activate(&input()));
            QCOMPARE(QApplication::focusWidget()->objectName(), QString("btnapply1"));
            QCOMPARE(staleHighlights(&input()), QStringList());
            QCOMPARE(input().inputs().text(Input::FuelGallons), std::string("10"));
        }
        QCOMPARE(platform.shown.size(), size_t(1));
    }
};

VT_GUI_TEST_MAIN(FocusOrdersTest)
#include "test_focusorders.moc"
