/*
 * Implements the desktop side of the platform seam. messageBox builds a box and showMessage runs
 * it modally; setUpFileDialog prepares Qt's own file dialog and showOpen and showSave run it.
 * captureScreen grabs the primary screen, and printing is handed to the QtPrinter member. Both
 * dialogs take the owner window's font before any font-dependent step, so the hyphen check and the
 * dialog growth measure the lettering actually drawn.
 */
#include "platform/qtplatform.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QAbstractItemView>

#include "widgets/lettering.h"

namespace veltrace {

// For example, "A-arm" becomes "A" U+2011 "arm", or "A-" U+2060 "arm" when the font lacks U+2011.
// A hyphen at either end, or one next to a space as in "a - b", is copied unchanged.
QString keepHyphenatedWords(const QString& text, const QFont& font) {
    // U+2011 where the font draws it; otherwise a word joiner after the
    // hyphen, which draws nothing and forbids the break all the same.
    const bool nonBreaking = QFontMetrics(font).inFontUcs4(0x2011);
    QString out;
    out.reserve(text.size() + 4);
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // The bounds tests come first, so neither neighbour is read outside the text.
        const bool inWord = c == u'-' && i > 0 && i + 1 < text.size() &&
                            text.at(i - 1).isLetterOrNumber() && text.at(i + 1).isLetterOrNumber();
        if (!inWord)
            out += c;
        else if (nonBreaking)
            out += QChar(0x2011);
        else
            out += QStringLiteral("-\u2060");
    }
    return out;
}

std::unique_ptr<QMessageBox> messageBox(QWidget* parent, const Message& m) {
    auto box = std::make_unique<QMessageBox>(parent);
    // The font must be set before setText, because keepHyphenatedWords checks the very font the
    // box will draw with.
    followWindowFont(box.get(), parent);
    box->setWindowTitle(QString::fromStdString(m.title));
    // Plain text, so a "<" in a message is shown as written rather than read as markup.
    box->setTextFormat(Qt::PlainText);
    box->setText(keepHyphenatedWords(QString::fromStdString(m.text), box->font()));
    switch (m.icon) {
    case Icon::None: box->setIcon(QMessageBox::NoIcon); break;
    case Icon::Exclamation: box->setIcon(QMessageBox::Warning); break;
    case Icon::Question: box->setIcon(QMessageBox::Question); break;
    case Icon::Information: box->setIcon(QMessageBox::Information); break;
    }
    switch (m.buttons) {
    case Buttons::Ok: box->setStandardButtons(QMessageBox::Ok); break;
    case Buttons::OkCancel: box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Buttons::YesNo: box->setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::YesNoCancel:
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    return box;
}

Answer QtPlatform::showMessage(QWidget* parent, const Message& m) {
    const std::unique_ptr<QMessageBox> box = messageBox(parent, m);
    switch (box->exec()) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    // Escape or the close box lands here. A YesNo box closed this way answers No, while OkCancel
    // and YesNoCancel answer Cancel.
    default: return m.buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }
}

QString qtNameFilter(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    // A filter with no "|" is passed to Qt unchanged.
    if (parts.size() < 2) return filter;
    QStringList filters;
    // Parts are taken in pairs, and an odd last part is ignored. "Data (*.dat)|*.dat|All|*.*"
    // gives "Data (*.dat);;All (*.*)": the first description loses its own "(*.dat)" before the
    // pattern is appended once.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        const QString pattern = parts[i + 1].trimmed();
        // Qt shows the pattern after the description; one that names it
        // already would show it twice.
        const QString named = u'(' + pattern + u')';
        if (description.endsWith(named)) description.chop(named.size());
        filters << description.trimmed() + QStringLiteral(" (") + pattern + u')';
    }
    return filters.join(QStringLiteral(";;"));
}

void setUpFileDialog(QFileDialog& dialog, QWidget* owner, const CommonDialog& d, bool save) {
    // Qt's own dialog, so that it can take the owner's lettering.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    followWindowFont(&dialog, owner);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(qtNameFilter(d.filter));
    // Qt's option asks for the opposite of overwritePrompt, hence the negation.
    if (save) dialog.setOption(QFileDialog::DontConfirmOverwrite, !d.overwritePrompt);
    // With an empty name, Qt's default selection stays.
    if (!d.fileName.isEmpty()) dialog.selectFile(d.fileName);
    // Qt sizes its dialog for the desktop's lettering: a larger one needs
    // room in proportion, within the owner's screen.
    const qreal grown = qreal(QFontInfo(dialog.font()).pixelSize()) /
                        QFontInfo(QApplication::font()).pixelSize();
    if (grown <= 1.05) return;
    QSize size = (QSizeF(dialog.size()) * grown).toSize();
    if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 0.9);
    dialog.resize(size);
    // The places on the left keep their names readable.
    if (auto* places = dialog.findChild<QAbstractItemView*>(QStringLiteral("sidebar"))) {
        const int word = QFontMetrics(dialog.font()).horizontalAdvance(QStringLiteral("Computer"));
        places->setMinimumWidth(word + places->iconSize().width() + 48);
    }
}

std::optional<QString> QtPlatform::showOpen(QWidget* parent, const CommonDialog& d) {
    QFileDialog dialog(parent);
    setUpFileDialog(dialog, parent, d, false);
    // A rejected dialog or an empty selection gives nullopt. ExistingFile mode lets only one file
    // be picked, so the first is the choice.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QString> QtPlatform::showSave(QWidget* parent, const CommonDialog& d) {
    QFileDialog dialog(parent);
    setUpFileDialog(dialog, parent, d, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

QImage QtPlatform::captureScreen() {
    QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen, a null image is returned, as the Platform contract says. Window id 0 grabs
    // the whole screen.
    if (!screen) return {};
    return screen->grabWindow(0).toImage();
}

}  // namespace veltrace
