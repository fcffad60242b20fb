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

void FileCommands::saveFile() {
    for (int i = 0; i < kInputCount; ++i) ctx_.car.inputs[i] = ctx_.inputs.value(i);
    CommonDialog& d = ctx_.commonDialog;
    d.fileName = "*.qbx";
    d.filter = "DEZavu(*.qbx)|*.qbx";
    d.overwritePrompt = true;
    const auto path = ctx_.platform.showSave(ctx_.window, d);
    if (!path) return;
    if (hooks_.setInputFile) hooks_.setInputFile(*path);
    writeFile(*path);
}

bool FileCommands::writeFile(const QString& path) {
    if (writeCarFile(localPath(path), ctx_.car)) return true;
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

bool FileCommands::openPath(const QString& path) {
    if (hooks_.setInputFile) hooks_.setInputFile(path);
    if (hooks_.setAnalysisFile) hooks_.setAnalysisFile(path);
    return loadFile(path);
}

bool FileCommands::loadFile(const QString& path) {
    if (!readCarFile(localPath(path), ctx_.car)) {
        ctx_.platform.showMessage(ctx_.window, msg::fileError);
        return false;
    }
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
        saveFile();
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

void FileCommands::exitProgram() {
    switch (ctx_.platform.showMessage(ctx_.window, msg::exitSave)) {
    case Answer::Yes:
        saveFile();
        call(hooks_.endProgram);
        break;
    case Answer::No:
        call(hooks_.endProgram);
        break;
    default:
        break;
    }
}

}  // namespace veltrace
