#include "source/gssha/gsGridCellClasses.h"

namespace gssha {

GridCellClasses &GridCellClassServices() {
    static GridCellClasses services;
    return services;
}

bool IsGridCellOfClass(const std::function<bool(int, int)> &test, int row, int col) {
    return test && test(row, col);
}

void GetOutletCell(int &row, int &col) {
    const auto &outlet = GridCellClassServices().outletCell;
    if (!outlet || !outlet(row, col))
        row = col = -1;
}

} // namespace gssha
