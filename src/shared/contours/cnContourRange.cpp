#include "shared/contours/cnContourRange.h"

#include "shared/contours/cnContourOptions.h"

void cnContourRange(const cnContourOptions &options, double &lower, double &upper) {
    if (options.specifyrange) {
        lower = options.rangemin;
        upper = options.rangemax;
    } else {
        lower = options.datamin;
        upper = options.datamax;
    }
}
