/*
 * Builds a fixed page of instructions: a heading with four steps, a second heading with the three
 * function keys, and a stretch that keeps the text at the top. It has no state, buttons or
 * connections.
 */
#include "app/inputinstructionspage.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/pageparts.h"

namespace veltrace {
namespace {

QLabel* heading(const QString& text, QWidget* parent) {
    QLabel* l = textLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    f.setUnderline(true);
    f.setPointSizeF(f.pointSizeF() * 1.25);
    l->setFont(f);
    return l;
}

}  // namespace

InputInstructionsPage::InputInstructionsPage(QWidget* parent) : QGroupBox("Instructions", parent) {
    setObjectName("frminstructions");
    auto* col = new QVBoxLayout(this);
    // Wider side margins than top and bottom keep the text away from the frame edges.
    col->setContentsMargins(24, 16, 24, 16);
    col->setSpacing(10);
    col->addWidget(heading("Input Instructions", this));
    const QStringList steps = {
        "1.  Click on the Tabs above to view the different input screens.",
        "2. Use the arrow  buttons to scroll back and forth to see more tabs.",
        "3. After you have entered your information on any of the input screens press the \"Apply\"  "
        "button to continue.",
        "4. Once you have filled in all of the input screens the program will automatically move to "
        "the Analysis section.  Or, you can go to the Analysis section by using the pull-down menu "
        "located at the top of the screen."};
    for (const QString& s : steps) col->addWidget(textLabel(s, this));
    col->addSpacing(12);
    col->addWidget(heading("Special Keys", this));
    const QStringList keys = {
        "1. Pressing the function key \"F1\" while on one of the input screens will print out the "
        "garage worksheets.",
        "2. Pressing the function key \"F2\" while on one of the input screens will print out the "
        "A-arm dimensions help section.",
        "3. Pressing the function key \"F3\" while on one of the input screens will print what is "
        "currently being displayed on your computers monitor."};
    for (const QString& s : keys) col->addWidget(textLabel(s, this));
    // The stretch takes the leftover height, so the lines stay packed under the headings instead
    // of spreading down the page.
    col->addStretch(1);
}

}  // namespace veltrace
