// Monkey test: thousands of random keys, clicks, tab switches and menu items
// on the program's windows, with random answers to every message box and file
// dialog. After every action: no bad number text on screen, a window left to
// use, one frame per input tab, and the sway bar diameters (the outer and
// inner diameter boxes) untouched by anything but their own writers.
//
// Deterministic: VT_MONKEY_SEED and VT_MONKEY_STEPS override the fixed seeds
// and the step count, e.g. to replay a failure's seed with more steps;
// VT_MONKEY_TRACE prints each action.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <cstdio>
#include <deque>
#include <memory>
#include <random>

#include "app/inputwindow.h"
#include "app/program.h"
#include "app/simpleinputpage.h"
#include "cardata/textrules.h"
#include "gui/input/inputfixture.h"
#include "monkeyplatform.h"
#include "support/guifixture.h"

using namespace veltrace;

namespace {

// Index 0 is the outer and index 1 the inner diameter box; sway_, remember() and the "outer
// diameter" and "inner diameter" rows of checksCatchFaults all rely on this order.
const Input::Id kSwayBoxes[2] = {Input::SwayBarOuter, Input::SwayBarInner};

// A number that must never reach the screen: nan, inf, infinity (signed or
// not) or a negative zero, as a token of its own ("inches" and
// "Information" are words, not tokens).
const QRegularExpression kBadNumber(
    R"((?<![A-Za-z0-9_.])(?:[-+]?(?:nan|inf|infinity)|-(?:0+(?:\.0*)?|\.0+))(?![A-Za-z0-9_]|\.\d))",
    QRegularExpression::CaseInsensitiveOption);

// Menus and tooltips open as popup or tooltip windows, so an open menu is never picked as a
// target, counted in seen_ or required to be enabled by check().
bool isProgramWindow(QWidget* w) {
    const Qt::WindowType t = w->windowType();
    return w->isVisible() && t != Qt::Popup && t != Qt::ToolTip;
}

// Unnamed windows fall back to their class name, so they still get a key for sorting and for the
// per-window counts in seen_.
QString windowName(QWidget* w) {
    return w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName();
}

// Sorted by name: the toolkit's own list is in hash order, which changes from
// run to run.
std::vector<QWidget*> visibleWindows() {
    std::vector<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (isProgramWindow(w)) out.push_back(w);
    // The stable sort keeps windows with equal names in the order they were collected.
    std::stable_sort(out.begin(), out.end(),
                     [](QWidget* a, QWidget* b) { return windowName(a) < windowName(b); });
    return out;
}

// What a visible widget shows as text, or empty.
QStringList shownTexts(QWidget* w) {
    // Each widget kind gives the strings a user reads from it; check() matches every one against
    // kBadNumber, so a widget kind not listed here is never checked.
    if (auto* l = qobject_cast<QLabel*>(w)) return {l->text()};
    if (auto* e = qobject_cast<QLineEdit*>(w)) return {e->text()};
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return {b->text()};
    if (auto* g = qobject_cast<QGroupBox*>(w)) return {g->title()};
    // Every tab label is returned, not only the current tab's, because all of them are on screen.
    if (auto* t = qobject_cast<QTabBar*>(w)) {
        QStringList all;
        for (int i = 0; i < t->count(); ++i) all << t->tabText(i);
        return all;
    }
    // Cells with no item are skipped, so an empty table gives an empty list.
    if (auto* t = qobject_cast<QTableWidget*>(w)) {
        QStringList all;
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c)
                if (t->item(r, c)) all << t->item(r, c)->text();
        return all;
    }
    // Any other widget yields an empty list, so check() has nothing to match for it.
    return {};
}

// Flattens a menu tree into the leaf actions a user could click; a disabled or hidden submenu is
// skipped along with everything under it, and separators are never collected.
void collectActions(const QList<QAction*>& from, QList<QAction*>& out) {
    for (QAction* a : from) {
        if (a->isSeparator() || !a->isVisible() || !a->isEnabled()) continue;
        if (a->menu())
            collectActions(a->menu()->actions(), out);
        else
            out << a;
    }
}

}  // namespace

// Drives one program run from a seed: each step acts, lets events settle, then checks the screen;
// a program that ends legitimately is restarted and the run goes on.
class Monkey {
public:
    // rng_ is initialised before platform_, which keeps a reference to it, so the monkey's choices
    // and the platform's random answers come from one stream fixed by the seed.
    Monkey(unsigned seed, const QString& dir) : rng_(seed), platform_(rng_), seed_(seed) {
        valid_ = dir + "/valid.qbx";
        // Only valid, new, ford.kmr, junk and empty are made by initTestCase; missing.qbx is never
        // created, and saved.qbx exists only after a save has succeeded in this run.
        platform_.openChoices = {valid_,
                                 dir + "/new.qbx",
                                 dir + "/junk.qbx",
                                 dir + "/ford.kmr",
                                 dir + "/empty.qbx",
                                 dir + "/missing.qbx",
                                 dir + "/saved.qbx"};
        // The second save choice lies in a directory that does not exist, so the save path has to
        // cope with a file that cannot be written.
        platform_.saveChoices = {dir + "/saved.qbx", dir + "/no-such-dir/saved.qbx"};
        // Started last, because startProgram() may load valid_, which must already be set.
        startProgram();
    }

    // Runs `steps` random actions; returns an empty string or what went wrong.
    QString run(int steps) {
        // step_ is a member so that note() and failure() can tag their output with the current
        // step.
        for (step_ = 0; step_ < steps; ++step_) {
            act();
            settle();
            // Checked only after settle(), so deferred deletes and queued events from the action
            // have already taken effect.
            const QString fault = check();
            if (!fault.isEmpty()) return failure(fault);
            // Only steps that passed the check are counted in seen_.
            for (QWidget* w : visibleWindows()) ++seen_[windowName(w)];
        }
        return {};
    }

    // The checks on the present state, for the test of the checks.
    QString checkNow() { return check(); }
    Program& program() { return *program_; }

    // How often each message box was shown, by title.
    QString messageTitles() const {
        // A QMap keeps titles sorted, so the report has the same order from run to run.
        QMap<QString, int> n;
        for (const Message& m : platform_.shown) ++n[QString::fromStdString(m.title)];
        QStringList parts;
        for (auto it = n.begin(); it != n.end(); ++it)
            parts << QString("%1 %2").arg(it.key()).arg(it.value());
        return parts.join(", ");
    }

    QString actionKinds() const {
        // The names follow the Kind enum's order and number ten, matching kinds_, which is indexed
        // by int(kind).
        static const char* names[] = {"key",          "typed number", "click",        "input tab",
                                      "analysis tab", "menu",         "close window", "close input",
                                      "complete car", "resize"};
        QStringList parts;
        for (size_t i = 0; i < kinds_.size(); ++i)
            parts << QString("%1 %2").arg(names[i]).arg(kinds_[i]);
        return parts.join(", ");
    }

    // How many steps ended with each window on the screen.
    QString windowsSeen() const {
        QStringList parts;
        for (auto it = seen_.begin(); it != seen_.end(); ++it)
            parts << QString("%1 %2").arg(it.key()).arg(it.value());
        return parts.join(", ");
    }

    int ends() const { return ends_; }
    int exitQuestions() const { return platform_.exitQuestions; }
    size_t messages() const { return platform_.shown.size(); }
    size_t fileDialogs() const {
        return platform_.openDialogs.size() + platform_.saveDialogs.size();
    }
    int printed() {
        // Counts both images and documents handed to the scripted printer.
        return int(platform_.scriptedPrinter().printedImages.size() +
                   platform_.scriptedPrinter().documents.size());
    }

private:
    // The order of these values must match names[] in actionKinds(), since each kind's count is
    // stored at index int(kind).
    enum class Kind {
        Key,
        Burst,
        Click,
        InputTab,
        AnalysisTab,
        Menu,
        CloseWindow,
        CloseInput,
        Car,
        Resize
    };

    void startProgram() {
        // The old program is destroyed and its deferred deletes are run before the new one is
        // built, so none of its windows are still listed by visibleWindows().
        program_.reset();
        settle();
        // Both are cleared so the new program's first target() does not fall back on windows of
        // the old program.
        current_.clear();
        shown_.clear();
        program_ = std::make_unique<Program>(platform_);
        program_->start(QSize(1024, 768));
        QApplication::setActiveWindow(&program_->input());
        settle();
        // Half the runs start from a complete car, so that the calculations
        // and the summary (which lends out the sway bar diameters) have work to do.
        if (roll(2) == 0) program_->input().files().loadFile(valid_);
        settle();
        // Records the starting diameters as the baseline for the first check().
        remember();
    }

    static void settle() {
        // Deferred deletes are sent explicitly between two rounds of processEvents, so windows
        // closed with deleteLater are gone and whatever their deletion posts is handled too.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // Gives 0 to n-1 with equal chances; n must be at least 1, so roll(2) == 0 is a coin toss and
    // roll(100) < 10 a one-in-ten chance.
    int roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    template <class T>
    T* any(const QList<T*>& from) {
        // Returns nullptr on an empty list, which each caller takes as "nothing to do this step".
        return from.isEmpty() ? nullptr : from.at(roll(int(from.size())));
    }

    InputTexts& inputs() { return program_->input().inputs(); }

    // VT_MONKEY_TRACE prints every action as it happens, for a crash (which
    // leaves no failure message) to be traced back.
    void note(const QString& what) {
        // The environment is read once, on the first note().
        static const bool trace = qEnvironmentVariableIsSet("VT_MONKEY_TRACE");
        log_.push_back(QString("#%1 %2").arg(step_).arg(what));
        if (trace) fprintf(stderr, "%s\n", qPrintable(log_.back()));
        // Only the last 25 actions are kept: the 26th note pushes the entry count to 26 and the
        // oldest is dropped at once, and failure() prints these.
        if (log_.size() > 25) log_.pop_front();
    }

    // The window the user works in: mostly the active one, sometimes another
    // visible one brought to the front first.
    // The monkey keeps its own idea of the active window (a window that
    // appears becomes it), because the platform's activation requests arrive
    // at times that differ from run to run.
    QWidget* target() {
        const auto windows = visibleWindows();
        if (windows.empty()) return nullptr;
        // A window missing from shown_ appeared since the last call; if several appeared, the last
        // in name order becomes current_.
        for (QWidget* w : windows)
            if (!shown_.contains(w)) current_ = w;  // newly shown: in front
        shown_.clear();
        for (QWidget* w : windows) shown_.insert(w);
        // current_ is a QPointer, so a deleted window reads as null; it is then replaced by the
        // first enabled window by name, or the first window when none is enabled.
        if (!current_ || !isProgramWindow(current_)) {
            current_ = windows.front();
            for (QWidget* w : windows)
                if (w->isEnabled()) {
                    current_ = w;
                    break;
                }
        }
        // One step in ten works in a randomly chosen visible window instead, which may be disabled
        // behind a modal one.
        if (roll(100) < 10) {
            QWidget* w = windows[size_t(roll(int(windows.size())))];
            if (w != current_) note("activate " + windowName(w));
            current_ = w;
        }
        // Activation is requested only when it differs, and events are settled so the action lands
        // on an active window.
        if (QApplication::activeWindow() != current_) {
            QApplication::setActiveWindow(current_);
            settle();
        }
        return current_;
    }

    void act() {
        // Each step starts as not writing the diameters; key, click, menu and complete-car actions
        // set this flag, and check() then skips the diameter comparison.
        writerAction_ = false;
        // Snapshot taken so check() can tell whether this very step answered an Exit question with
        // Yes or No.
        exitAcceptedBefore_ = platform_.exitAccepted;
        // Out of 1000: keys 380, bursts 50, clicks 250, input tabs 100, analysis tabs 60, menus
        // 125, resizes 10, window closes 18, input closes 2 and complete cars 5.
        const int r = roll(1000);
        Kind kind = r < 380   ? Kind::Key
                    : r < 430 ? Kind::Burst
                    : r < 680 ? Kind::Click
                    : r < 780 ? Kind::InputTab
                    : r < 840 ? Kind::AnalysisTab
                    : r < 965 ? Kind::Menu
                    : r < 975 ? Kind::Resize
                    : r < 993 ? Kind::CloseWindow
                    : r < 995 ? Kind::CloseInput
                              : Kind::Car;
        // The kind is rolled before the target, so the random stream advances the same way whether
        // or not a window exists; a step with no window is not counted.
        QWidget* w = target();
        if (!w) return;
        // Counted when chosen, even if the action then finds nothing to do, such as an analysis
        // tab with no analysis window.
        ++kinds_[int(kind)];
        switch (kind) {
        case Kind::Key: key(w); break;
        case Kind::Burst: burst(w); break;
        case Kind::Click: click(w); break;
        case Kind::InputTab: tab(program_->input().tabBar(), "input"); break;
        case Kind::AnalysisTab:
            if (QMainWindow* a = program_->analysisWindow())
                tab(a->findChild<QTabBar*>("TabStrip1"), "analysis");
            break;
        case Kind::Menu: menu(w); break;
        case Kind::CloseWindow: closeWindow(w); break;
        case Kind::Resize: {
            // The lettering follows the window's size; tiny and huge sizes too.
            const QSize size(1 + roll(1600), 1 + roll(1200));
            note(QString("resize %1 to %2x%3")
                     .arg(w->objectName())
                     .arg(size.width())
                     .arg(size.height()));
            w->resize(size);
            break;
        }
        case Kind::Car:
            // A whole car typed in, so that the result dialogs get their turn.
            note("type in a complete car");
            // The boxes are set through InputTexts rather than by keys, and the step is marked a
            // writer since it may change the diameters.
            for (const auto& [box, text] : kCompleteCar) inputs().setText(box, text);
            writerAction_ = true;
            break;
        case Kind::CloseInput:
            note("close the input window from its title bar");
            // A coin toss decides whether an Exit question raised by this close may be answered
            // Yes or No instead of Cancel; allowEnd is reset right after so later questions are
            // cancelled.
            platform_.allowEnd = roll(2) == 0;
            program_->input().close();
            platform_.allowEnd = false;
            // Tells check() that the program may have ended on this step.
            expectEnd_ = true;
            break;
        }
    }

    QWidget* keyTarget(QWidget* window) {
        QWidget* f = window->focusWidget();
        // Keys go to the focused widget when it can take them, otherwise to the window itself.
        return f && f->isVisible() && f->isEnabled() ? f : window;
    }

    bool isSwayBox(QWidget* w) {
        for (Input::Id box : kSwayBoxes)
            if (w == program_->input().boxes().box(box)) return true;
        return false;
    }

    // Typing into the diameter boxes, or pressing the Sway Bar's Clear button
    // (by mouse, Space or Enter), writes them.
    bool writesSwayBoxes(QWidget* w) { return isSwayBox(w) || w->objectName() == "btncancel13"; }

    void sendKey(QWidget* to, Qt::Key k, char c = 0) {
        // Marked before the press, because the press may delete the widget.
        if (writesSwayBoxes(to)) writerAction_ = true;
        QPointer<QWidget> guard(to);
        if (c)
            QTest::keyPress(to, c);
        else
            QTest::keyPress(to, k);
        // A press that closed or deleted the widget, such as Escape in a dialog, leaves nothing to
        // release.
        if (!guard) return;
        if (c)
            QTest::keyRelease(to, c);
        else
            QTest::keyRelease(to, k);
    }

    void key(QWidget* window) {
        static const char chars[] = "0123456789.-,eaxz";
        static const Qt::Key specials[] = {
            Qt::Key_Return, Qt::Key_Tab,   Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,
            Qt::Key_Right,  Qt::Key_Up,    Qt::Key_Down,      Qt::Key_F1,     Qt::Key_F2,
            Qt::Key_F3,     Qt::Key_Space, Qt::Key_Escape,    Qt::Key_Backtab};
        QWidget* to = keyTarget(window);
        if (roll(2) == 0) {
            // sizeof counts the trailing NUL, so roll(17) picks only among the 17 real characters.
            const char c = chars[roll(int(sizeof chars) - 1)];
            note(QString("key '%1' -> %2").arg(c).arg(to->objectName()));
            sendKey(to, Qt::Key_unknown, c);
        } else {
            const Qt::Key k = specials[roll(int(std::size(specials)))];
            note(QString("key %1 -> %2").arg(QKeySequence(k).toString()).arg(to->objectName()));
            sendKey(to, k);
        }
    }

    // A number typed in one go: short ones, and now and then one too long
    // for a double.
    void burst(QWidget* window) {
        QWidget* to = keyTarget(window);
        // One burst in twenty is 320 nines, a number beyond the range of a double; the rest are 1
        // to 12 characters of digits and dots.
        const int n = roll(20) == 0 ? 320 : 1 + roll(12);
        QString typed;
        for (int i = 0; i < n; ++i) typed += n == 320 ? '9' : "0123456789."[roll(11)];
        note(QString("type %1 chars '%2' -> %3").arg(n).arg(typed.left(16)).arg(to->objectName()));
        QPointer<QWidget> guard(to);
        for (QChar c : typed) {
            // Stops when an earlier character has closed or deleted the target.
            if (!guard) return;
            sendKey(to, Qt::Key_unknown, c.toLatin1());
        }
    }

    void click(QWidget* window) {
        QList<QWidget*> can;
        for (QWidget* c : window->findChildren<QWidget*>()) {
            // Only widgets of this very window count, not those of dialogs parented to it, and
            // only ones a user could reach.
            if (c->window() != window || !c->isVisible() || !c->isEnabled()) continue;
            // The menu bar's overflow button opens a blocking popup; menus
            // are reached through their actions instead.
            if (qobject_cast<QMenuBar*>(c->parentWidget())) continue;
            if (auto* t = qobject_cast<QToolButton*>(c); t && t->menu()) continue;
            // Buttons of every kind and line edits are clicked; other widgets are left alone.
            if (qobject_cast<QAbstractButton*>(c) || qobject_cast<QLineEdit*>(c)) can << c;
        }
        QWidget* c = any(can);
        if (!c) return;
        note(QString("click %1 '%2'").arg(c->objectName(), shownTexts(c).value(0).left(30)));
        if (writesSwayBoxes(c)) writerAction_ = true;
        QPointer<QWidget> guard(c);
        const QPoint at = c->rect().center();
        QTest::mousePress(c, Qt::LeftButton, {}, at);
        // The release is skipped when the press already deleted the widget.
        if (guard) QTest::mouseRelease(c, Qt::LeftButton, {}, at);
    }

    void tab(QTabBar* bar, const char* which) {
        // No tab change while the bar's window is disabled, as behind a modal dialog, where a user
        // could not click it.
        if (!bar || !bar->isVisible() || !bar->window()->isEnabled()) return;
        const int i = roll(bar->count());
        // The note numbers tabs from 1 while the index starts at 0.
        note(QString("%1 tab %2").arg(which).arg(i + 1));
        bar->setCurrentIndex(i);  // as a click does
    }

    void menu(QWidget* window) {
        auto* mw = qobject_cast<QMainWindow*>(window);
        if (!mw || !mw->isEnabled() || !mw->menuWidget()) return;
        QList<QAction*> actions;
        collectActions(mw->menuBar()->actions(), actions);
        QAction* a = any(actions);
        if (!a) return;
        const QString name = a->objectName();
        note("menu " + name);
        // New and Open may replace the diameters, so they count as writers.
        if (name == "mnunew" || name == "mnuopen") writerAction_ = true;
        // Exit may end the program one time in eight; otherwise its question is answered Cancel.
        if (name == "mnuexit" && roll(8) == 0) platform_.allowEnd = true;
        a->trigger();
        platform_.allowEnd = false;
    }

    void closeWindow(QWidget* window) {
        // The input window is closed only by the rare CloseInput kind, which also arranges for the
        // program to end.
        if (window == &program_->input()) return;  // CloseInput does that, rarely
        note("close window " + window->objectName());
        window->close();
    }

    // The diameters as the user or their legitimate writers left them.
    void remember() {
        // The present diameters become the baseline the next check compares against.
        for (int k = 0; k < 2; ++k) sway_[k] = inputs().text(kSwayBoxes[k]);
    }

    // The program counts as ended when the input window is hidden and no analysis window exists.
    bool programEnded() { return !program_->input().isVisible() && !program_->analysisWindow(); }

    QString check() {
        // Exit answered Yes or No, or the input window closed from its title
        // bar: the program ends (the process would quit now); start anew.
        const bool mayEnd = expectEnd_ || platform_.exitAccepted != exitAcceptedBefore_;
        // Permission lasts one step only, so a later end without Exit is reported.
        expectEnd_ = false;
        if (mayEnd && programEnded()) {
            note("program ended; started again");
            ++ends_;
            startProgram();
            return {};
        }
        // An end on a step that was not allowed to end is a fault.
        if (programEnded()) return "the program ended without Exit";
        const auto windows = visibleWindows();
        if (windows.empty()) return "no window left on the screen";
        // All windows disabled would leave a user nothing to use.
        if (std::none_of(windows.begin(), windows.end(), [](QWidget* w) { return w->isEnabled(); }))
            return "every window on the screen is disabled";

        for (QWidget* w : windows) {
            if (kBadNumber.match(w->windowTitle()).hasMatch())
                return "window title '" + w->windowTitle() + "'";
            for (QWidget* c : w->findChildren<QWidget*>()) {
                if (!c->isVisible()) continue;
                for (const QString& t : shownTexts(c))
                    if (kBadNumber.match(t).hasMatch())
                        return QString("%1 (%2) shows '%3'")
                            .arg(c->objectName(), c->metaObject()->className(), t.left(80));
            }
        }

        InputWindow& in = program_->input();
        if (in.isVisible()) {
            int shown = 0;
            // Frames 0 to 15 are counted; exactly one must be visible, and it must be enabled
            // while the window is.
            for (int i = 0; i < 16; ++i) {
                QWidget* f = in.frame(i);
                shown += f->isVisible();
                if (f->isVisible() && in.isEnabled() && !f->isEnabled())
                    return "the shown frame " + f->objectName() + " is disabled";
            }
            if (shown != 1) return QString("the input window shows %1 frames").arg(shown);
        }
        if (QMainWindow* a = program_->analysisWindow(); a && a->isVisible()) {
            int shown = 0;
            // A page that is not found counts as not shown; exactly one of the six must be
            // visible.
            for (const char* name : {"frminstructions", "frmweighttransfer", "frmcrossweight",
                                     "frmjackweight", "frmcarsummary", "frmsuspensiontravel"}) {
                auto* page = a->findChild<QWidget*>(name);
                if (page && page->isVisible()) ++shown;
            }
            if (shown != 1) return QString("the analysis window shows %1 pages").arg(shown);
        }

        for (int k = 0; k < 2; ++k) {
            const Input::Id box = kSwayBoxes[k];
            // The text held in InputTexts must equal what the box widget shows.
            const std::string now = inputs().text(box);
            if (QString::fromStdString(now) != in.boxes().box(box)->text())
                return QString("box %1 shows '%2' but holds '%3'")
                    .arg(box)
                    .arg(in.boxes().box(box)->text(), QString::fromStdString(now));
            // Written back in the plain text form (15 significant digits) is
            // the same value.
            if (!writerAction_ &&
                plainText(leadingNumber(now)) != plainText(leadingNumber(sway_[k])))
                return QString("box %1 went from '%2' to '%3'")
                    .arg(box)
                    .arg(QString::fromStdString(sway_[k]), QString::fromStdString(now));
        }
        // Reached only when every check passed, so the baseline moves on to this step's diameters.
        remember();
        return {};
    }

    QString failure(const QString& fault) {
        // Seed and step are enough to replay the run with VT_MONKEY_SEED and VT_MONKEY_STEPS.
        QString s =
            QString("seed %1, step %2: %3\nlast actions:\n").arg(seed_).arg(step_).arg(fault);
        for (const QString& l : log_) s += "  " + l + "\n";
        return s;
    }

    // A QPointer, so a window deleted between steps reads as null in target().
    QPointer<QWidget> current_;
    QSet<QWidget*> shown_;  // compared only, never dereferenced
    std::mt19937 rng_;
    QString valid_;
    QMap<QString, int> seen_;
    std::array<int, 10> kinds_{};
    MonkeyPlatform platform_;
    unsigned seed_;
    std::unique_ptr<Program> program_;
    std::deque<QString> log_;
    // The diameters as last accepted, index as in kSwayBoxes.
    std::string sway_[2];
    int step_ = 0;
    int ends_ = 0;
    bool writerAction_ = false;
    // Set by CloseInput and cleared by the next check().
    bool expectEnd_ = false;
    int exitAcceptedBefore_ = 0;
};

// The offscreen plugin says so for every raise() and size hint.
QtMessageHandler previousHandler = nullptr;
void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Messages starting with this text are dropped; all others go to the handler that initTestCase
    // replaced.
    if (text.startsWith("This plugin does not support")) return;
    previousHandler(type, context, text);
}

class MonkeyTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    static int envInt(const char* name, int fallback) {
        bool ok = false;
        // Falls back when the variable is unset or not an integer.
        const int v = qEnvironmentVariableIntValue(name, &ok);
        return ok ? v : fallback;
    }

private slots:
    void initTestCase() {
        // Installed before any window is made, and previousHandler is set here before
        // quietOffscreen can run.
        previousHandler = qInstallMessageHandler(quietOffscreen);
        QVERIFY(dir_.isValid());
        const QString fixtures = VT_FIXTURES;
        QVERIFY(QFile::copy(fixtures + "/newcar.qbx", dir_.path() + "/new.qbx"));
        QVERIFY(QFile::copy(VT_FULLCAR, dir_.path() + "/valid.qbx"));
        QVERIFY(QFile::copy(fixtures + "/ford.kmr", dir_.path() + "/ford.kmr"));
        QFile junk(dir_.path() + "/junk.qbx");
        QVERIFY(junk.open(QIODevice::WriteOnly));
        // A file that is not a car: text, empty fields, nan, bytes that are not text, and -1e999,
        // which overflows a double.
        junk.write("not a car\n1,2,,nan,\xff\xfe\n-1e999\n");
        junk.close();
        // A zero-byte file.
        QFile empty(dir_.path() + "/empty.qbx");
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
    }

    void badNumberPattern_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bad");
        for (const char* t : {"nan", "-nan", "inf", "-inf", "INF", "Infinity", "-0", "-0.00",
                              "x -0 lbs", "-.0", "1.#INF", "value: nan."})
            QTest::newRow(t) << QString(t) << true;
        // "-0.5" is not bad: the lookahead rejects "-0." and "-0" when a digit follows the dot; in
        // "10-0" a digit precedes the minus, and in "nano" a letter follows "nan".
        for (const char* t : {"inches", "Information", "-0.5", "-.25", "0", " 0", "10-0", "nano",
                              "Banana", "inflate", "-05", "1/16=0.063"})
            QTest::newRow(t) << QString(t) << false;
    }
    void badNumberPattern() {
        QFETCH(QString, text);
        QFETCH(bool, bad);
        QCOMPARE(kBadNumber.match(text).hasMatch(), bad);
    }

    // Each planted fault is reported, so a quiet run means something.
    void checksCatchFaults_data() {
        QTest::addColumn<QString>("fault");
        for (const char* f :
             {"label", "title", "outer diameter", "inner diameter", "no window", "two frames", "disabled"})
            QTest::newRow(f) << QString(f);
    }
    void checksCatchFaults() {
        QFETCH(QString, fault);
        Monkey monkey(1, dir_.path());
        // A fresh program must pass first, so the failure below comes from the planted fault
        // alone.
        QCOMPARE(monkey.checkNow(), QString());
        InputWindow& in = monkey.program().input();
        if (fault == "label") {
            (new QLabel("1500 lbs. -0", in.frame(stripIndex(in.currentTab()))))->show();
        } else if (fault == "title") {
            in.setWindowTitle("CG: nan");
        } else if (fault.endsWith("diameter")) {
            const Input::Id box = kSwayBoxes[fault == "outer diameter" ? 0 : 1];
            // The new value always differs: 2.5 when the box holds zero, otherwise 0.
            in.inputs().setText(box, in.inputs().value(box) == 0 ? "2.5" : "0");
        } else if (fault == "no window") {
            in.hide();
        } else if (fault == "disabled") {
            in.setEnabled(false);
        } else {
            // The remaining row, "two frames", shows a further frame for the frame count check.
            in.frame(in.currentTab() == Tab::ScaleWeight ? 2 : 3)->show();
        }
        QVERIFY(!monkey.checkNow().isEmpty());
    }

    // Found by the monkey: every Clear button of the plain input tabs
    // (wheelbase ... spring rates) writes "0" into its boxes and nothing else.
    void clearButtons_data() {
        QTest::addColumn<Tab>("tab");
        QTest::addColumn<QList<int>>("boxes");
        using I = Input;
        QTest::newRow("wheelbase") << Tab::Wheelbase << QList<int>{I::Wheelbase};
        QTest::newRow("tire centers")
            << Tab::TireCenters << QList<int>{I::TireCenterRF, I::TireCenterLF, I::TireCenterRR, I::TireCenterLR};
        QTest::newRow("scale weight") << Tab::ScaleWeight << QList<int>{I::ScaleRF, I::ScaleLF, I::ScaleRR, I::ScaleLR};
        QTest::newRow("center of gravity")
            << Tab::CenterOfGravity << QList<int>{I::TotalWeight, I::RollingRadius, I::FrontWeightLevel, I::RearLift,
                               I::FrontWeightLifted};
        QTest::newRow("unsprung weight")
            << Tab::UnsprungWeight << QList<int>{I::UnsprungRF, I::UnsprungLF, I::UnsprungRR, I::UnsprungLR};
        QTest::newRow("rear roll center") << Tab::RearRollCenter << QList<int>{I::PanhardAxleHeight, I::PanhardFrameHeight};
        QTest::newRow("spring rates") << Tab::SpringRates << QList<int>{I::SpringRF, I::SpringLF, I::SpringRR, I::SpringLR};
    }
    void clearButtons() {
        QFETCH(Tab, tab);
        QFETCH(QList<int>, boxes);
        ScriptedPlatform platform;
        Program program(platform);
        program.start(QSize(1024, 768));
        InputWindow& in = program.input();
        in.selectTab(tab);
        // Every box gets "7" first, so a Clear button writing outside its own tab shows up.
        for (int i = 0; i < Input::Count; ++i) in.inputs().setText(i, "7");
        QTest::mouseClick(in.simplePage(tab)->clearButton(), Qt::LeftButton);
        for (int i = 0; i < Input::Count; ++i)
            QCOMPARE(in.inputs().text(i), std::string(boxes.contains(i) ? "0" : "7"));
        // Clearing must not raise any message box.
        QCOMPARE(platform.shown.size(), size_t(0));
    }

    // The summary computes the ride rates without the sway bar but leaves
    // boxes 44 and 45 as they were typed, whatever they held.
    void summaryGivesBackSwayBar_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::newRow("1.500") << "1.500" << "1.500";
        QTest::newRow("12.5.3") << "12.5.3" << "12.5.3";
        QTest::newRow("19 digits") << "0775579124294033589" << "0775579124294033589";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("too big for a double") << QString(320, '9') << QString(320, '9');
    }
    void summaryGivesBackSwayBar() {
        QFETCH(QString, typed);
        QFETCH(QString, after);
        ScriptedPlatform platform;
        Program program(platform);
        program.start(QSize(1024, 768));
        InputWindow& in = program.input();
        // A complete car is loaded so the summary has values to compute with.
        QVERIFY(in.files().loadFile(dir_.path() + "/valid.qbx"));
        in.inputs().setText(Input::SwayBarOuter, typed.toStdString());
        in.menuItem("mnucarsummary")->trigger();
        QVERIFY(program.analysisWindow() && program.analysisWindow()->isVisible());
        const QString now = QString::fromStdString(in.inputs().text(Input::SwayBarOuter));
        qInfo() << typed.left(20) << "->" << now.left(40);
        // Whatever the box ends up holding, it must not be a bad number text.
        QVERIFY2(!kBadNumber.match(now).hasMatch(), qPrintable(now));
        if (after != "?") QCOMPARE(now, after);
    }

    void randomActions_data() {
        QTest::addColumn<unsigned>("seed");
        // A seed of 0 or more replaces the three fixed seeds; unset or negative keeps them.
        const int only = envInt("VT_MONKEY_SEED", -1);
        if (only >= 0) {
            QTest::newRow("chosen seed") << unsigned(only);
            return;
        }
        for (unsigned s : {20261212u, 20261213u, 20261214u})
            QTest::newRow(QByteArray::number(s).constData()) << s;
    }
    void randomActions() {
        QFETCH(unsigned, seed);
        // 2500 steps unless VT_MONKEY_STEPS says otherwise.
        const int steps = envInt("VT_MONKEY_STEPS", 2500);
        // Each seed starts without saved.qbx, so opening it fails until a save in this run makes
        // it.
        QFile::remove(dir_.path() + "/saved.qbx");
        QElapsedTimer clock;
        clock.start();
        Monkey monkey(seed, dir_.path());
        const QString fault = monkey.run(steps);
        // The statistics are printed even when the run passes, to show how much was exercised.
        qInfo(
            "seed %u: %d actions in %lld ms; %zu message boxes, %zu file dialogs, %d Exit "
            "questions, %d program ends, %d pages printed; steps ending with each window "
            "shown: %s",
            seed, steps, clock.elapsed(), monkey.messages(), monkey.fileDialogs(),
            monkey.exitQuestions(), monkey.ends(), monkey.printed(),
            qPrintable(monkey.windowsSeen()));
        qInfo("actions: %s", qPrintable(monkey.actionKinds()));
        qInfo("message boxes by title: %s", qPrintable(monkey.messageTitles()));
        // On failure the message holds the seed, the step, the fault and the last actions.
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

VT_GUI_TEST_MAIN(MonkeyTest)
#include "test_monkey.moc"
