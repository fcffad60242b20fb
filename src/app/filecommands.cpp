#include "app/filecommands.h"

#include <QFile>

#include "calc/inputtexts.h"
#include "cardata/carfile.h"
#include "platform/platform.h"

namespace veltrace {
namespace {

std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

FileCommands::FileCommands(Platform& platform, CommonDialog& dialog, CarData& car,
                           InputTexts& inputs, QWidget* window)
    : platform_(platform), dialog_(dialog), car_(car), inputs_(inputs), window_(window) {}

// The boxes go into a copy of the record, so a cancelled or failed save
// leaves the car and the label as they were.
SaveOutcome FileCommands::saveFile() {
    CommonDialog& d = dialog_;
    d.fileName = "*.qbx";
    d.filter = "DEZavu(*.qbx)|*.qbx";
    d.overwritePrompt = true;
    const auto path = platform_.showSave(window_, d);
    if (!path) return SaveOutcome::Cancelled;
    if (!writeFile(*path)) return SaveOutcome::Failed;
    emit inputFileNamed(*path);
    return SaveOutcome::Saved;
}

bool FileCommands::writeFile(const QString& path) {
    CarData out = car_;
    for (int i = 0; i < Input::Count; ++i) out.inputs[i] = inputs_.value(i);
    if (writeCarFile(localPath(path), out)) {
        car_.inputs = out.inputs;
        return true;
    }
    platform_.showMessage(window_, msg::saveError);
    return false;
}

void FileCommands::openFile() {
    if (inputs_.value(Input::Wheelbase) != 0) {
        if (platform_.showMessage(window_, msg::openWarning) != Answer::Yes) {
            if (platform_.showMessage(window_, msg::openSave) == Answer::Yes) saveFile();
            return;
        }
    }
    CommonDialog& d = dialog_;
    d.fileName = "*.qbx";
    d.filter = "DEZavu (*.qbx)|*.qbx";
    const auto path = platform_.showOpen(window_, d);
    if (!path) return;
    openPath(*path);
}

bool FileCommands::openPath(const QString& path) { return take(path, true); }
bool FileCommands::loadFile(const QString& path) { return take(path, false); }

bool FileCommands::take(const QString& path, bool nameIt) {
    // Members the file does not hold (the working table) carry over as before.
    CarData read = car_;
    if (!readCarFile(localPath(path), read)) {
        platform_.showMessage(window_, msg::fileError);
        return false;
    }
    if (nameIt) {
        emit inputFileNamed(path);
        // Creating the analysis window recalculates into the record; the
        // file's values are taken after it, so they are the ones that stay.
        emit analysisFileNamed(path);
    }
    car_ = read;
    for (int i = 0; i < Input::Count; ++i) inputs_.setValue(i, car_.inputs[i]);
    emit carOpened();
    return true;
}

void FileCommands::newFile() {
    if (platform_.showMessage(window_, msg::newFile) != Answer::Yes) {
        if (platform_.showMessage(window_, msg::newSave) != Answer::Yes) return;
        if (saveFile() != SaveOutcome::Saved) return;
    }
    emit inputFileNamed(QString());
    emit analysisFileNamed(QString());
    for (int i = 0; i < Input::Count; ++i) inputs_.setText(i, "0");
    car_.clearForNew();  // inputs, arrays, the working table, the three texts
    emit carCleared();
}

bool FileCommands::exitProgram() {
    switch (platform_.showMessage(window_, msg::exitSave)) {
    case Answer::Yes:
        if (saveFile() != SaveOutcome::Saved) return false;
        break;
    case Answer::No:
        break;
    default:
        return false;
    }
    emit exitConfirmed();
    return true;
}

}  // namespace veltrace
