#include "source/modwiz/ModelWizardOpen.h"

bool IsModelWizardOpen() { return IsModelWizardOpenHook() && IsModelWizardOpenHook()(); }

std::function<bool()> &IsModelWizardOpenHook() {
    static std::function<bool()> hook;
    return hook;
}
