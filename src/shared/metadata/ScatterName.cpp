#include "shared/metadata/ScatterName.h"

#include "source/scatter/scatterrec.h"

std::string scGetScatterName(const scatterrec &scatter) { return scatter.name; }
