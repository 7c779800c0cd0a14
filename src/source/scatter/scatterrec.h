#pragma once

#include "Shared1/fonts/Color4.h"
#include "source/terrain/tin/vertexset.h"

#include <memory>
#include <string>

namespace zyl {
class ETreeItem;
}
class ScatterCoordSys;

// The surface of a scatter set: its coordinate-system holder, made by
// scGetSurfaceFunction.
struct ScatterSurface {
    std::shared_ptr<ScatterCoordSys> coordSys;
};

// A 2-D scatter set. Holds only what the datasets, the conversions and the
// drawing use so far: its id, name, item, whether it is shown, the symbol,
// size and colour of its points, its points, surface and the next set of
// the project's list.
struct scatterrec {
    int id = 0;
    std::string name;
    bool visible = true;
    int symbol = 0;
    int size = 5;
    zyl::Color4 color;
    zyl::ETreeItem *treeitem = nullptr;
    vertexset vertices;
    ScatterSurface surface;
    scatterrec *next = nullptr;
};

// The active scatter set, or none.
extern scatterrec *scActiveScatterSet;
// The first scatter set of the project, or none.
extern scatterrec *scScatterSetList;
