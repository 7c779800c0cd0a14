#include "Shared1/latlon/ui/InstallProjectionDialogs.h"

#include "Shared1/filesystem/ui/FileChoosers.h"
#include "Shared1/latlon/GisSdk.h"
#include "Shared1/latlon/LaCoordinateSystem.h"
#include "Shared1/latlon/LaGetReprojection.h"
#include "Shared1/latlon/LaGridFiles.h"
#include "Shared1/latlon/LaProjectionFiles.h"
#include "Shared1/latlon/ui/LdCDlgCurrentProjection.h"
#include "Shared1/latlon/ui/LdCDlgProjection.h"
#include "Shared1/latlon/ui/LdCDlgSelectProjection.h"
#include "Shared1/latlon/ui/ReprojectionCommands.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "shared/mfc/FrameStatusText.h"

namespace zyl {

namespace {

constexpr int kProjectionChooserCancelled = 18;

int ChooseProjection(GmProjection &a_chosen, const GmProjection &a_initial) {
    LdCDlgSelectProjection dialog(a_initial, nullptr);
    if (dialog.DoModal() != mfc::IDOK) {
        a_chosen.mProjSys = GM_PRJ_NONE;
        return kProjectionChooserCancelled;
    }
    a_chosen = dialog.m_projection;
    return 0;
}

// The display projection for an object whose global system the local
// display cannot show: only a global projection answers that.
void ChooseGlobalDisplayProjection(LaCoordinateSystem &a_system) {
    LdCDlgCurrentProjection dialog(false, true, nullptr);
    *dialog.Page().m_CoordinateSystem = a_system;
    dialog.DoModal();
    a_system = *dialog.Page().m_CoordinateSystem;
}

} // namespace

void InstallProjectionDialogs() {
    GM_SelectProjectionSlot() = ChooseProjection;
    LaReprojectionDialogSlot() = LaReprojectObject;

    LaProjectionFileHooks &files = LaGetProjectionFileHooks();
    files.currentProjectionDialog = ChooseGlobalDisplayProjection;
    files.askYesNo = [](const std::string &a_question) {
        bool yes = false;
        mfc::AskYesNo(1, a_question.c_str(), yes);
        return yes;
    };

    LaGridFileHooks &grids = LaGetGridFileHooks();
    grids.askOkCancel = [](const std::string &a_question) {
        bool ok = false;
        mfc::AskOkCancel(2, a_question.c_str(), ok);
        return ok;
    };
    grids.chooseFolder = [](const std::string &a_title, std::string &a_folder) {
        return zyl_filesystem::BrowseForFolderStd(a_title, a_folder, false);
    };
    grids.setStatusMessage = [](const std::string &a_text) { SetFrameStatusText(a_text.c_str()); };
    grids.clearStatusMessage = [] { SetFrameStatusText(""); };
}

} // namespace zyl
