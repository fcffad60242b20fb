// The entry box on its own: which keys replace a value, what a paste may
// insert, the highlight as the focus and the window's activation come and go
// in either order, and what a box shows once the focus leaves it. Runs on the
// offscreen platform and, as its own test, under Xvfb with a window manager.
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "support/guifixture.h"
#include "widgets/entrybox.h"

using namespace veltrace;

namespace {

// A window with a button (which takes the focus when the window is first
// activated) and boxes A and B, and a second window that takes the
// activation as a message box or a dialog would.
struct Windows {
    // Main holds the button, the menu bar and both boxes. other stands in for the window that
    // takes the activation away.
    QWidget main;
    QWidget other;
    // Created without a parent; the layout and setMenuBar reparent them to main, which then owns
    // them.
    QPushButton* button = new QPushButton("Apply");
    QMenuBar* bar = new QMenuBar;
    EntryBox* a = new EntryBox;
    EntryBox* b = new EntryBox;
    // Counts of focusArrived signals for each box, compared at the end of focusOrders.
    int arrivedA = 0;
    int arrivedB = 0;

    Windows() {
        main.setWindowTitle("main");
        other.setWindowTitle("other");
        auto* lay = new QVBoxLayout(&main);
        bar->addMenu("&File")->addAction("&Save");
        lay->setMenuBar(bar);
        lay->addWidget(button);
        lay->addWidget(a);
        lay->addWidget(b);
        a->setObjectName("A");
        b->setObjectName("B");
        QObject::connect(a, &EntryBox::focusArrived, [this] { ++arrivedA; });
        QObject::connect(b, &EntryBox::focusArrived, [this] { ++arrivedB; });
        main.setGeometry(40, 40, 240, 120);
        other.setGeometry(320, 40, 160, 80);
        // Every test activates the window it needs, rather than relying on which of these two was
        // shown last.
        other.show();
        main.show();
    }
    // Any name other than "A" gives box B.
    EntryBox* box(const QString& name) { return name == "A" ? a : b; }
};

// The application's own idea of the active window is what focus follows.
bool activate(QWidget* w) {
    // activateWindow only makes a request. qWaitFor processes events until the application reports
    // this window as active, or until it times out, and the result tells the caller which
    // happened.
    w->activateWindow();
    return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; });
}

// Escape out of any open menu and the menu bar's key mode, as the user
// would, so that keys go to the box again.
void escapeMenus(QWidget* box) {
    // At most three Escapes, stopping as soon as the box has the focus again or nothing has it.
    for (int i = 0; i < 3 && QApplication::focusWidget() != box; ++i) {
        // An open popup gets the key first; otherwise whatever holds the focus does, such as the
        // menu bar in key mode.
        QWidget* to = QApplication::activePopupWidget();
        if (!to) to = QApplication::focusWidget();
        if (!to) break;
        QTest::keyClick(to, Qt::Key_Escape);
    }
}

QString litBoxes(Windows& w) {
    // Gives "AB" when both boxes are lit and "" when neither is.
    return QString(w.a->isHighlighted() ? "A" : "") + (w.b->isHighlighted() ? "B" : "");
}

}  // namespace

class EntryBoxTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and data row, so no row sees text from a previous row.
    void init() { QGuiApplication::clipboard()->clear(); }

    void keys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");  // what the key types, as the platform reports it
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("highlighted");
        // Modifiers are stored as int so the table can carry them; QKeyEvent gets them back as
        // flags.
        const int none = Qt::NoModifier;
        const int alt = Qt::AltModifier;
        const int ctrl = Qt::ControlModifier;
        const int shift = Qt::ShiftModifier;
        const int keypad = Qt::KeypadModifier;
        // Keys that type or erase replace the value.
        QTest::newRow("digit") << int(Qt::Key_5) << none << "5" << "5" << false;
        QTest::newRow("point") << int(Qt::Key_Period) << none << "." << "." << false;
        QTest::newRow("keypad digit") << int(Qt::Key_7) << keypad << "7" << "7" << false;
        // On a fresh box, Backspace and Delete erase the whole highlighted value.
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << "\b" << "" << false;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << none << "\x7f" << "" << false;
        // Enter moves on: the value stays, the highlight ends.
        QTest::newRow("Enter") << int(Qt::Key_Return) << none << "\r" << "1250" << false;
        // Editing keys keep the value and end the highlight.
        QTest::newRow("Left") << int(Qt::Key_Left) << none << "" << "1250" << false;
        QTest::newRow("Right") << int(Qt::Key_Right) << none << "" << "1250" << false;
        QTest::newRow("Home") << int(Qt::Key_Home) << none << "" << "1250" << false;
        QTest::newRow("Ctrl+Left") << int(Qt::Key_Left) << ctrl << "" << "1250" << false;
        // Everything else leaves the box as it was.
        QTest::newRow("Alt") << int(Qt::Key_Alt) << alt << "" << "1250" << true;
        QTest::newRow("Alt+F") << int(Qt::Key_F) << alt << "f" << "1250" << true;
        QTest::newRow("Alt+5") << int(Qt::Key_5) << alt << "5" << "1250" << true;
        QTest::newRow("Ctrl") << int(Qt::Key_Control) << ctrl << "" << "1250" << true;
        // Control keys arrive with control characters as their text, and still must not change the
        // value or end the highlight.
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << ctrl << "\x03" << "1250" << true;
        QTest::newRow("Ctrl+X") << int(Qt::Key_X) << ctrl << "\x18" << "1250" << true;
        QTest::newRow("Ctrl+Backspace") << int(Qt::Key_Backspace) << ctrl << "\b" << "1250" << true;
        QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << ctrl << "\r" << "1250" << true;
        QTest::newRow("Meta") << int(Qt::Key_Meta) << int(Qt::MetaModifier) << "" << "1250" << true;
        QTest::newRow("Shift") << int(Qt::Key_Shift) << shift << "" << "1250" << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << none << "\x1b" << "1250" << true;
        QTest::newRow("F1") << int(Qt::Key_F1) << none << "" << "1250" << true;
        QTest::newRow("F3") << int(Qt::Key_F3) << none << "" << "1250" << true;
        QTest::newRow("F10") << int(Qt::Key_F10) << none << "" << "1250" << true;
        QTest::newRow("Up") << int(Qt::Key_Up) << none << "" << "1250" << true;
        QTest::newRow("Caps Lock") << int(Qt::Key_CapsLock) << none << "" << "1250" << true;
        // Characters the box discards do not replace the value either.
        QTest::newRow("letter") << int(Qt::Key_A) << none << "a" << "1250" << true;
        QTest::newRow("minus") << int(Qt::Key_Minus) << none << "-" << "1250" << true;
        QTest::newRow("comma") << int(Qt::Key_Comma) << none << "," << "1250" << true;
        QTest::newRow("blank") << int(Qt::Key_Space) << none << " " << "1250" << true;
    }
    // A freshly focused box showing 1250 gets one key.
    void keys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, after);
        QFETCH(bool, highlighted);
        Windows w;
        QVERIFY(activate(&w.main));
        w.a->setText("1250");
        // TabFocusReason makes the box fresh: highlighted, with its value still shown.
        w.a->setFocus(Qt::TabFocusReason);
        QVERIFY(w.a->isHighlighted());
        // Press and release are sent straight to the box with the table's text, rather than
        // through QTest::keyClick, so each key carries exactly the text the row gives.
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        QApplication::sendEvent(w.a, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::KeyboardModifiers(modifiers), text);
        QApplication::sendEvent(w.a, &release);
        QCOMPARE(w.a->text(), after);
        QCOMPARE(w.a->isHighlighted(), highlighted);
        // A box still highlighted is replaced by what is typed next.
        escapeMenus(w.a);
        // The typing reaches the box only after escapeMenus has closed any menu, or menu bar key
        // mode, that Alt, Alt+F or F10 may have started.
        QTest::keyClicks(w.a, "6.5");
        // Rows that ended the highlight are not checked, since 6.5 then goes in wherever the
        // cursor is.
        if (highlighted) QCOMPARE(w.a->text(), QString("6.5"));
    }

    // The window's access keys on a fresh box: Alt+F then Escape, and Alt+F
    // then S (Save), leave it showing its value, still fresh.
    void accessKeysKeepTheValue_data() {
        QTest::addColumn<int>("inMenu");
        QTest::newRow("Alt+F, Escape") << int(Qt::Key_Escape);
        QTest::newRow("Alt+F, S") << int(Qt::Key_S);
    }
    void accessKeysKeepTheValue() {
        QFETCH(int, inMenu);
        Windows w;
        int saved = 0;
        // saved becomes 1 if Save fires while the box still shows 1250, and -1 if the value was
        // already gone. It stays 0 if Save never fires.
        connect(w.bar->actions().first()->menu()->actions().first(), &QAction::triggered, this,
                [&] { saved = w.a->text() == "1250" ? 1 : -1; });
        QVERIFY(activate(&w.main));
        w.a->setText("1250");
        w.a->setFocus(Qt::OtherFocusReason);
        // Alt+F is sent to the box itself, and the File menu must still open from it.
        QTest::keyClick(w.a, Qt::Key_F, Qt::AltModifier);
        QMenu* file = nullptr;
        // Waits for the popup; the extra parentheses make the assignment serve as the condition.
        QTRY_VERIFY((file = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        // Escape closes the menu, while S triggers Save.
        QTest::keyClick(file, Qt::Key(inMenu));
        escapeMenus(w.a);
        QCOMPARE(saved, inMenu == Qt::Key_S ? 1 : 0);
        QCOMPARE(QApplication::focusWidget(), w.a);
        QCOMPARE(w.a->text(), QString("1250"));
        QVERIFY(w.a->isHighlighted());
        QTest::keyClicks(w.a, "6.5");
        QCOMPARE(w.a->text(), QString("6.5"));
    }

    void paste_data() {
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("fresh");  // the focus just arrived
        QTest::addColumn<QString>("after");
        QTest::newRow("number replaces a fresh value") << "6.5" << "0" << true << "6.5";
        // Not fresh: End has put the cursor after 12, so 5 is appended.
        QTest::newRow("number goes in at the cursor") << "5" << "12" << false << "125";
        // Surrounding blanks and the line end are trimmed before inserting.
        QTest::newRow("blanks and line end around it") << " 6.5\n" << "0" << true << "6.5";
        QTest::newRow("two points, as typing allows") << "1.2.3" << "0" << true << "1.2.3";
        // A minus is refused both where the value already has one and on a fresh value, so nothing
        // changes.
        QTest::newRow("second minus sign") << "-5" << "-30" << false << "-30";
        QTest::newRow("minus on a fresh value") << "-5" << "30" << true << "30";
        // Mixed text is refused as a whole rather than filtered to its digits, so 12abc leaves 7.
        QTest::newRow("letters") << "12abc" << "7" << false << "7";
        // A comma, an exponent or an inner blank makes the whole paste refused.
        QTest::newRow("thousands comma") << "1,250" << "0" << true << "0";
        QTest::newRow("exponent") << "1e5" << "0" << true << "0";
        QTest::newRow("blank inside") << "1 5" << "0" << true << "0";
        QTest::newRow("other digits") << QString::fromUtf8("\u0663") << "0" << true << "0";
        // An empty clipboard inserts nothing, and the box stays fresh.
        QTest::newRow("nothing") << "" << "4" << true << "4";
    }
    // Ctrl+V, Shift+Insert, the context menu, the middle button (where the
    // platform has a selection), an input method's text and a drop all insert
    // the same, or nothing.
    void paste() {
        QFETCH(QString, clip);
        QFETCH(QString, start);
        QFETCH(bool, fresh);
        QFETCH(QString, after);
        // A row counts as inserting exactly when after differs from start.
        const bool inserts = after != start;
        QClipboard* cb = QGuiApplication::clipboard();
        const bool selection = cb->supportsSelection();
        // On X11 the selection must be supported, so the middle-button way is always tried there;
        // on other platforms it may be skipped.
        if (QGuiApplication::platformName() == "xcb") QVERIFY(selection);  // middle button tried
        const QStringList ways = {"Ctrl+V", "Shift+Insert", "menu", "middle", "input method",
                                  "drop"};
        for (const QString& way : ways) {
            if (way == "middle" && !selection) continue;
            // Each way gets new windows, so one way's result cannot carry over to the next.
            Windows w;
            QVERIFY(activate(&w.main));
            w.a->setText(start);
            w.a->setFocus(Qt::OtherFocusReason);
            // End ends the freshness and puts the cursor at the end.
            if (!fresh) QTest::keyClick(w.a, Qt::Key_End);
            cb->setText(clip);
            // The selection holds clip as well, for the middle-button paste.
            if (selection) cb->setText(clip, QClipboard::Selection);
            if (way == "Ctrl+V") {
                QTest::keyClick(w.a, Qt::Key_V, Qt::ControlModifier);
            } else if (way == "Shift+Insert") {
                QTest::keyClick(w.a, Qt::Key_Insert, Qt::ShiftModifier);
            } else if (way == "menu") {
                QContextMenuEvent e(QContextMenuEvent::Mouse, w.a->rect().center(),
                                    w.a->mapToGlobal(w.a->rect().center()));
                QApplication::sendEvent(w.a, &e);
                QMenu* menu = nullptr;
                QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
                // The paste action is looked up by object name first, then by its menu text.
                QAction* pasteItem = menu->findChild<QAction*>("edit-paste");
                if (!pasteItem)
                    for (QAction* act : menu->actions())
                        if (act->text().startsWith("&Paste")) pasteItem = act;
                QVERIFY(pasteItem);
                // Paste must be offered only when the clipboard holds text.
                QCOMPARE(pasteItem->isEnabled(), !clip.isEmpty());
                pasteItem->trigger();
                menu->close();
            } else if (way == "input method") {
                QInputMethodEvent e;
                // The input method commits clip as one string.
                e.setCommitString(clip);
                QApplication::sendEvent(w.a, &e);
            } else if (way == "middle") {
                // The end of the text, where the cursor already is.
                const QPoint end(w.a->width() - 4, w.a->height() / 2);
                QTest::mouseClick(w.a, Qt::MiddleButton, {}, end);
            } else {
                // Only a text exactly as typing makes it may be dropped.
                if (EntryBox::pastable(clip) != clip) continue;
                auto* data = new QMimeData;
                data->setText(clip);
                const QPoint at(w.a->width() - 4, w.a->height() / 2);
                // The drag enter comes first, then the drop, as a real drag delivers them. The
                // drop must be accepted exactly when it inserts.
                QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, {});
                QApplication::sendEvent(w.a, &enter);
                QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, {});
                QApplication::sendEvent(w.a, &drop);
                QCOMPARE(drop.isAccepted(), inserts);
                // The events only point at data, so it is deleted after both have been sent.
                delete data;
            }
            QVERIFY2(w.a->text() == after, qPrintable(way + " gave " + w.a->text()));
            // The box stays fresh only if it started fresh and nothing went in.
            QVERIFY2(w.a->isHighlighted() == (fresh && !inserts), qPrintable(way));
        }
    }

    // A drop of something typing could not make is refused as a whole.
    void dropRefused_data() {
        QTest::addColumn<QString>("dropped");
        QTest::newRow("letters") << "12abc";
        QTest::newRow("minus") << "-5";
        QTest::newRow("line end") << "5\n";
    }
    void dropRefused() {
        QFETCH(QString, dropped);
        Windows w;
        QVERIFY(activate(&w.main));
        // The box is not focused before the drop.
        w.a->setText("7");
        QMimeData data;
        data.setText(dropped);
        const QPoint at(4, w.a->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(w.a, &enter);
        // The refusal already happens at drag enter. The drop is still sent, to check that it
        // changes nothing.
        QVERIFY(!enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(w.a, &drop);
        QCOMPARE(w.a->text(), QString("7"));
    }

    void focusOrders_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("textA");
        QTest::addColumn<QString>("textB");
        QTest::addColumn<QString>("lit");  // the boxes painted highlighted at the end
        QTest::addColumn<int>("arrivedA");
        QTest::addColumn<int>("arrivedB");
        // Splits a row's step list at each comma followed by a blank.
        auto steps = [](const char* list) { return QString(list).split(", "); };
        // A shows 820, B shows 0. "focus" is the program moving the focus;
        // activating "other" is a message box or dialog taking the activation.
        QTest::newRow("activation, then focus")
            << steps("activate main, focus B, type 6.5") << "820" << "6.5" << "" << 0 << 1;
        QTest::newRow("focus, then activation")
            << steps("activate other, focus B, activate main, type 6.5") << "820" << "6.5"
            << "" << 0 << 1;
        // A is focused after main is shown but before main is activated. It counts a second
        // arrival and is fresh again, so 850 replaces the 8 typed before.
        QTest::newRow("window shown again, focus before its activation")
            << steps("activate main, focus A, type 8, hide main, activate other, "
                     "show main, focus A, wait main, type 850")
            << "850" << "0" << "" << 2 << 0;
        QTest::newRow("back from a message box, nothing typed")
            << steps("activate main, focus B, activate other, activate main, type 6.5")
            << "820" << "6.5" << "" << 0 << 1;
        // Typing ends freshness, and a trip to a message box does not bring it back, so 0 is
        // appended to 5.
        QTest::newRow("back from a message box after typing")
            << steps("activate main, focus B, type 5, activate other, activate main, type 0")
            << "820" << "50" << "" << 0 << 1;
        // Closing a popup menu is not a new arrival, and A is still fresh.
        QTest::newRow("back from a menu, nothing typed")
            << steps("activate main, focus A, menu, type 6.5") << "6.5" << "0" << "" << 1 << 0;
        // Focus that returns from the menu bar with MenuBarFocusReason is not a new arrival
        // either.
        QTest::newRow("menu bar keys, then back")
            << steps("activate main, focus A, menubar, back A, type 6.5") << "6.5" << "0"
            << "" << 1 << 0;
        // When the program moves the focus away from the menu bar, B arrives fresh and lit.
        QTest::newRow("menu bar keys, then the program moves the focus")
            << steps("activate main, focus A, menubar, focus B") << "820" << "0" << "B" << 1 << 1;
        // Focus given to B while main is inactive arrives when main is activated again. B ends
        // lit, with one arrival.
        QTest::newRow("focus moved while inactive")
            << steps("activate other, activate main, focus A, activate other, focus B, "
                     "activate main")
            << "820" << "0" << "B" << 1 << 1;
        // A was erased, so once the focus leaves it shows 0. B arrives fresh, and 6.5 replaces its
        // 0.
        QTest::newRow("focus moved while inactive after erasing")
            << steps("activate main, focus A, erase, activate other, focus B, activate main, "
                     "type 6.5")
            << "0" << "6.5" << "" << 1 << 1;
        // Activations alone, with no box focused, raise no arrival.
        QTest::newRow("activations with no box focused")
            << steps("activate main, activate other, activate main") << "820" << "0" << ""
            << 0 << 0;
    }
    void focusOrders() {
        QFETCH(QStringList, steps);
        QFETCH(QString, textA);
        QFETCH(QString, textB);
        QFETCH(QString, lit);
        QFETCH(int, arrivedA);
        QFETCH(int, arrivedB);
        Windows w;
        w.a->setText("820");
        auto win = [&](const QString& name) { return name == "main" ? &w.main : &w.other; };
        for (const QString& step : steps) {
            // The first word is the verb; the rest, which may contain blanks, is its argument.
            const QString verb = step.section(' ', 0, 0);
            const QString arg = step.section(' ', 1);
            if (verb == "activate") {
                QVERIFY2(activate(win(arg)), qPrintable(step));
            } else if (verb == "wait") {
                QVERIFY2(QTest::qWaitFor([&] { return QApplication::activeWindow() == win(arg); }),
                         qPrintable(step));
            } else if (verb == "focus") {
                w.box(arg)->setFocus(Qt::OtherFocusReason);
            } else if (verb == "menubar") {
                w.bar->setFocus(Qt::MenuBarFocusReason);  // Alt pressed, as menu bars take it
            } else if (verb == "back") {
                w.box(arg)->setFocus(Qt::MenuBarFocusReason);  // Escape in the menu bar
            } else if (verb == "type") {
                // Keys go to main's focus widget, which is the box an earlier step focused.
                QTest::keyClicks(w.main.focusWidget(), arg);
            } else if (verb == "erase") {
                QTest::keyClick(w.main.focusWidget(), Qt::Key_Backspace);
            } else if (verb == "hide") {
                win(arg)->hide();
                // Waits until hiding has taken the activation away from the window.
                QTRY_VERIFY(!win(arg)->isActiveWindow());
            } else if (verb == "show") {
                win(arg)->show();
                win(arg)->activateWindow();  // as the program shows a window: no waiting
            } else if (verb == "menu") {
                QMenu menu;
                menu.addAction("Save");
                // A local popup menu over main is closed with Escape, and the wait makes sure it
                // is gone before the next step.
                menu.popup(w.main.mapToGlobal(QPoint(10, 10)));
                QTRY_COMPARE(QApplication::activePopupWidget(), &menu);
                QTest::keyClick(&menu, Qt::Key_Escape);
                QTRY_VERIFY(!QApplication::activePopupWidget());
            } else {
                // An unknown step fails the row instead of being skipped.
                QFAIL(qPrintable("unknown step " + step));
            }
        }
        QCOMPARE(w.a->text(), textA);
        QCOMPARE(w.b->text(), textB);
        QCOMPARE(litBoxes(w), lit);
        QCOMPARE(w.arrivedA, arrivedA);
        QCOMPARE(w.arrivedB, arrivedB);
    }

    void leaving_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // 401 digits exceed the largest double, about 1.8e308, so the box shows 0.
        const QString many(401, '9');
        QTest::newRow("401 digits read 0") << many << "0";
        QTest::newRow("401 digits and a fraction") << many + ".5" << "0";
        // A 1 that far past the point is about 1e-401, below the smallest positive double, so it
        // reads as 0.
        QTest::newRow("a fraction too small to hold") << "." + QString(400, '0') + "1" << "0";
        // A 1 followed by 307 zeros is 1e307, under the maximum, and stays as typed.
        QTest::newRow("308 digits fit") << "1" + QString(307, '0') << "1" + QString(307, '0');
        QTest::newRow("trailing zeros stay") << "6.50" << "6.50";
        // Otherwise the typed form is kept, even with extra zeros, a second point or more digits
        // than a double holds.
        QTest::newRow("leading zeros stay") << "007" << "007";
        QTest::newRow("two points stay") << "12.5.3" << "12.5.3";
        QTest::newRow("point alone stays") << "." << ".";
        QTest::newRow("more digits than a double keeps") << "12345678901234567890"
                                                         << "12345678901234567890";
        // An empty box shows 0.
        QTest::newRow("empty") << "" << "0";
    }
    // Once the focus leaves, the box shows the number the program reads.
    void leaving() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Windows w;
        QVERIFY(activate(&w.main));
        // OtherFocusReason leaves the box fresh, so the Backspace erases its whole value before
        // the typing.
        w.a->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(w.a, Qt::Key_Backspace);
        QTest::keyClicks(w.a, typed);
        QCOMPARE(w.a->text(), typed);
        // Moving the focus to B is what makes A show the number the program reads.
        w.b->setFocus(Qt::TabFocusReason);
        QCOMPARE(w.a->text(), shown);
    }
};

VT_GUI_TEST_MAIN(EntryBoxTest)
#include "test_entrybox.moc"
