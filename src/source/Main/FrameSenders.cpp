#include "source/Main/FrameSenders.h"

#include "Shared1/settings/SettingsAccess.h"
#include "shared/mfc/AppServices.h"
#include "shared/mfc/FrameMessages.h"
#include "source/Main/frMouseTracking.h"

namespace {
bool &GraphicsWindowExistsFlag() {
    static bool exists = false;
    return exists;
}
std::intptr_t PointerParameter(const void *pointer) {
    return reinterpret_cast<std::intptr_t>(pointer);
}

const char *UnitWord(int code) {
    if (code == 1 || code == 5)
        return "Feet";
    return code == 2 ? "Meters" : "";
}
} // namespace

void frameUpdateMetadataBar(const void *object, int kind) {
    appSendFrameMessage(frame_messages::kUpdateMetadataBar, kind, PointerParameter(object));
}

void frameShowItemProperties(const void *item) {
    appSendFrameMessage(frame_messages::kShowItemProperties, 0, PointerParameter(item));
}

bool frameHasGraphicsWindow() {
    if (appHasMainFrame())
        GraphicsWindowExistsFlag() = appSendFrameMessage(frame_messages::kHasGraphicsWindow) != 0;
    return GraphicsWindowExistsFlag();
}

void frameRequestNewProject() { appSendFrameMessage(frame_messages::kRequestNewProject); }
void frameRefreshTimeSteps() { appSendFrameMessage(frame_messages::kRefreshTimeSteps); }
void frameRefreshUnitsLabels() { appSendFrameMessage(frame_messages::kRefreshUnitsLabels); }
void frameRequestModelCombo() { appSendFrameMessage(frame_messages::kRequestModelCombo); }
void frameRequestModelIndex(int index) {
    appSendFrameMessage(frame_messages::kRequestModelIndex, index);
}

void dispRefreshAll() {
    frameRequestModelCombo();
    frameRefreshUnitsLabels();
}

std::pair<std::string, std::string> frameUnitsLabelTexts(int horizontalUnits, int verticalUnits) {
    return {std::string("XY Units: ") + UnitWord(horizontalUnits),
            std::string("Z Units: ") + UnitWord(verticalUnits)};
}

void frameGetPreferences(int &confirmDeletions, char &wheelDirection) {
    confirmDeletions = 1;
    stGetIntSetting("TINS", "confirmdeletions", confirmDeletions, false, false);
    int wheel = 0;
    stGetIntSetting("Miscellaneous", "fg_stClassicYVDZoom", wheel, false, false);
    wheelDirection = static_cast<char>(wheel);
}

void frameSetPreferences(int confirmDeletions, char wheelDirection) {
    stSetIntSetting("TINS", "confirmdeletions", confirmDeletions);
    stSetIntSetting("Miscellaneous", "fg_stClassicYVDZoom", wheelDirection);
}

char frameGetWheelDirection() {
    int confirm = 1;
    char wheel = 0;
    frameGetPreferences(confirm, wheel);
    return wheel;
}

void SuspendMouseTracking() { frPauseMouseTracking(); }
void ResumeMouseTracking() { frResumeMouseTracking(); }
