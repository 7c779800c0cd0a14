#include "source/Feature/GsshaModelControl.h"

#include "shared/feature/coveragerec.h"
#include "source/Feature/CoverageType.h"

namespace gssha {

namespace {

zyl::coveragerec *GsshaModelCoverageOrFirstOfType(zyl::coveragerec *modelCoverage, int type) {
    if (modelCoverage)
        return modelCoverage;
    for (zyl::coveragerec *coverage = feCoverageList().list; coverage; coverage = coverage->next)
        if (feGetCoverageType(coverage) == type)
            return coverage;
    return nullptr;
}

} // namespace

zyl::coveragerec *EModelControl::GetActiveCoverage() {
    return GsshaModelCoverageOrFirstOfType(ActiveCoverageSlot(), 3);
}

zyl::coveragerec *EModelControl::GetActiveStDrainCoverage() {
    return GsshaModelCoverageOrFirstOfType(ActiveStDrainCoverageSlot(), 28);
}

std::function<bool(double &)> &ActiveGridCellWidthHook() {
    static std::function<bool(double &)> hook;
    return hook;
}

} // namespace gssha
