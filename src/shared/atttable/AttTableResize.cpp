#include "shared/atttable/AttTableResize.h"

bool atResizeAttTable(const std::vector<int> &a_newToOld, zyl::EAttTable &a_table) {
    zyl::EAttTable resized;
    for (int index = 0; index < a_table.GetNumCol(); ++index) {
        const zyl::EColAtt &column = a_table.GetColumn(index);
        // The copy keeps its settings; CopyRowsByMap rebuilds its index.
        zyl::EColAtt rows(column);
        if (!column.CopyRowsByMap(rows, a_newToOld))
            return false;
        resized.AddColumn(rows);
    }
    a_table = resized;
    return true;
}
