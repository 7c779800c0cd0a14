#include "shared/plot/EPlotHydrograph.h"

std::function<void()> &EPlotHydrographOpenNewHook() {
    static std::function<void()> hook;
    return hook;
}

void EPlotHydrographOpenNew() {
    if (const std::function<void()> &hook = EPlotHydrographOpenNewHook())
        hook();
}
