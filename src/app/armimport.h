#pragma once
// Importing the 36 A-arm coordinates and the suspension style from a data
// file of the separate geometry program (.kmr).

class QWidget;

namespace veltrace {

struct CarData;
struct CommonDialog;
class Platform;

enum class ArmImport { Imported, Cancelled, Failed };

// Asks for the file with the shared dialog and reads it into the car; a
// failure is reported with its message box. What the A-arm screen shows
// afterwards is the caller's (FrontRollCenterPage::importArmPoints).
ArmImport importArmFile(Platform& platform, CommonDialog& dialog, CarData& car, QWidget* parent);

}  // namespace veltrace
