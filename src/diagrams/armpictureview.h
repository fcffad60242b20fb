#pragma once
// Shows one A-arm picture as large as fits without distortion: drawn at the
// size shown when it is one of the 24 the program can draw, otherwise read
// from its file, otherwise nothing at all.

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <optional>

#include "diagrams/armdiagrams.h"

namespace veltrace {

class ArmPictureView : public QWidget {
    Q_OBJECT
public:
    explicit ArmPictureView(QWidget* parent = nullptr);

    // `folder` is where a picture the program cannot draw is read from.
    void showPicture(const QString& name, const QString& folder);

    bool isDrawn() const { return drawing_.has_value(); }
    bool isEmpty() const { return !drawing_ && file_.isNull(); }
    // Where the picture lies inside the widget.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<ArmPicture> drawing_;
    QPixmap file_;
};

}  // namespace veltrace
