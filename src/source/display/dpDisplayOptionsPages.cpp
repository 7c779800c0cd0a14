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
    // Bit m: the entry is selected when the start module is m.
    unsigned selectingModules;
    // The DEM entry selects only while there is no active TIN.
    bool selectsWithoutTinOnly;
};

constexpr unsigned DispOptsModuleBit(int module) { return 1u << module; }
constexpr unsigned kDispOptsEveryModule = 0xFFu;

constexpr std::array<PageTableRow, 12> kDispOptsPageTable{{
    {" Drawing Grid", 12, 3026, PageListedWhen::Always, 0, false},
    {" Lighting Options", 10, 3025, PageListedWhen::Always, 0, false},
    {" Hydrological Modeling Data", 5, 3018, PageListedWhen::Always, DispOptsModuleBit(3), false},
    {" Map Data", 4, 3023, PageListedWhen::Always, kDispOptsEveryModule & ~DispOptsModuleBit(3),
     false},
    {" Display Order", 2, 3021, PageListedWhen::Always, 0, false},
    {" TIN Data", 0, 3014, PageListedWhen::Tin, DispOptsModuleBit(0) | DispOptsModuleBit(1), false},
    {" DEM Data", 1, 3016, PageListedWhen::Dem, DispOptsModuleBit(0), true},
    {" Drainage Data", 3, 3015, PageListedWhen::Drainage, DispOptsModuleBit(1), false},
    {" River Data", 6, 3017, PageListedWhen::River, DispOptsModuleBit(4), false},
    {" 2D Grid Data", 8, 3020, PageListedWhen::Grid2D, DispOptsModuleBit(6), false},
    {" 2D Scatter Data", 9, 3019, PageListedWhen::Scatter, DispOptsModuleBit(7), false},
    {" GIS Data", 7, 3024, PageListedWhen::Gis, DispOptsModuleBit(5), false},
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
    if (startModule < 0 || startModule > 7)
        return false;
    if (row.selectsWithoutTinOnly && presence.activeTin)
        return false;
    return (row.selectingModules & DispOptsModuleBit(startModule)) != 0;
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
