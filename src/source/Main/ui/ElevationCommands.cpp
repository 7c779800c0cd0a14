#include "source/Main/ui/ElevationCommands.h"

#include "shared/feature/FeatureQueries.h"
#include "shared/feature/coveragerec.h"
#include "source/Feature/InterpolateArcElevations.h"
#include "source/Feature/ui/DlgEditDEMElevWithArc.h"
#include "source/Feature/ui/DlgTINStreamProfile.h"
#include "source/display/seSelectionLists.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/tin/tinrecord.h"

#include <vector>

void RegisterElevationCommands(zyl::CommandRouter &router) {
    router.on(40448, [](int) { return feRunTINStreamProfile(); }).update([](int, zyl::CCmdUI &ui) {
        ui.Enable(tnGetActiveTin() != nullptr && seCountSelectedNodes() > 0);
    });
    // The DEM may have been edited even when the dialog says otherwise.
    router
        .on(40463,
            [](int) {
                feRunEditDEMElevWithArc(nullptr, false);
                return true;
            })
        .update([](int, zyl::CCmdUI &ui) {
            std::vector<farcrec *> arcs;
            ui.Enable(feGetSelectedArcs(arcs) == 1 && zyl::dem::GetActiveDem() != nullptr);
        })
        .tail({{zyl::CommandTailStep::Modified}});
    router
        .on(41646,
            [](int) {
                std::vector<farcrec *> arcs;
                if (feGetSelectedArcs(arcs) > 0)
                    feInterpolateArcElevations(arcs);
                return true;
            })
        .update([](int, zyl::CCmdUI &ui) {
            const zyl::coveragerec *coverage = feGetActiveCoverage();
            ui.Enable(coverage && coverage->NumNodes() > 0);
        });
}
