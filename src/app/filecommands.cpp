#include "app/filecommands.h"

#include <QFile>

#include "app/inputcontext.h"
#include "cardata/carfile.h"

namespace veltrace {
namespace {

std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

void call(const std::function<void()>& f) {
    if (f) f();
}

}  // namespace

FileCommands::FileCommands(InputContext& ctx, FileHooks hooks) : ctx_(ctx), hooks_(std::move(hooks)) {}

// The boxes go into a copy of the record, so a cancelled or failed save
// leaves the car and the label as they were.
SaveOutcome FileCommands::saveFile() {
    CommonDialog& d = ctx_.commonDialog;
    d.fileName = "*.qbx";
    d.filter = "DEZavu(*.qbx)|*.qbx";
    d.overwritePrompt = true;
    const auto path = ctx_.platform.showSave(ctx_.window, d);
    if (!path) return SaveOutcome::Cancelled;
    if (!writeFile(*path)) return SaveOutcome::Failed;
    if (hooks_.setInputFile) hooks_.setInputFile(*path);
    return SaveOutcome::Saved;
}

bool FileCommands::writeFile(const QString& path) {
    CarData out = ctx_.car;
    for (int i = 0; i < kInputCount; ++i) out.inputs[i] = ctx_.inputs.value(i);
    if (writeCarFile(localPath(path), out)) {
        ctx_.car.inputs = out.inputs;
        return true;
    }
    ctx_.platform.showMessage(ctx_.window, msg::saveError);
    return false;
}

void FileCommands::openFile() {
    if (ctx_.inputs.value(0) != 0) {
        if (ctx_.platform.showMessage(ctx_.window, msg::openWarning) != Answer::Yes) {
            if (ctx_.platform.showMessage(ctx_.window, msg::openSave) == Answer::Yes) saveFile();
            return;
        }
    }
    CommonDialog& d = ctx_.commonDialog;
    d.fileName = "*.qbx";
    d.filter = "DEZavu (*.qbx)|*.qbx";
    const auto path = ctx_.platform.showOpen(ctx_.window, d);
    if (!path) return;
    openPath(*path);
}

bool FileCommands::openPath(const QString& path) { return take(path, true); }
bool FileCommands::loadFile(const QString& path) { return take(path, false); }

bool FileCommands::take(const QString& path, bool nameIt) {
    // Members the file does not hold (the working table) carry over as before.
    CarData read = ctx_.car;
    if (!readCarFile(localPath(path), read)) {
        ctx_.platform.showMessage(ctx_.window, msg::fileError);
        return false;
    }
    if (nameIt) {
        if (hooks_.setInputFile) hooks_.setInputFile(path);
        // Creating the analysis window recalculates into the record; the
        // file's values are taken after it, so they are the ones that stay.
        if (hooks_.setAnalysisFile) hooks_.setAnalysisFile(path);
    }
    ctx_.car = read;
    for (int i = 0; i < kInputCount; ++i) ctx_.inputs.setValue(i, ctx_.car.inputs[i]);
    call(hooks_.resetArmScreen);
    call(hooks_.selectFirstTab);
    call(hooks_.resetAnalysisBoxes);
    call(hooks_.setWeightChecks);
    return true;
}

void FileCommands::newFile() {
    if (ctx_.platform.showMessage(ctx_.window, msg::newFile) != Answer::Yes) {
        if (ctx_.platform.showMessage(ctx_.window, msg::newSave) != Answer::Yes) return;
        if (saveFile() != SaveOutcome::Saved) return;
    }
    if (hooks_.setInputFile) hooks_.setInputFile(QString());
    if (hooks_.setAnalysisFile) hooks_.setAnalysisFile(QString());
    for (int i = 0; i < kInputCount; ++i) ctx_.inputs.setText(i, "0");
    ctx_.car.clearForNew();  // inputs, arrays, the working table, the three texts
    call(hooks_.clearCheckBoxes);
    call(hooks_.resetArmScreen);
    call(hooks_.selectFirstTab);
    call(hooks_.resetAnalysisBoxes);
}

bool FileCommands::exitProgram() {
    switch (ctx_.platform.showMessage(ctx_.window, msg::exitSave)) {
    case Answer::Yes:
        if (saveFile() != SaveOutcome::Saved) return false;
        break;
    case Answer::No:
        break;
    default:
        return false;
    }
    call(hooks_.endProgram);
    return true;
}

}  // namespace veltrace
