#pragma once
// New, Open, Save and Exit of the File menu. Every command that would drop
// the car asks first; nothing tracks unsaved changes. A command that loses
// the car does so only after the save the user asked for went through.

#include <QObject>
#include <QString>

class QWidget;

namespace veltrace {

struct CarData;
struct CommonDialog;
class InputTexts;
class Platform;

enum class SaveOutcome { Saved, Cancelled, Failed };

class FileCommands : public QObject {
    Q_OBJECT
public:
    // `window` parents the message boxes and the file dialog.
    FileCommands(Platform& platform, CommonDialog& dialog, CarData& car, InputTexts& inputs,
                 QWidget* window);

    void newFile();
    void openFile();
    SaveOutcome saveFile();
    // True when the program is ending (No, or Yes and the car was saved).
    bool exitProgram();

    // Open from the chosen path on. The file is read whole into a scratch
    // record first; only a complete read replaces the car, the boxes and the
    // labels. The program uses it for a car file named when it starts.
    bool openPath(const QString& path);  // false: "File Error" shown, nothing changed

    // The reading and writing parts, without questions, dialogs or labels.
    bool loadFile(const QString& path);   // false: "File Error" shown, nothing changed
    bool writeFile(const QString& path);  // false: "Save Error" shown

signals:
    // The car's file name as the input and the analysis window show it;
    // empty for a new car. Save names only the input window's.
    void inputFileNamed(const QString& path);
    void analysisFileNamed(const QString& path);
    // The car and its boxes were replaced by a file's, or cleared by New.
    void carOpened();
    void carCleared();
    // Exit went through: the program ends.
    void exitConfirmed();

private:
    bool take(const QString& path, bool nameIt);

    Platform& platform_;
    CommonDialog& dialog_;
    CarData& car_;
    InputTexts& inputs_;
    QWidget* window_;
};

}  // namespace veltrace
