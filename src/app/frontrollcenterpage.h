#pragma once
// The Front Roll Center tab (frame `frmfrontrollcenter`): twelve screens of
// three A-arm coordinates each, a picture of the measurement, Next / Back /
// Apply / Help / Clear and the Ford suspension check box.
//
// The screen shown is what `lblfrcscreen` says; there is no other counter.

#include <QGroupBox>
#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

namespace veltrace {

class ArmPictureView;
struct CarData;
struct CommonDialog;
class EntryBox;
class InputTexts;
class Navigator;
class Platform;
class RcDialog;

class FrontRollCenterPage : public QGroupBox {
    Q_OBJECT
public:
    // `dialog` is the window's file dialog, shared with File.
    FrontRollCenterPage(CarData& car, InputTexts& inputs, Platform& platform, CommonDialog& dialog,
                        Navigator& nav, const std::array<QString, 36>& armlabels, QWidget* parent);
    ~FrontRollCenterPage() override;

    // Run by the window after it showed this frame: the A-arm import offer,
    // the Ford box from suspstyle, the focus to box A.
    void enter();
    // Open and New: back to screen 1 showing the stored values there.
    void resetToScreen1();
    // Setting the box from code runs its click rule when the state changes.
    void setFordChecked(bool checked);

    // The A-arm import with its outcome shown on this screen (boxes of
    // screen 1, Ford box, focus).
    void importArmPoints();

    // The buttons.
    void next();
    void back();
    void apply();
    void clear();

    // 1..12, read from the screen label.
    int screen() const;
    // File name of the diagram the picture box was last asked to show.
    QString pictureName() const { return pictureName_; }
    ArmPictureView* pictureView() const { return picfrc_; }

    // Where an A-arm picture the program cannot draw itself is read from;
    // empty means the program's folder.
    static void setPictureDirectory(const QString& dir);
    static QString pictureDirectory();

    EntryBox* boxA() const { return txtfrcA_; }
    EntryBox* boxB() const { return txtfrcB_; }
    EntryBox* boxC() const { return txtfrcC_; }
    QCheckBox* fordBox() const { return chkfordsuspension_; }
    RcDialog* rcDialog() const { return rc_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildUi();
    void keepPictureSize();
    void showScreen(int m);
    void storeScreen(int n);
    void fordClicked(bool checked);
    void showPicture(const QString& name);

    CarData& car_;
    InputTexts& inputs_;
    Platform& platform_;
    CommonDialog& fileDialog_;
    Navigator& nav_;
    const std::array<QString, 36> armlabels_;  // filled once at start, never changed

    ArmPictureView* picfrc_ = nullptr;
    EntryBox* txtfrcA_ = nullptr;
    EntryBox* txtfrcB_ = nullptr;
    EntryBox* txtfrcC_ = nullptr;
    QLabel* lblfrcDA_ = nullptr;
    QLabel* lblfrcDB_ = nullptr;
    QLabel* lblfrcDC_ = nullptr;
    QLabel* lblfrcscreen_ = nullptr;
    QPushButton* btnfrcback_ = nullptr;
    QPushButton* btnfrcnext_ = nullptr;
    QPushButton* btnfrcapply_ = nullptr;
    QPushButton* btnfrchelp_ = nullptr;
    QPushButton* btncancel_ = nullptr;
    QCheckBox* chkfordsuspension_ = nullptr;
    RcDialog* rc_ = nullptr;  // a child window of the page, shown again on each Apply

    QString pictureName_;
    bool fordState_ = false;
};

}  // namespace veltrace
