#include "source/scatter/gl/inCopyFunctionList.h"

#include "shared/contours/cnContourOptions.h"
#include "shared/contours/gl/cnContourColorWalk.h"
#include "shared/datasets/functionrec.h"
#include "shared/graphics/gl/grColorRamp.h"
#include "shared/graphics/gl/grRasterState.h"
#include "shared/graphics/gl/grSymbolsAndText.h"
#include "source/scatter/scContourSettings.h"
#include "source/scatter/scatterrec.h"

namespace {

constexpr int kScatterContourModule = 7;

} // namespace

void inCopyFunctionList(const scScatterContourSettings &settings, const scatterrec &set) {
    const functionrec *dataset = set.vertices.scalarDatasets.GetActiveFunction();
    if (!dataset || !cnSelectDatasetContourOptions(kScatterContourModule, dataset))
        return;
    cnSetContourRamp();
    const double range = dataset->max - dataset->min;
    const double pointSize = grGetPointSize();
    grSetPointSize(settings.radius);
    for (const vertexrec *point = set.vertices.head; point; point = point->next) {
        // A dataset of one value takes the start of the ramp.
        grSetRampColorValue(range > 0 ? (point->activeValue - dataset->min) / range : 0.0);
        grDrawPointAt(point->x, point->y, point->z, 0);
    }
    grSetPointSize(pointSize);
}
