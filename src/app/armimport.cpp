#include "app/armimport.h"

#include <QFile>

#include "app/inputcontext.h"
#include "cardata/carfile.h"

namespace veltrace {

ArmImport importArmFile(InputContext& ctx) {
    ctx.commonDialog.fileName = QStringLiteral("*.kmr");
    ctx.commonDialog.filter = QStringLiteral("KMRwin(*.kmr)|*.kmr");
    const std::optional<QString> path = ctx.platform.showOpen(ctx.window, ctx.commonDialog);
    if (!path || path->isEmpty()) return ArmImport::Cancelled;
    if (!readKmrFile(QFile::encodeName(*path).toStdString(), ctx.car)) {
        ctx.platform.showMessage(ctx.window, msg::kmrError);
        return ArmImport::Failed;
    }
    return ArmImport::Imported;
}

}  // namespace veltrace
