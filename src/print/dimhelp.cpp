/*
 * Shows three help screens stacked in one window and prints them one page each. Each screen is an
 * opaque group box with a picture, wrapped text, a counter and four buttons. All boxes share one
 * rectangle, and screen 1's box, built last, lies on top. Which screen is in front depends only on
 * which boxes are hidden: Next hides the front box, Back shows the one before it, printing hides
 * each in turn, and currentScreen reads that state back.
 */
#include "print/dimhelp.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "platform/platform.h"
#include "print/helpillustration.h"
#include "print/helptexts.h"
#include "print/windowpage.h"
#include "widgets/wraplabel.h"

namespace veltrace {

namespace {

constexpr int frameMargin = 8;

QPushButton* helpButton(const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    QFont f("Arial");
    f.setPointSize(12);
    f.setBold(true);
    b->setFont(f);
    return b;
}

}  // namespace

Dimhelp::Dimhelp(Platform& platform, QWidget* parent) : QWidget(parent, Qt::Window), platform_(platform) {
    setObjectName("Dimhelp");
    setWindowTitle("A-arm Dimension Help");
    // Built from the bottom up so that screen 1 lies on top.
    for (int s = helpScreens; s >= 1; --s) screens_[s - 1] = buildScreen(s);
    // With these two buttons disabled, Back never runs off screen 1 and Next never hides screen 3,
    // which could leave every frame hidden.
    screens_[0].back->setEnabled(false);
    screens_[2].next->setEnabled(false);
    resize(720, 480);
}

Dimhelp::Screen Dimhelp::buildScreen(int screen) {
    Screen s;
    s.frame = new QGroupBox(QString("Help Screen %1 of 3").arg(screen), this);
    s.frame->setObjectName(QString("frame%1").arg(screen));
    // Opaque, so a frame hides the ones it lies on.
    s.frame->setAutoFillBackground(true);

    s.picture = new HelpIllustration(screen, s.frame);
    s.text = wrapLabel(helpParagraphs(helpText(screen)), s.frame);
    s.text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont textFont("Arial");
    textFont.setPointSizeF(8.25);
    s.text->setFont(textFont);
    s.counter = new QLabel(QString("Screen %1 of 3").arg(screen), s.frame);
    s.counter->setFont(textFont);

    s.back = helpButton("Back", s.frame);
    s.next = helpButton("Next", s.frame);
    s.print = helpButton("Print", s.frame);
    s.cancel = helpButton("Cancel", s.frame);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(s.counter);
    buttons->addStretch(1);
    for (QPushButton* b : {s.back, s.next, s.print, s.cancel}) buttons->addWidget(b);

    auto* grid = new QGridLayout(s.frame);
    grid->addWidget(s.picture, 0, 0, Qt::AlignTop);
    grid->addWidget(s.text, 0, 1);
    grid->addLayout(buttons, 1, 0, 1, 2);
    // Picture and text share the width 2 to 3; only row 0 grows, so the button row keeps its
    // natural height.
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 3);
    grid->setRowStretch(0, 1);

    const int k = screen - 1;
    // The handlers index screens_ when clicked, since s is copied there only after this returns.
    // On screen 2 (k = 1), Next hides screens_[1] and uncovers screen 3, and Back shows
    // screens_[0] over it.
    connect(s.next, &QPushButton::clicked, this, [this, k] { screens_[k].frame->hide(); });
    connect(s.back, &QPushButton::clicked, this, [this, k] {
        if (k > 0) screens_[k - 1].frame->show();
    });
    connect(s.print, &QPushButton::clicked, this, [this] { print(); });
    connect(s.cancel, &QPushButton::clicked, this, [this] { cancel(); });
    return s;
}

void Dimhelp::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A 720 x 480 window gives every frame 704 x 464 at (8, 8).
    const QRect area = rect().adjusted(frameMargin, frameMargin, -frameMargin, -frameMargin);
    for (const Screen& s : screens_) s.frame->setGeometry(area);
}

void Dimhelp::open() {
    QScreen* screen = QGuiApplication::primaryScreen();
    // For example, a 1920 x 1080 screen gives 1440 x 810; with no primary screen the size stays as
    // it is. showAllFrames then puts screen 1 in front again.
    if (screen) resize(screen->geometry().width() * 3 / 4, screen->geometry().height() * 3 / 4);
    showAllFrames();
    setEnabled(true);
    show();
    raise();
}

int Dimhelp::currentScreen() const {
    for (int s = 1; s <= helpScreens; ++s)
        if (!at(s).frame->isHidden()) return s;
    // Reached only while all three frames are hidden, as happens briefly at the end of
    // printScreens.
    return helpScreens;
}

void Dimhelp::showAllFrames() {
    for (const Screen& s : screens_) s.frame->show();
}

void Dimhelp::setTextsVisible(bool visible) {
    for (const Screen& s : screens_) {
        s.text->setVisible(visible);
        s.counter->setVisible(visible);
    }
}

PrintOutcome Dimhelp::print() {
    const PrintOutcome outcome = printScreens();
    // A Cancelled outcome returns without a message.
    if (outcome == PrintOutcome::Failed) platform_.showMessage(this, msg::worksheetPrintError);
    return outcome;
}

PrintOutcome Dimhelp::printScreens() {
    Printer& printer = platform_.printer();
    WindowSizeKeeper keeper(this);
    if (!fitToPage(printer, this)) return PrintOutcome::Failed;
    // Screen 1 comes to the front, so printing starts there whatever screen the user had reached.
    showAllFrames();
    if (!printer.selectPrinter(this)) return PrintOutcome::Cancelled;

    // Each page carries its own screen's words only.
    setTextsVisible(false);
    PrintOutcome outcome = PrintOutcome::Printed;
    for (int screen = 1; screen <= helpScreens; ++screen) {
        const Screen& s = at(screen);
        s.text->show();
        s.counter->show();
        // Each page goes out as a print job of its own.
        if (!printer.printWindow(this, QString("A-arm Dimension Help %1 of 3").arg(screen))) {
            outcome = PrintOutcome::Failed;
            break;
        }
        // Hiding the printed frame uncovers the next screen for the following page; the printed
        // screen's labels stay shown but are hidden along with their frame.
        s.frame->hide();
    }
    // Also runs after a failed page, so once the loop has started the window comes back with
    // screen 1 in front and every text shown.
    showAllFrames();
    setTextsVisible(true);
    return outcome;
}

void Dimhelp::cancel() {
    setEnabled(false);
    hide();
    emit cancelled();
    close();
}

PrintOutcome printHelpSection(Platform& platform, Dimhelp& help, QWidget* parent) {
    // Any answer but Yes returns without showing the window. On failure the error box comes from
    // Dimhelp::print, and the window is hidden again whatever the outcome.
    if (platform.showMessage(parent, msg::askHelpPrint) != Answer::Yes) return PrintOutcome::Cancelled;
    help.setEnabled(true);
    help.show();
    const PrintOutcome outcome = help.print();
    help.hide();
    return outcome;
}

}  // namespace veltrace
