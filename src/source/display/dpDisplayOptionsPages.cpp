#include "source/display/dpDisplayOptionsPages.h"

#include "shared/mfc/AppServices.h"
#include "shared/rivmod/RivModRivSchematic.h"
#include "source/Hydrology/HydroTree.h"
#include "source/scatter/scatterrec.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/tin/tinrecord.h"

#include <array>

namespace {

enum class PageListedWhen { Always, Tin, Dem, Drainage, River, Grid2D, Scatter, Gis };

struct PageTableRow {
    const char *text;
    int icon;
    int pageAreaId;
    PageListedWhen listedWhen;
};

constexpr std::array<PageTableRow, 12> kDispOptsPageTable{{
    {" Drawing Grid", 12, 3026, PageListedWhen::Always},
    {" Lighting Options", 10, 3025, PageListedWhen::Always},
    {" Hydrological Modeling Data", 5, 3018, PageListedWhen::Always},
    {" Map Data", 4, 3023, PageListedWhen::Always},
    {" Display Order", 2, 3021, PageListedWhen::Always},
    {" TIN Data", 0, 3014, PageListedWhen::Tin},
    {" DEM Data", 1, 3016, PageListedWhen::Dem},
    {" Drainage Data", 3, 3015, PageListedWhen::Drainage},
    {" River Data", 6, 3017, PageListedWhen::River},
    {" 2D Grid Data", 8, 3020, PageListedWhen::Grid2D},
    {" 2D Scatter Data", 9, 3019, PageListedWhen::Scatter},
    {" GIS Data", 7, 3024, PageListedWhen::Gis},
}};

bool DispOptsDataExists(PageListedWhen when, const DispOptsDataPresence &presence) {
    switch (when) {
    case PageListedWhen::Always:
        return true;
    case PageListedWhen::Tin:
        return presence.activeTin;
    case PageListedWhen::Dem:
        return presence.activeDem;
    case PageListedWhen::Drainage:
        return presence.drainageData;
    case PageListedWhen::River:
        return presence.riverSchematic;
    case PageListedWhen::Grid2D:
        return presence.grid2D;
    case PageListedWhen::Scatter:
        return presence.scatterSet;
    case PageListedWhen::Gis:
        return presence.gisData;
    }
    return false;
}

bool DispOptsRowSelects(const PageTableRow &row, const DispOptsDataPresence &presence,
                        int startModule) {
    const std::string text = row.text;
    if (text == " Hydrological Modeling Data")
        return startModule == 3;
    if (text == " Map Data")
        return startModule != 3;
    switch (row.listedWhen) {
    case PageListedWhen::Tin:
        return startModule == 0 || startModule == 1;
    case PageListedWhen::Dem:
        return startModule == 0 && !presence.activeTin;
    case PageListedWhen::Drainage:
        return startModule == 1;
    case PageListedWhen::River:
        return startModule == 4;
    case PageListedWhen::Grid2D:
        return startModule == 6;
    case PageListedWhen::Scatter:
        return startModule == 7;
    case PageListedWhen::Gis:
        return startModule == 5;
    default:
        return false;
    }
}

} // namespace

DispOptsPageList dpListDisplayOptionsPages(const DispOptsDataPresence &presence,
                                           bool existingDataOnly, int startModule) {
    DispOptsPageList list;
    for (const PageTableRow &row : kDispOptsPageTable) {
        if (existingDataOnly && !DispOptsDataExists(row.listedWhen, presence))
            continue;
        list.entries.push_back({row.text, row.icon, row.pageAreaId});
        if (DispOptsRowSelects(row, presence, startModule))
            list.selected = static_cast<int>(list.entries.size()) - 1;
    }
    if (list.selected >= 0 && list.entries[list.selected].pageAreaId == 3014)
        list.tinDrainageInFront = startModule == 1;
    return list;
}

int dpDisplayOptionsPageArea(const std::string &entryText) {
    for (const PageTableRow &row : kDispOptsPageTable)
        if (entryText == row.text)
            return row.pageAreaId;
    return 0;
}

DispOptsDataPresence dpGetDisplayOptionsDataPresence() {
    constexpr int kHasModuleDataMessage = 1458;
    constexpr int kGisModule = 5;
    DispOptsDataPresence presence;
    presence.activeTin = tnGetActiveTin() != nullptr;
    const auto dem = zyl::dem::GetActiveDem();
    presence.activeDem = dem != nullptr;
    presence.drainageData = tiTreeHasDrainageData(tiGetActiveTree()) || (dem && dem->HasCellData());
    presence.riverSchematic = !rhSchematics().empty();
    presence.grid2D = fdCurrentGrid != nullptr;
    presence.scatterSet = scActiveScatterSet != nullptr;
    presence.gisData = appSendFrameMessage(kHasModuleDataMessage, kGisModule) != 0;
    return presence;
}

bool &dpShowExistingDataPagesOnly() {
    static bool existingOnly = true;
    return existingOnly;
}
