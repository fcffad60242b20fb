/*
 * Walks the user through twelve screens, each holding the three points A, B and C of one A-arm
 * measurement. Values are stored into car_.arm at the flat slot given by armScreenFlat and loaded
 * back from there. The only record of the current screen is the text of lblfrcscreen_, which
 * screen() parses. showScreen redraws everything that belongs to a screen. Next stores the screen
 * before moving on, while Back moves without storing. Apply stores screen 12 if it is showing,
 * then runs frollcenterCalc. On success it disables the window and opens rc_, whose okayed or
 * cancelled signal enables the window again.
 */
#include "app/frontrollcenterpage.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QtMath>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/armimport.h"
#include "app/navigator.h"
#include "app/pageparts.h"
#include "calc/frontrollcenter.h"
#include "diagrams/armdiagrams.h"
#include "diagrams/armpictureview.h"
#include "dialogs/rcdialog.h"
#include "platform/platform.h"
#include "widgets/entrybox.h"

namespace veltrace {

namespace {

// Shared by every page. Empty means that pictureDirectory falls back to the program's folder.
QString g_pictureDirectory;

// screen() finds the screen by comparing the label against this exact text, so the wording is both
// written and read back.
QString screenText(int n) { return QStringLiteral("Screen %1 of 12").arg(n); }

// Style, side, axis, arm: "fordlxup.bmp", "gmrzdn.bmp".
QString diagramFile(int screen, bool ford) {
    // Expects screen 1..12. Each run of three screens is one arm, and the axis cycles x, y, z
    // within the run. Example: screen 8 gives arm 7/3 = 2, which means right ("r"), axis 7%3 = 1
    // ("y") and 2%2 = 0 ("up"), so the GM name is "gmryup.bmp". Screen 12 gives "gmrzdn.bmp".
    static const char* const kAxis[] = {"x", "y", "z"};
    const int arm = (screen - 1) / 3;
    return QStringLiteral("%1%2%3%4.bmp")
        .arg(ford ? "ford" : "gm")
        .arg(arm < 2 ? "l" : "r")
        .arg(kAxis[(screen - 1) % 3])
        .arg(arm % 2 == 0 ? "up" : "dn");
}

QString boxText(double v) { return QString::fromStdString(plainText(v)); }

// Box A, B or C named by its letter and the caption beside it.
void nameBox(EntryBox* box, const char* letter, const QLabel* caption) {
    // Called again whenever a caption changes, so the accessible name of the box follows the
    // screen shown.
    box->setAccessibleName(boxName(QLatin1String(letter), caption->text()));
}

QString armPictureDescription(const QString& fileName) {
    const std::optional<ArmPicture> p = parseArmPictureName(fileName);
    // A name that parseArmPictureName does not recognise gets an empty description.
    if (!p) return QString();
    const QString arm = QStringLiteral("%1 %2 A-arm")
                            .arg(QLatin1String(p->side == ArmSide::Left ? "left" : "right"),
                                 QLatin1String(p->level == ArmLevel::Upper ? "upper" : "lower"));
    // This default is the Z-axis case; X and Y replace it below.
    const char* measure = "distance to a reference line in front of the car";
    if (p->axis == ArmAxis::X) measure = "distance to the chassis centerline";
    if (p->axis == ArmAxis::Y) measure = "height above the ground";
    return QStringLiteral("%1 style front suspension, the %2: A marks its rear pivot, B its front "
                          "pivot and C its ball joint, each with its %3.")
        .arg(QLatin1String(p->style == ArmStyle::Ford ? "Ford" : "GM"), arm,
             QLatin1String(measure));
}

}  // namespace

void FrontRollCenterPage::setPictureDirectory(const QString& dir) { g_pictureDirectory = dir; }

QString FrontRollCenterPage::pictureDirectory() {
    return g_pictureDirectory.isEmpty() ? QCoreApplication::applicationDirPath()
                                        : g_pictureDirectory;
}

FrontRollCenterPage::FrontRollCenterPage(CarData& car, InputTexts& inputs, Platform& platform,
                                         CommonDialog& dialog, Navigator& nav,
                                         const std::array<QString, 36>& armlabels, QWidget* parent)
    : QGroupBox(QStringLiteral("Front Roll Center"), parent),
      car_(car),
      inputs_(inputs),
      platform_(platform),
      fileDialog_(dialog),
      nav_(nav),
      armlabels_(armlabels) {
    setObjectName(QStringLiteral("frmfrontrollcenter"));
    buildUi();
    // Puts screen 1 in place without showScreen, so the boxes keep their initial text instead of
    // loading car_ values. Back is already disabled in buildUi.
    lblfrcscreen_->setText(screenText(1));
    lblfrcDA_->setText(armlabels_[0]);
    lblfrcDB_->setText(armlabels_[1]);
    lblfrcDC_->setText(armlabels_[2]);
    nameBox(txtfrcA_, "A:", lblfrcDA_);
    nameBox(txtfrcB_, "B:", lblfrcDB_);
    nameBox(txtfrcC_, "C:", lblfrcDC_);
    showPicture(diagramFile(1, false));

    // apply disables the window before opening rc_, so both signals must enable it again. Only OK
    // goes on to the Rear Roll Center tab.
    rc_ = new RcDialog(car_, this);
    connect(rc_, &RcDialog::okayed, this, [this] {
        nav_.setWindowEnabled(true);
        nav_.selectTab(Tab::RearRollCenter);
    });
    connect(rc_, &RcDialog::cancelled, this, [this] { nav_.setWindowEnabled(true); });
}

FrontRollCenterPage::~FrontRollCenterPage() = default;

void FrontRollCenterPage::buildUi() {
    QWidget* frame = this;
    picfrc_ = new ArmPictureView(frame);
    picfrc_->setObjectName(QStringLiteral("picfrc"));
    picfrc_->setMinimumSize(160, 120);
    // With the Ignored policy the picture does not push the layout to the pixmap's size. It only
    // keeps 160x120 as its minimum.
    picfrc_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    auto makeBox = [frame](const char* name) {
        auto* b = new EntryBox(frame);
        b->setObjectName(QLatin1String(name));
        b->setMaximumWidth(110);
        b->setMinimumWidth(70);
        return b;
    };
    txtfrcA_ = makeBox("txtfrcA");
    txtfrcB_ = makeBox("txtfrcB");
    txtfrcC_ = makeBox("txtfrcC");
    auto makeCaption = [frame](const char* name) {
        QLabel* l = textLabel(QString(), frame);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    lblfrcDA_ = makeCaption("lblfrcDA");
    lblfrcDB_ = makeCaption("lblfrcDB");
    lblfrcDC_ = makeCaption("lblfrcDC");

    lblfrcscreen_ = new QLabel(frame);
    lblfrcscreen_->setObjectName(QStringLiteral("lblfrcscreen"));
    auto makeButton = [frame](const char* name, const char* caption) {
        auto* b = new QPushButton(QLatin1String(caption), frame);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    btnfrcback_ = makeButton("btnfrcback", "Back");
    btnfrcnext_ = makeButton("btnfrcnext", "Next");
    btnfrcapply_ = makeButton("btnfrcapply", "Apply");
    btnfrchelp_ = makeButton("btnfrchelp", "Help");
    btncancel_ = makeButton("btncancel8", "Clear");
    // The page starts on screen 1, which has no screen before it.
    btnfrcback_->setEnabled(false);

    chkfordsuspension_ = new QCheckBox(
        QStringLiteral("NOTE: If you are using a Ford style suspension click here."), frame);
    chkfordsuspension_->setObjectName(QStringLiteral("chkfordsuspension"));
    // Its room stays when it hides after screen 1, so the picture keeps its size.
    QSizePolicy fordPolicy = chkfordsuspension_->sizePolicy();
    fordPolicy.setRetainSizeWhenHidden(true);
    chkfordsuspension_->setSizePolicy(fordPolicy);

    // Picture on the left, note and conversions on the right; the Ford box,
    // the three boxes and the buttons below across the whole frame.
    auto* side = new QVBoxLayout;
    side->addWidget(textLabel(QStringLiteral("NOTE:  All distances should be measured in inches."),
                              frame));
    side->addStretch(1);
    side->addWidget(conversionsPanel(frame));

    auto* top = new QHBoxLayout;
    // Splits width 3:2 between the picture and the notes column.
    top->addWidget(picfrc_, 3);
    top->addLayout(side, 2);

    auto* rows = new QGridLayout;
    // The caption column takes all spare width, so long captions can wrap there instead of
    // widening the boxes.
    rows->setColumnStretch(2, 1);
    rows->setHorizontalSpacing(8);
    const std::array<EntryBox*, 3> boxes{txtfrcA_, txtfrcB_, txtfrcC_};
    const std::array<QLabel*, 3> captions{lblfrcDA_, lblfrcDB_, lblfrcDC_};
    const char* const letters[] = {"A:", "B:", "C:"};
    for (int r = 0; r < 3; ++r) {
        auto* letter = new QLabel(QLatin1String(letters[r]), frame);
        QFont bold = letter->font();
        bold.setBold(true);
        letter->setFont(bold);
        letter->setBuddy(boxes[r]);
        rows->addWidget(letter, r, 0, Qt::AlignRight | Qt::AlignVCenter);
        rows->addWidget(boxes[r], r, 1, Qt::AlignVCenter);
        rows->addWidget(captions[r], r, 2, Qt::AlignVCenter);
    }

    QHBoxLayout* buttons =
        buttonRow({btnfrcback_, btnfrcnext_, btnfrcapply_, btncancel_, btnfrchelp_});
    // The screen label sits at the left end of the button row.
    buttons->insertWidget(0, lblfrcscreen_);

    auto* inner = new QVBoxLayout(frame);
    // Stretch 3 gives the extra height to the picture row rather than to the boxes or buttons.
    inner->addLayout(top, 3);
    inner->addWidget(chkfordsuspension_);
    inner->addLayout(rows);
    inner->addSpacing(6);
    inner->addLayout(buttons);
    setTabOrder(txtfrcA_, txtfrcB_);
    setTabOrder(txtfrcB_, txtfrcC_);
    // Runs after the captions exist and have the page's font.
    keepPictureSize();

    connect(btnfrcnext_, &QPushButton::clicked, this, &FrontRollCenterPage::next);
    connect(btnfrcback_, &QPushButton::clicked, this, &FrontRollCenterPage::back);
    connect(btnfrcapply_, &QPushButton::clicked, this, &FrontRollCenterPage::apply);
    connect(btncancel_, &QPushButton::clicked, this, &FrontRollCenterPage::clear);
    connect(btnfrchelp_, &QPushButton::clicked, this, [this] { nav_.showArmHelp(); });
    // toggled also fires when code calls setChecked, so setFordChecked goes through the same
    // fordClicked rule, but only when the state actually changes.
    connect(chkfordsuspension_, &QCheckBox::toggled, this, &FrontRollCenterPage::fordClicked);
}

// Returns 0 when the label matches none of the twelve texts. next and back treat 0 as "do not
// move".
int FrontRollCenterPage::screen() const {
    const QString t = lblfrcscreen_->text();
    for (int n = 1; n <= 12; ++n)
        if (t == screenText(n)) return n;
    return 0;
}

void FrontRollCenterPage::showScreen(int m) {
    // Loads the stored values first, so the boxes show what storeScreen last saved for screen m,
    // or what an import wrote.
    txtfrcA_->setText(boxText(car_.arm(armScreenFlat(m, RearPivot))));
    txtfrcB_->setText(boxText(car_.arm(armScreenFlat(m, FrontPivot))));
    txtfrcC_->setText(boxText(car_.arm(armScreenFlat(m, BallJoint))));
    lblfrcscreen_->setText(screenText(m));
    // Screen m uses captions 3(m-1) to 3(m-1)+2. For example, screen 5 reads 12, 13 and 14.
    lblfrcDA_->setText(armlabels_[3 * (m - 1)]);
    lblfrcDB_->setText(armlabels_[3 * (m - 1) + 1]);
    lblfrcDC_->setText(armlabels_[3 * (m - 1) + 2]);
    nameBox(txtfrcA_, "A:", lblfrcDA_);
    nameBox(txtfrcB_, "B:", lblfrcDB_);
    nameBox(txtfrcC_, "C:", lblfrcDC_);
    // Uses the check box state even on screens where the box is hidden.
    showPicture(diagramFile(m, chkfordsuspension_->isChecked()));
    // Set from the screen shown rather than step by step, so that a reset
    // from screen 12 does not leave Next disabled on screen 1.
    btnfrcback_->setEnabled(m > 1);
    btnfrcnext_->setEnabled(m < 12);
    // The Ford choice can be changed only on screen 1.
    chkfordsuspension_->setVisible(m == 1);
}

void FrontRollCenterPage::storeScreen(int n) {
    // Each box is read with leadingNumber and written to the slot of that screen and point.
    car_.arm(armScreenFlat(n, RearPivot)) = leadingNumber(txtfrcA_->text().toStdString());
    car_.arm(armScreenFlat(n, FrontPivot)) = leadingNumber(txtfrcB_->text().toStdString());
    car_.arm(armScreenFlat(n, BallJoint)) = leadingNumber(txtfrcC_->text().toStdString());
}

void FrontRollCenterPage::next() {
    const int n = screen();
    // Screen 12 has no next screen, so its boxes are stored only by apply.
    if (n < 1 || n >= 12) return;
    // Storing must come before showScreen, which replaces the box texts with the next screen's
    // stored values.
    storeScreen(n);
    clear();  // clrtext
    showScreen(n + 1);
}

void FrontRollCenterPage::back() {
    const int n = screen();
    if (n <= 1) return;
    showScreen(n - 1);  // what was typed on screen n is dropped
}

void FrontRollCenterPage::resetToScreen1() {
    // Forcing the label to screen 2 makes back() always land on screen 1, whatever the label said
    // before, even an unparsable text. Nothing typed is stored.
    lblfrcscreen_->setText(screenText(2));
    back();
}

void FrontRollCenterPage::clear() {
    // Only the boxes are reset. The values in car_ change only when the screen is stored by Next
    // or Apply.
    txtfrcA_->setText(QStringLiteral("0"));
    txtfrcB_->setText(QStringLiteral("0"));
    txtfrcC_->setText(QStringLiteral("0"));
}

void FrontRollCenterPage::apply() {
    // Screens 1 to 11 are stored by Next. When Apply is pressed on any other screen, the text in
    // its boxes is not stored before the calculation.
    if (screen() == 12) storeScreen(12);
    switch (frollcenterCalc(inputs_, car_, Style::Interactive)) {
    case FrcOutcome::Ok:
        nav_.setWindowEnabled(false);
        rc_->open();
        break;
    case FrcOutcome::SuspensionError:
        platform_.showMessage(window(), msg::suspensionError);
        break;
    case FrcOutcome::TireCentersMissing:
        // The Tire Centers tab is selected only if the user answers OK.
        if (platform_.showMessage(window(), msg::frcTireCenters) == Answer::Ok)
            nav_.selectTab(Tab::TireCenters);
        break;
    case FrcOutcome::NoRollCenter:
        platform_.showMessage(window(), msg::frcNoRollCenter);
        break;
    case FrcOutcome::DataError:
        platform_.showMessage(window(), msg::frcDataError);
        break;
    }
}

void FrontRollCenterPage::setFordChecked(bool checked) { chkfordsuspension_->setChecked(checked); }

void FrontRollCenterPage::fordClicked(bool checked) {
    // Empty marks the GM style. enter and importArmPoints set the box from this same string.
    car_.suspstyle = checked ? "Ford" : "";
    // The box is only visible on screen 1, so its diagram is screen 1's.
    showPicture(diagramFile(1, checked));
}

void FrontRollCenterPage::enter() {
    // Treated as not started only when box A reads zero and screen 1 is shown.
    const bool notStarted = leadingNumber(txtfrcA_->text().toStdString()) == 0 &&
                            lblfrcscreen_->text() == screenText(1);
    if (notStarted) {
        if (platform_.showMessage(window(), msg::importOffer) == Answer::Ok) {
            importArmPoints();
            return;  // the import ends with the Ford box and the focus
        }
        if (platform_.showMessage(window(), msg::worksheetOffer) == Answer::Yes)
            nav_.printWorksheets();
    }
    setFordChecked(car_.suspstyle == "Ford");
    txtfrcA_->setFocus(Qt::OtherFocusReason);
}

void FrontRollCenterPage::importArmPoints() {
    if (importArmFile(platform_, fileDialog_, car_, window()) == ArmImport::Imported) {
        // The boxes are refilled only after a successful import. The Ford box and focus below are
        // set whatever the outcome, so the box still matches suspstyle after a cancelled import.
        txtfrcA_->setText(boxText(car_.arm(armScreenFlat(1, RearPivot))));
        txtfrcB_->setText(boxText(car_.arm(armScreenFlat(1, FrontPivot))));
        txtfrcC_->setText(boxText(car_.arm(armScreenFlat(1, BallJoint))));
    }
    setFordChecked(car_.suspstyle == "Ford");
    txtfrcA_->setFocus(Qt::OtherFocusReason);
}

// A caption of one line takes the room of two, as the longest do, so that
// the picture above keeps one size from screen to screen.
void FrontRollCenterPage::keepPictureSize() {
    // Example: a line spacing of 15.6 px gives ceil(31.2) + 1 = 33 px as each caption's minimum
    // height.
    for (QLabel* caption : {lblfrcDA_, lblfrcDB_, lblfrcDC_})
        caption->setMinimumHeight(qCeil(2 * QFontMetricsF(caption->font()).lineSpacing()) + 1);
}

void FrontRollCenterPage::changeEvent(QEvent* event) {
    // A font change alters the line spacing, so the caption heights are worked out again after the
    // base class has handled the event.
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange) keepPictureSize();
}

void FrontRollCenterPage::showPicture(const QString& name) {
    // Kept for pictureName(), whether or not the file can be drawn.
    pictureName_ = name;
    picfrc_->setAccessibleName(name);
    picfrc_->setAccessibleDescription(armPictureDescription(name));
    // Drawn at the size shown; a picture that is neither drawn nor readable
    // leaves the area empty and the screen usable.
    picfrc_->showPicture(name, pictureDirectory());
}

}  // namespace veltrace
