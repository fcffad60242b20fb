#pragma once
// The borderless window that carries a screen capture to the printer.

#include <QImage>
#include <QWidget>

namespace veltrace {

// Image1: the picture as large as the box allows at the screen's own
// proportions, top aligned and centred, on white paper. Painted rather
// than pre-scaled, so a printer gets the capture at its full resolution.
class CaptureView : public QWidget {
    Q_OBJECT
public:
    explicit CaptureView(QWidget* parent = nullptr);
    void setPicture(const QImage& picture);
    // Where the picture lies in the box.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

class PrintScreenWindow : public QWidget {
    Q_OBJECT
public:
    explicit PrintScreenWindow(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    CaptureView* image1() const { return image1_; }

private:
    CaptureView* image1_;
};

}  // namespace veltrace
