#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/ListCtrlJUVL.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "Shared1/mfc/controls/TabDialogJUVL.h"
#include "Shared1/opengl/GlProcessState.h"
#include "Shared1/opengl/View.h"
#include "platform/gl/SurfacelessGlContext.h"
#include "source/display/dpDisplayAttributes.h"
#include "source/display/dpDisplayOptionsPages.h"
#include "source/display/dpDrawingGrid.h"
#include "source/display/dpHydroPageRules.h"
#include "source/display/dpRiverPageRules.h"
#include "source/display/ui/CDlgDispOptsDrawingGrid.h"
#include "source/display/ui/CDlgDisplayOptions.h"
#include "support/DialogScript.h"
#include "support/SavedDisplayAttributes.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The pages of the dialog as the user reaches them: their symbol buttons
// take their size range from a current OpenGL context.
class DisplayOptionsPages : public ::testing::Test {
  protected:
    DisplayOptionsPages() : context(8, 8) {
        zyl::opengl::ResetGlState();
        context.MakeCurrent();
        view.MakeCurrent();
    }
    ~DisplayOptionsPages() override {
        zyl::mfc::ModalDialogScript() = nullptr;
        dpShowExistingDataPagesOnly() = true;
        // The preview's view went with the dialog.
        view.MakeCurrent();
        settings.Apply();
        g_displaytree = treeMode;
    }

    void Open(int startModule, const std::function<void(CDlgDisplayOptions &)> &play) {
        zyl::mfc::ModalDialogScript() = [&](QDialog &dialog) {
            play(static_cast<CDlgDisplayOptions &>(dialog));
        };
        dpOpenDisplayOptions(startModule);
    }
    static zyl::CListCtrlJUVL &PageList(CDlgDisplayOptions &dialog) {
        return *yvd_test::DialogItem<zyl::CListCtrlJUVL>(dialog, CDlgDisplayOptions::kPageListId);
    }

    platform::SurfacelessGlContext context;
    zyl::opengl::View view;
    yvd_test::SavedDisplayAttributes saved{&g_rivhydschematt};
    const EDispOptsSettings settings;
    const int treeMode = g_displaytree;
};

TEST_F(DisplayOptionsPages, CancelLeavesWhatTheRiverHydroAndGridPagesChanged) {
    const bool schematic = g_rivhydschematt.on;
    const double spacing = g_gridspacing;
    for (const bool confirm : {false, true}) {
        Open(3, [confirm](CDlgDisplayOptions &dialog) {
            yvd_test::DialogItem<QCheckBox>(dialog, CDlgDisplayOptions::kExistingDataOnlyId)
                ->click();
            zyl::CListCtrlJUVL &list = PageList(dialog);
            ASSERT_EQ(list.item(8)->text().toStdString(), " River Data");
            list.SelectItem(8, true);
            // Control ids repeat between pages: each is found in its page's area.
            yvd_test::DialogItem<QCheckBox>(*dialog.PageArea(3017), dpRiverPage::kSchematic)
                ->click();
            list.SelectItem(2, true); // " Hydrological Modeling Data"
            yvd_test::DialogItem<zyl::CComboBoxJUVL>(*dialog.PageArea(3018), dpHydroPage::kTreeMode)
                ->SetCurSel(2);
            list.SelectItem(0, true); // " Drawing Grid"
            yvd_test::DialogItem<zyl::CEditJUVLFloat>(*dialog.PageArea(3026),
                                                      CDlgDispOptsDrawingGrid::kSpacingId)
                ->SetValue(4.25, 2);
            if (confirm)
                dialog.accept();
            else
                dialog.reject();
        });
        EXPECT_EQ(g_rivhydschematt.on, confirm ? !schematic : schematic) << confirm;
        EXPECT_EQ(g_displaytree, confirm ? 2 : treeMode) << confirm;
        EXPECT_DOUBLE_EQ(g_gridspacing, confirm ? 4.25 : spacing) << confirm;
    }
}

} // namespace
