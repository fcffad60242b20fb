/*
 * Describes every message box as plain data. Message holds the icon, the button set, the title and
 * the text, and namespace msg holds one inline const Message per box, grouped by calculations,
 * files, the input window and printing. Callers hand one to Platform::showMessage and get back an
 * Answer naming the button pressed. Being inline variables, each message is a single object shared
 * by every file that includes this header.
 */
#pragma once
// Every message box the program shows: words, title, icon and buttons.
// The words are the program's own and stay exactly as they are.

#include <string>

namespace veltrace {

// In the Qt implementation, Exclamation becomes a warning icon and None shows no icon at all.
enum class Icon { None, Exclamation, Question, Information };
// Each value fixes the full set of buttons. YesNoCancel is used only by exitSave.
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
// In the Qt implementation, a box dismissed without a button press answers No for YesNo and Cancel
// for the other sets.
enum class Answer { Ok, Cancel, Yes, No };

// The Qt implementation turns title and text into QString with fromStdString, which reads them as
// UTF-8.
struct Message {
    Icon icon;
    Buttons buttons;
    std::string title;
    std::string text;
};

// All four fields must match. cgDataError and frcDataError share an icon, buttons and title but
// still differ, because their texts do.
inline bool operator==(const Message& a, const Message& b) {
    return a.icon == b.icon && a.buttons == b.buttons && a.title == b.title && a.text == b.text;
}

namespace msg {

// Calculations.
inline const Message suspensionError{Icon::Exclamation, Buttons::Ok, "Suspension Error",
    "The suspension you have entered is either physically impossible or binds.  Please, go back and make sure you have entered all the correct dimensions."};
inline const Message cgDataError{Icon::Exclamation, Buttons::Ok, "Data Error",
    "An error occured while trying to calculate your vehicles Center of Gravity.  If this problem persists please contact Zentrik at (800)555-0142."};
inline const Message cgUnlikely{Icon::Exclamation, Buttons::Ok, "Center of Gravity Error",
    "The height of the center of gravity for your vehicle seems unlikely.  Please, go back and check your data."};
// The only calculation message with a Cancel button; by its own words, OK leads on to the tire
// center input.
inline const Message frcTireCenters{Icon::Exclamation, Buttons::OkCancel, "Data Error",
    "In order to calculate the front roll center of your vehicle you must input the vehicles tire centers.  Press OK to go to the tire center input screen."};
// This box reports a suspension that makes no roll center, as a note rather than a failure of the
// data.
inline const Message frcNoRollCenter{Icon::Exclamation, Buttons::Ok, "Suspension note",
    "the suspension setup on your vehicle does not create a roll center"};
inline const Message frcDataError{Icon::Exclamation, Buttons::Ok, "Data Error",
    "A measurement was not entered properly or is missing.  Please, go back and check your measurements."};
inline const Message rrcDataError{Icon::Exclamation, Buttons::Ok, "Data Error",
    "An error occured while trying to calculate the Rear Roll Center of your vehicle.  Please make sure you entered both measurements for the panhard bar and that they are both correct."};
inline const Message wrError{Icon::Exclamation, Buttons::Ok, "Data Error",
    "An error occured while trying to calculate the vehicles wheel rates.  Please, check your data and try again.  If this problem persists please contact Zentrik."};
inline const Message wrData{Icon::Exclamation, Buttons::Ok, "Data Error",
    "An error occured while trying to calculate the vehicles wheel rates.  Please, check to make sure that all the required data has been entered."};
// weightDataMissing through fuelError are the four boxes messageFor in calcmessages.h returns for
// weight and fuel outcomes.
inline const Message weightDataMissing{Icon::Exclamation, Buttons::Ok, "Data Missing",
    "An error occured while trying to recalculate the vehicles scale weights.  Please, make sure that all the neccesary data has been entered."};
inline const Message weightError{Icon::Exclamation, Buttons::Ok, "Error",
    "An error occured while trying to recalculate the vehicles scale weights.  If this problem persists contact Zentrik at (800)555-0142."};
inline const Message fuelMissingData{Icon::Exclamation, Buttons::Ok, "Missing Data",
    "In order to accurately calculate how the addition of fuel will affect the cars handling all the required data must be entered.  Please, go back and check for missing data."};
inline const Message fuelError{Icon::Exclamation, Buttons::Ok, "Error",
    "An error occured while trying to calculate the affects on the car by the change of fuel and placement of fuel.  If this problem persists please contact Zentrik."};
inline const Message weightTransferError{Icon::Exclamation, Buttons::Ok, "Error",
    "A problem occured while trying to calculate the weight transfer.  Please, go back and make sure all the data on the input screens has been entered."};

// Files.
inline const Message saveError{Icon::Exclamation, Buttons::Ok, "Save Error",
    "An error occured while trying to save the current file."};
inline const Message fileError{Icon::Exclamation, Buttons::Ok, "File Error",
    "An error occured while trying to open the file. Please make sure the file is a valid QBX file."};
// openWarning asks whether to go on at all; openSave then asks whether to save first.
inline const Message openWarning{Icon::Question, Buttons::YesNo, "Warning",
    "By opening another file you will lose all current unsaved data.  Do you wish to open a different file?"};
inline const Message openSave{Icon::Question, Buttons::YesNo, "Save",
    "Would you like to save the current file?"};
// newFile and newSave are the same pair of questions for starting a new file.
inline const Message newFile{Icon::Question, Buttons::YesNo, "New file",
    "Are you sure you would like to open a new file?  All current unsaved data will be lost?"};
inline const Message newSave{Icon::Question, Buttons::YesNo, "Save file",
    "would you like to save the current file?"};
// The only box with three buttons, so the answer Cancel here can mean staying in the program.
inline const Message exitSave{Icon::Exclamation, Buttons::YesNoCancel, "Exit",
    "All unsaved data will be lost, Do you wish to save the current file before exiting the program?"};
inline const Message kmrError{Icon::Exclamation, Buttons::Ok, "Error",
    "An error occured while trying to open the file.  The file may be corrupt or may not be a valid KMRwin data file."};

// Input window.
inline const Message tireCenterReset{Icon::Exclamation, Buttons::YesNo, "Please Read",
    "In changing the vehicles tire centers the program will automatically remove any fuel that has been added to the car and any TEST weight that has been added or subtracted from the car.  Do you still wish to continue?"};
// The only Information box with OK and Cancel; OK is the answer that asks for the import.
inline const Message importOffer{Icon::Information, Buttons::OkCancel, "Helpful Hint",
    "If you already have the Kinemark Pro program you can enter in the A-arm dimensions by pressing the OK button and specifying the KMRP file with the A-arm dimensions or you can click Cancel and enter the dimensions in manually."};
inline const Message worksheetOffer{Icon::Information, Buttons::YesNo, "Helpful Hint",
    "To better assist you in taking the A-arm dimensions of your car you can print the garage worksheets.  Do you wish to print the garage worksheets now?"};
inline const Message askWorksheets{Icon::Question, Buttons::YesNo, "Inquiry",
    "Would you like to print the Garage Worksheets?"};
inline const Message askHelpPrint{Icon::Question, Buttons::YesNo, "Inquiry",
    "Would you like to print the help section for taking the A frame dimensions?"};
inline const Message askScreenPrint{Icon::Question, Buttons::YesNo, "Inquiry",
    "Would you like to print the current screen?"};

// Printing.
inline const Message summaryPrintError{Icon::None, Buttons::Ok, "Print Error",
    "An error occured while trying to print the Car Summary page.  If this problem persists contact Zentrik at (800) 555-0142."};
inline const Message screenPrintError{Icon::None, Buttons::Ok, "Print Error",
    "An error occured while trying to print the current screen.  If this problem persists contact Zentrik at (800) 555-0142."};
// Unlike the two messages above, this one has no advice after the error.
inline const Message worksheetPrintError{Icon::None, Buttons::Ok, "Error",
    "An error has occured while printing"};

}  // namespace msg
}  // namespace veltrace
