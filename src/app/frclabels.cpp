/*
 * Keeps 36 fixed A-arm descriptions as labels stacked in one window, one per coordinate, and hands
 * their texts out as an ArmLabels. The captions run left upper, left lower, right upper, right
 * lower arm. Each arm has nine: rear pivot, front pivot and ball joint, measured first to the
 * centerline, then in height, then to a reference line in front of the car. labelName gives each
 * label its object name, and changefrm reads the texts back in the same index order.
 */
#include "app/frclabels.h"

#include <QLabel>
#include <QVBoxLayout>

namespace veltrace {
namespace {

// The order matters: labelName groups each three consecutive entries under one screen number, and
// changefrm returns them by the same index.
const char* const kCaptions[36] = {
    "Distance from the rear pivot of the left upper A-arm to the chassis centerline.",
    "Distance from the front pivot of the left upper A-arm to the chassis centerline.",
    "Distance from the ball joint of the left upper A-arm to the chassis centerline.",
    "Height of the rear pivot of the left upper A-arm when the car is resting on its tires.",
    "Height of the front pivot of the left upper A-arm when the car is resting on its tires.",
    "Height of the top left ball joint when the car is resting on its tires.",
    "Distance from the rear pivot of the left upper A-arm to an arbitrary reference line in front of the car.",
    "Distance from the front pivot of the left upper A-arm to an arbitrary reference line in front of the car.",
    "Distance from the ball joint of the left upper A-arm to an arbitrary reference line in front of the car.",
    "Distance from the rear pivot of the left lower A-arm to the chassis centerline.",
    "Distance from the front pivot of the left lower A-arm to the chassis centerline.",
    "Distance from the ball joint of the left lower A-arm to the chassis centerline.",
    "Height of the rear pivot of the left lower A-arm when the car is resting on its tires.",
    "Height of the front pivot of the left lower A-arm when the car is resting on its tires.",
    "Height of the ball joint of the left lower A-arm when the car is resting on its tires.",
    "Distance from the rear pivot of the left lower A-arm to an arbitrary reference line in front of the car.",
    "Distance from the front pivot of the left lower A-arm to an arbitrary reference line in front of the car.",
    "Distance from the ball joint of the left lower A-arm to an arbitrary reference line in front of the car.",
    "Distance from the rear pivot of the right upper A-arm to the chassis centerline.",
    "Distance from the front pivot of the right upper A-arm to the chassis centerline.",
    "Distance from the ball joint of the right upper A-arm to the chassis centerline.",
    "Height of the rear pivot of the right upper A-arm when the car is resting on its tires.",
    "Height of the front pivot of the right upper A-arm when the car is resting on its tires.",
    "Height of the top right ball joint when the car is resting on its tires.",
    "Distance from the rear pivot of the right upper A-arm to an arbitrary reference line in front of the car.",
    "Distance from the front pivot of the right upper A-arm to an arbitrary reference line in front of the car.",
    "Distance from the ball joint of the right upper A-arm to an arbitrary reference line in front of the car.",
    "Distance from the rear pivot of the right lower A-arm to the chassis centerline.",
    "Distance from the front pivot of the right lower A-arm to the chassis centerline.",
    "Distance from the ball joint of the right lower A-arm to the chassis centerline.",
    "Height of the rear pivot of the right lower A-arm when the car is resting on its tires.",
    "Height of the front pivot of the right lower A-arm when the car is resting on its tires.",
    "Height of the ball joint of the right lower A-arm when the car is resting on its tires.",
    "Distance from the rear pivot of the right lower A-arm to an arbitrary reference line in front of the car.",
    "Distance from the front pivot of the right lower A-arm to an arbitrary reference line in front of the car.",
    "Distance from the ball joint of the right lower A-arm to an arbitrary reference line in front of the car.",
};

// lblfrcdescriptionA, lblfrcdescription2A, ... lblfrcdescription12C.
QString labelName(int i) {
    // Three captions per screen, with the box letter cycling A, B, C. i = 0 gives
    // lblfrcdescriptionA, i = 4 gives screen 2 box B (lblfrcdescription2B), and i = 35 gives
    // lblfrcdescription12C. Screen 1 carries no number.
    const int screen = i / 3 + 1;
    const QChar box = QChar('A' + i % 3);
    return screen == 1 ? QStringLiteral("lblfrcdescription%1").arg(box)
                       : QStringLiteral("lblfrcdescription%1%2").arg(screen).arg(box);
}

}  // namespace

FrcLabels::FrcLabels() {
    setObjectName("frclabels");
    setWindowTitle("frclabels");
    auto* col = new QVBoxLayout(this);
    for (int i = 0; i < 36; ++i) {
        // Each caption is read as UTF-8 and the label is parented to this window.
        labels_[i] = new QLabel(QString::fromUtf8(kCaptions[i]), this);
        labels_[i]->setObjectName(labelName(i));
        col->addWidget(labels_[i]);
    }
}

ArmLabels FrcLabels::changefrm() const {
    ArmLabels out;
    // Reads the labels' current texts rather than kCaptions, so a text set on a label later is
    // what comes back.
    for (int i = 0; i < 36; ++i) out[i] = labels_[i]->text();
    return out;
}

}  // namespace veltrace
