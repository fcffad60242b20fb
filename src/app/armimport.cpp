/*
 * Shows the shared open dialog set to .kmr files and reads the chosen file into the car. No path
 * or an empty path gives Cancelled. A read that readKmrFile rejects gives Failed, after the kmr
 * error message. Otherwise the result is Imported.
 */
#include "app/armimport.h"

#include <QFile>

#include "platform/platform.h"
#include "cardata/carfile.h"

namespace veltrace {

ArmImport importArmFile(Platform& platform, CommonDialog& dialog, CarData& car, QWidget* parent) {
    dialog.fileName = QStringLiteral("*.kmr");
    dialog.filter = QStringLiteral("KMRwin(*.kmr)|*.kmr");
    const std::optional<QString> path = platform.showOpen(parent, dialog);
    if (!path || path->isEmpty()) return ArmImport::Cancelled;
    if (!readKmrFile(QFile::encodeName(*path).toStdString(), car)) {
        platform.showMessage(parent, msg::kmrError);
        return ArmImport::Failed;
    }
    return ArmImport::Imported;
}

}  // namespace veltrace
