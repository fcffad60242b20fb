#pragma once
// The desktop implementation of the platform seam.

#include <memory>

#include "platform/platform.h"
#include "platform/qtprinter.h"

class QFileDialog;
class QFont;
class QMessageBox;

namespace veltrace {

class QtPlatform : public Platform {
public:
    Answer showMessage(QWidget* parent, const Message& message) override;
    std::optional<QString> showOpen(QWidget* parent, const CommonDialog& dialog) override;
    std::optional<QString> showSave(QWidget* parent, const CommonDialog& dialog) override;
    Printer& printer() override { return printer_; }
    QImage captureScreen() override;

private:
    QtPrinter printer_;
};

// "DEZavu(*.qbx)|*.qbx" as a Qt name filter: "DEZavu (*.qbx)", the pattern
// shown once; pairs after the first become further filters.
QString qtNameFilter(const QString& filter);

// What the dialogs above run, for a look before they are shown.
std::unique_ptr<QMessageBox> messageBox(QWidget* parent, const Message& message);
void setUpFileDialog(QFileDialog& dialog, QWidget* owner, const CommonDialog& d, bool save);

// A hyphen between letters or digits ("A-arm") made unbreakable, so that
// a wrapped text never splits the word.
QString keepHyphenatedWords(const QString& text, const QFont& font);

}  // namespace veltrace
