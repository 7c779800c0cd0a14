#include "source/terrain/reproject/YvdLatlonCallbacks.h"

#include "source/Feature/GettingDataFromMap.h"
#include "source/modwiz/ModelWizardOpen.h"
#include "source/terrain/reproject/ProjectDataExtents.h"

void YvdLatlonCallbacks::Install() {
    auto callbacks = std::make_shared<YvdLatlonCallbacks>();
    wizardMapImport = 0;
    zyl::LaGetCallbacks(callbacks, false);
}

bool YvdLatlonCallbacks::HasData() {
    double xMin, xMax, yMin, yMax;
    const unsigned char no = 0, yes = 1;
    return GetProjectDataExtents(&xMin, &xMax, &yMin, &yMax, &no, &yes, &no) ||
           IsGettingDataFromMap() || (IsModelWizardOpen() && wizardMapImport == 0);
}

bool YvdLatlonCallbacks::DisplayProjectionInUse() { return HasData(); }

bool YvdLatlonCallbacks::ThirdQuery() { return true; }

bool YvdLatlonCallbacks::ProjectHasNoData() {
    double xMin, xMax, yMin, yMax;
    const unsigned char yes = 1, no = 0;
    return !GetProjectDataExtents(&xMin, &xMax, &yMin, &yMax, &yes, &no, &yes);
}

bool YvdLatlonCallbacks::AppendVerticalToPrj() { return false; }
