#include "source/scatter/scatterrec.h"

scatterrec *scActiveScatterSet = nullptr;
scatterrec *scScatterSetList = nullptr;
