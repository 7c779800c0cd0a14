#include "source/display/gl/dpSceneDraw.h"

#include "Shared1/feedback/BusySignal.h"
#include "Shared1/fonts/Color4.h"
#include "Shared1/util/StatusPrompt.h"
#include "shared/general/gen_messages.h"
#include "shared/graphics/gl/grColors.h"
#include "shared/graphics/gl/grNamedLists.h"
#include "shared/graphics/gl/grPen.h"
#include "shared/image/gl/imDrawImages.h"
#include "source/Main/frameShowDrawProgress.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpDisplayOrder.h"
#include "source/display/dpLegendStacking.h"
#include "source/display/dpRefreshCadLayers.h"
#include "source/display/gl/dpDisplayCallbacks.h"
#include "source/display/gl/dpSceneOverlays.h"
#include "source/display/gl/dpSelectionHighlights.h"
#include "source/gis/gl/agDrawMapUnderlay.h"

#include <GL/gl.h>

#include <exception>
#include <string>

namespace {

bool g_dpPrintRender = false;

void dpRunCategoryCallbacks() {
    if (!g_usedisporder || dpDisplayOrderNumbers().empty())
        dpResetDisplayOrder();
    const auto &order = dpDisplayOrderNumbers();
    // The top entry runs last, so its lists are shown last and lie on top.
    for (auto entry = order.rbegin(); entry != order.rend(); ++entry)
        for (const std::string &name : dpCategoryListNames(*entry))
            dpRunListCallback(name);
}

void dpRunAlwaysRunCallbacks() {
    dpResetLegendStacking();
    const auto &names = dpAlwaysRunListNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i == dpFirstLegendListIndex && g_dpPrintRender)
            dpSetDisplayFlag(84, true);
        dpRunListCallback(names[i]);
    }
}

} // namespace

bool dpRedraw() { return dpUpdateDisplay(); }

bool dpUpdateDisplay() {
    grSetBackgroundColor(zyl::BackgroundColor().ToColorRef());
    zyl::SetStatusMessage("Updating display...", 1, 0);
    bool abandoned = false;
    {
        zyl::feedback::BusyScope busy(zyl::feedback::GetBusySignal());
        try {
            grBeginListPass();
            dpRefreshCadLayers();
            dpRunCategoryCallbacks();
            dpRunAlwaysRunCallbacks();
            grEndListPass();
            dpDrawScene();
        } catch (const std::exception &error) {
            abandoned = true;
            gnShowMessage(gnMessageWarning,
                          std::string("Error during display.  More information: ") + error.what(),
                          false);
        } catch (...) {
            abandoned = true;
        }
        if (abandoned)
            grEndListPass();
        grFlush();
        dpSetDisplayFlag(0, false);
        zyl::ClearStatusMessage();
    }
    return abandoned;
}

void dpDrawScene() {
    grClearScreen();
    frameShowDrawProgress(1);
    agDrawMapUnderlay();
    frameShowDrawProgress(-1);
    imDrawImages(true, true);
    if (dpTakeRedrawNeeded()) {
        grBeginNamedList("selections", true, true, nullptr);
        if (const auto &builder = dpSelectionListBuilder())
            builder();
        grEndNamedList();
    }
    if (g_usedisporder) {
        // The draw order alone decides what covers what.
        const bool depthTest = glIsEnabled(GL_DEPTH_TEST) == GL_TRUE;
        glDisable(GL_DEPTH_TEST);
        grDrawSceneLists();
        if (depthTest)
            glEnable(GL_DEPTH_TEST);
    } else {
        grDrawSceneLists();
    }
    dpDrawSceneOverlays();
}

void dpBeginPrintRender() { g_dpPrintRender = true; }
void dpEndPrintRender() { g_dpPrintRender = false; }
bool dpIsPrintRender() { return g_dpPrintRender; }

void dpMarkTinTextureChanged(bool changed) { dpSetDisplayFlag(112, changed); }

std::function<void()> &dpSelectionListBuilder() {
    static std::function<void()> builder = dpBuildSelectionList;
    return builder;
}
