#pragma once
// New, Open, Save and Exit of the File menu. Every command that would drop
// the car asks first; nothing tracks unsaved changes.

#include <QString>
#include <functional>

namespace veltrace {

struct InputContext;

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
    void saveFile();
    void exitProgram();

    // Open from the chosen path on: the file labels, then the reading. The
    // program uses it for a car file named when it starts.
    bool openPath(const QString& path);

    // The reading and writing parts, without questions or dialogs.
    bool loadFile(const QString& path);   // false: "File Error" shown
    bool writeFile(const QString& path);  // false: "Save Error" shown

private:
    InputContext& ctx_;
    FileHooks hooks_;
};

}  // namespace veltrace
