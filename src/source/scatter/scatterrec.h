#pragma once

#include "source/terrain/tin/vertexset.h"

#include <string>

namespace zyl {
class ETreeItem;
}

// A 2-D scatter set. Holds only what the datasets and the conversions use so
// far: its id, name, item, points and the next set of the project's list.
struct scatterrec {
    int id = 0;
    std::string name;
    zyl::ETreeItem *treeitem = nullptr;
    vertexset vertices;
    scatterrec *next = nullptr;
};

// The active scatter set, or none.
extern scatterrec *scActiveScatterSet;
// The first scatter set of the project, or none.
extern scatterrec *scScatterSetList;
