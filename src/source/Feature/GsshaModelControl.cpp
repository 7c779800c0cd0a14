#include "source/Feature/GsshaModelControl.h"

#include "shared/feature/coveragerec.h"
#include "source/Feature/CoverageType.h"

namespace gssha {

zyl::coveragerec *EModelControl::GetActiveCoverage() {
    if (ActiveCoverageSlot())
        return ActiveCoverageSlot();
    for (zyl::coveragerec *coverage = feCoverageList().list; coverage; coverage = coverage->next)
        if (feGetCoverageType(coverage) == 3)
            return coverage;
    return nullptr;
}

std::function<bool(double &)> &ActiveGridCellWidthHook() {
    static std::function<bool(double &)> hook;
    return hook;
}

} // namespace gssha
