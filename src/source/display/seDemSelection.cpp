#include "source/display/seDemSelection.h"

#include "shared/feature/coveragerec.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "source/display/seSelectionLists.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"

void seSelectDemCell(zyl::dem::demrecord &a_dem, std::int32_t a_col, std::int32_t a_row,
                     bool a_toggle) {
    auto &flags = a_dem.cells[a_col][a_row].flags;
    if (a_toggle && (flags & zyl::dem::kCellSelected) != 0)
        flags &= static_cast<std::uint8_t>(~zyl::dem::kCellSelected);
    else
        flags |= zyl::dem::kCellSelected;
}

void seClearDemSelections() {
    for (const auto &dem : zyl::dem::GetAllDems())
        dem->ClearCellFlags(zyl::dem::kCellSelected);
}

void seClearAllSelections(bool a_redraw) {
    seClearAllSelections();
    seClearDemSelections();
    for (auto *coverage = feCoverageList().list; coverage; coverage = coverage->next) {
        for (auto *poly = coverage->polylist.list; poly; poly = poly->next)
            poly->SetSelected(0);
    }
    if (a_redraw)
        RequestGraphicsRefresh();
}

int seGetSelectedPolygons(std::vector<fpolyrec *> &a_polys, const zyl::coveragerec *a_coverage) {
    a_polys.clear();
    if (a_coverage) {
        for (auto *poly = a_coverage->polylist.list; poly; poly = poly->next) {
            if (poly->selected != 0)
                a_polys.push_back(poly);
        }
    }
    return static_cast<int>(a_polys.size());
}
