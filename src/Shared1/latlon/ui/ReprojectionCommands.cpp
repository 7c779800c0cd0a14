#include "Shared1/latlon/ui/ReprojectionCommands.h"

#include "Shared1/latlon/LaLatlon.h"
#include "Shared1/latlon/ui/LdCDlgCurrentProjection.h"
#include "Shared1/latlon/ui/LdCDlgProjection.h"
#include "Shared1/latlon/ui/LdCDlgReprojectPair.h"
#include "Shared1/latlon/ui/LdCDlgReprojectSinglePoint.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "shared/arcgis/giLayerProjections.h"

#include <memory>

namespace zyl {

bool LaSelectDisplayProjection(bool a_allowLocal, const std::string &a_localRefusal,
                               bool a_allowGlobal, const std::string &a_globalRefusal) {
    LdCDlgCurrentProjection dialog(true, true, nullptr);
    LdCDlgProjection &page = dialog.Page();
    const LaCoordinateSystem before(LaLatlon::CurrentCoordSys());
    *page.m_CoordinateSystem = before;
    if (!a_allowLocal) {
        page.allowLocal = false;
        page.localRefusal = a_localRefusal;
    }
    if (!a_allowGlobal) {
        page.SetAllowGlobal(false);
        page.globalRefusal = a_globalRefusal;
    }
    page.m_hideLocalUnitsBox = true;
    if (dialog.DoModal() != mfc::IDOK)
        return true;
    if (before != *page.m_CoordinateSystem)
        LaDisplayProjectionChosen = true;
    LaGetLatlon().SetCurrentCoordSys(*page.m_CoordinateSystem);
    if (giAnyLayerHasProjection())
        giApplyDisplayProjectionToLayers(before, true);
    return false;
}

int LaReprojectObject(LaCoordinateSystem &a_fromSys, LaCoordinateSystem &a_toSys, bool a_current) {
    LaLatlon &latlon = LaGetLatlon();
    if (a_current) {
        LdCDlgReprojectCurrent dialog(nullptr);
        *dialog.RightPage().m_CoordinateSystem = LaLatlon::CurrentCoordSys();
        *dialog.LeftPage().m_CoordinateSystem = a_fromSys;
        if (dialog.DoModal() != mfc::IDOK)
            return 0;
        latlon.SetCurrentCoordSys(*dialog.RightPage().m_CoordinateSystem);
        a_fromSys = *dialog.LeftPage().m_CoordinateSystem;
        a_toSys = LaLatlon::CurrentCoordSys();
        return 1;
    }
    const auto dialog = std::make_shared<LdCDlgReprojectObject>(nullptr);
    const LaCoordinateSystem &project = *dialog->RightPage().m_CoordinateSystem;
    *dialog->RightPage().m_CoordinateSystem = LaLatlon::CurrentCoordSys();
    *dialog->LeftPage().m_CoordinateSystem = a_fromSys;
    if (dialog->DoModal() != mfc::IDOK)
        return 0;
    if (!LaLatlon::CurrentCoordSys().IsGlobalProjection() && project.IsGlobalProjection())
        latlon.SetCurrentCoordSys(project);
    a_fromSys = *dialog->LeftPage().m_CoordinateSystem;
    a_toSys = project;
    return 1;
}

bool LaReprojectSinglePoint(Pt3d *a_pointOut, bool *a_createPointOut) {
    LaLatlon &latlon = LaGetLatlon();
    LdCDlgReprojectSinglePoint dialog(nullptr);
    *dialog.TargetPage().m_CoordinateSystem = latlon.ConvertToSystem();
    *dialog.SourcePage().m_CoordinateSystem = latlon.ConvertFromSystem();
    dialog.m_showCreateFeaturePoint = a_createPointOut != nullptr;
    if (dialog.DoModal() != mfc::IDOK) {
        if (a_createPointOut)
            *a_createPointOut = false;
        return false;
    }
    latlon.ConvertToSystem() = *dialog.TargetPage().m_CoordinateSystem;
    latlon.ConvertFromSystem() = *dialog.SourcePage().m_CoordinateSystem;
    if (a_createPointOut)
        *a_createPointOut = dialog.m_createFeaturePoint;
    if (a_pointOut)
        *a_pointOut = dialog.m_convertedPoint;
    return true;
}

} // namespace zyl
