#pragma once
// "A-arm Dimension Help": three illustrated screens on measuring the A-arm
// points with plumb bob, chalk line and framing square.

#include <QWidget>
#include <array>

#include "print/printoutcome.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace veltrace {

class Platform;
class HelpIllustration;

class Dimhelp : public QWidget {
    Q_OBJECT
public:
    explicit Dimhelp(Platform& platform, QWidget* parent = nullptr);

    // Opens at three quarters of the screen, screen 1 in front.
    void open();

    // Prints screens 1, 2 and 3 as one page each, at page proportions.
    // Cancel in the printer dialog is silent; a missing printer or a failed
    // job stops there with the "Error" box.
    PrintOutcome print();

    // 1..3: the screen in front (the first frame not hidden).
    int currentScreen() const;

    QGroupBox* frame(int screen) const { return at(screen).frame; }
    QLabel* text(int screen) const { return at(screen).text; }
    QLabel* counter(int screen) const { return at(screen).counter; }
    QPushButton* backButton(int screen) const { return at(screen).back; }
    QPushButton* nextButton(int screen) const { return at(screen).next; }
    QPushButton* printButton(int screen) const { return at(screen).print; }
    QPushButton* cancelButton(int screen) const { return at(screen).cancel; }

signals:
    // Cancel closed the window; the main window takes over again.
    void cancelled();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Screen {
        QGroupBox* frame = nullptr;
        HelpIllustration* picture = nullptr;
        QLabel* text = nullptr;
        QLabel* counter = nullptr;
        QPushButton *back = nullptr, *next = nullptr, *print = nullptr, *cancel = nullptr;
    };

    Screen buildScreen(int screen);
    const Screen& at(int screen) const { return screens_.at(screen - 1); }
    void showAllFrames();
    void setTextsVisible(bool visible);
    void cancel();
    PrintOutcome printScreens();

    Platform& platform_;
    std::array<Screen, 3> screens_;
};

// F2: asks, then shows the help window, prints it and hides it again.
PrintOutcome printHelpSection(Platform& platform, Dimhelp& help, QWidget* parent = nullptr);

}  // namespace veltrace
