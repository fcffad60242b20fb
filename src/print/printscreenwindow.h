#pragma once
// The borderless window that carries a screen capture to the printer.

#include <QWidget>

class QLabel;

namespace veltrace {

class PrintScreenWindow : public QWidget {
    Q_OBJECT
public:
    explicit PrintScreenWindow(QWidget* parent = nullptr);

    // Image1 stretches the picture over the whole window.
    void setPicture(const QImage& picture);
    QLabel* image1() const { return image1_; }

private:
    QLabel* image1_;
};

}  // namespace veltrace
