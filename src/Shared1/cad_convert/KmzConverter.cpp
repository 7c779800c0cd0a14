#include "Shared1/cad_convert/KmzConverter.h"

#include "Shared1/feedback/BusySignal.h"
#include "Shared1/filesystem/TempDirectory.h"
#include "Shared1/latlon/GisSdkLayers.h"
#include "Shared1/latlon/LaLatlon.h"
#include "Shared1/opendwg/EOpenDWG.h"
#include "shared/general/gen_messages.h"
#include "shared/general/gnUniqueNames.h"
#include "shared/opendwg/cadCurrentDrawing.h"
#include "shared/view/vwProjectionKind.h"

namespace zyl {

namespace {

constexpr uint32_t kLoadFlags = 2;
constexpr uint32_t kExportFlags = 0x1C;

} // namespace

bool ExportDrawingToKmz(std::shared_ptr<EOpenDWG> a_drawing, std::string a_kmzPath,
                        bool a_releaseCurrentDrawing) {
    std::string dxfName = "dxfToKmz.dxf";
    std::string dxfPath;
    std::string message;
    bool dxfWritten = false;
    if (vwGetProjectionKind() != vwPlanViewKind) {
        message = "You must be in plan view to export a Google Earth© KMZ File.";
    } else if (!LaLatlon::CurrentCoordSys().IsGlobalProjection()) {
        message = "You must use a Global Projection to export a Google Earth© KMZ File.";
    } else if (std::string folder; zyl_filesystem::TempDirectory(folder)) {
        gnMakeUniqueFileName(folder, dxfName);
        dxfPath = folder + dxfName;
        const feedback::BusyScope busy(feedback::GetBusySignal());
        dxfWritten = a_drawing && a_drawing->Save(dxfPath.c_str());
    }
    if (!message.empty())
        if (const auto &show = gnGetMessageHooks().showMessage)
            show(gnMessageError, message);
    if (a_releaseCurrentDrawing) {
        // Frees the drawing, when nothing else holds it, before the
        // conversion needs the memory.
        if (cadGetCurrent() == a_drawing)
            cadSetCurrent(nullptr);
        a_drawing.reset();
    }
    return dxfWritten && ConvertDrawingFileToKmz(dxfPath, a_kmzPath);
}

bool ConvertDrawingFileToKmz(std::string a_dxfPath, std::string a_kmzPath) {
    GmProjection projection;
    LaLatlon::CurrentCoordSys().GetProjection(projection);
    GM_LayerHandle_t layer = 0;
    if (GM_LoadRectifiedLayer(a_dxfPath.c_str(), &layer, kLoadFlags, nullptr, 0, &projection) != 0)
        return false;
    // Only the drawing: other layers loaded meanwhile stay out of its file.
    const int exported =
        GM_ExportVector(a_kmzPath.c_str(), GM_EXPORT_KMZ, layer, nullptr, kExportFlags, nullptr);
    GM_CloseLayer(layer);
    return exported == 0;
}

} // namespace zyl
