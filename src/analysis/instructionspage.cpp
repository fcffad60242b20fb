/*
 * Builds the first analysis tab as a single column of caption labels: a heading, numbered usage
 * notes, a gap, a second heading and its one item. Each label goes through the local add helper,
 * which turns word wrap back on and appends it to the layout. A final stretch keeps the text at
 * the top when the page is taller than its contents.
 */
#include "analysis/instructionspage.h"

#include <QVBoxLayout>

namespace veltrace {

InstructionsPage::InstructionsPage(QWidget* parent)
    : AnalysisPage("frminstructions", "Instructions", parent) {
    auto* lay = new QVBoxLayout(this);
    lay->setSpacing(10);
    // caption() makes single-line labels, so add turns wrapping back on; without it the long
    // instruction sentences would run past the page width.
    auto add = [&](QLabel* l) {
        l->setWordWrap(true);
        lay->addWidget(l);
    };
    // The heading is bold and 1.4 times the pixel size that scaleFonts later hands out, through
    // the fontScale property caption() sets.
    add(caption("Analysis Instructions", this, true, 1.4));
    add(caption("1. As with the Input section, click on the tabs above to see different screens.",
                this));
    add(caption("2. The main feature of the analysis section is on the \"Weight Transfer\" tab.  "
                "This feature can show you the estimated weight on each tire while cornering.",
                this));
    add(caption("3. The Cross Weight analysis displays the \"Wedge\" and preload for your vehicle.",
                this));
    add(caption("4. The Jack Weight analysis displays the resulting weight on the remaing three "
                "wheels are if you were to use your car's weight jackers to change the weight on "
                "any one wheel.",
                this));
    lay->addSpacing(16);
    add(caption("Special Keys", this, true, 1.4));
    add(caption("1. Pressing the function key \"F3\" while on one of the analysis screens will "
                "print whatever is currently displayed on the computer monitor.",
                this));
    // The stretch takes up the spare height, so the captions stay packed at the top.
    lay->addStretch(1);
}

}  // namespace veltrace
