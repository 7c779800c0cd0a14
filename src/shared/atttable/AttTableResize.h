#pragma once
// Rebuilds a table with one row per entry of a_newToOld, row i a copy of old
// row a_newToOld[i]; the columns keep their settings. False, with the table
// untouched, when an entry names no row.
#include "shared/atttable/AttTable.h"

#include <vector>

bool atResizeAttTable(const std::vector<int> &a_newToOld, zyl::EAttTable &a_table);
