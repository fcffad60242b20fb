#pragma once
// New, Open, Save and Exit of the File menu. Every command that would drop
// the car asks first; nothing tracks unsaved changes. A command that loses
// the car does so only after the save the user asked for went through.

#include <QString>
#include <functional>

namespace veltrace {

struct InputContext;

enum class SaveOutcome { Saved, Cancelled, Failed };

// What the commands need from the windows around them.
struct FileHooks {
    std::function<void(const QString&)> setInputFile;     // lblcurrentfile of the input window
    std::function<void(const QString&)> setAnalysisFile;  // creates the analysis window if needed
    std::function<void()> resetAnalysisBoxes;
    std::function<void()> clearCheckBoxes;       // New: fuel pair, Ford, add, subtract
    std::function<void()> resetArmScreen;        // back to A-arm screen 1
    std::function<void()> setWeightChecks;       // Open: from the signs of boxes 23 and 27
    std::function<void()> selectFirstTab;
    std::function<void()> endProgram;
};

class FileCommands {
public:
    FileCommands(InputContext& ctx, FileHooks hooks);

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

private:
    bool take(const QString& path, bool nameIt);

    InputContext& ctx_;
    FileHooks hooks_;
};

}  // namespace veltrace
