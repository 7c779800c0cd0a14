#include "source/display/dpDatasetContourOptions.h"

#include "shared/contours/cnContourIntervals.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/datasets/functionrec.h"
#include "shared/etree/ETreeItem.h"
#include "source/display/EDispOpts2DGrid.h"
#include "source/scatter/scatterrec.h"

bool dpEditDatasetContourOptions(functionrec *dataset, bool restricted,
                                 const dpRunDatasetContourOptions &runDialog) {
    if (!dataset || !dataset->contourOptions)
        return false;
    cnContourOptions &options = *dataset->contourOptions;
    cnUpdateContourIntervals(&options);
    options.name = dataset->GetNameStd();
    options.title = options.name + " Contour Options";
    if (!runDialog(options, restricted))
        return false;
    cnSetGeneralContourOptions(options);
    return true;
}

void dpEdit2DGridContourOptions(const dpRunDatasetContourOptions &runDialog) {
    functionrec *dataset = dp2DGridOptionsDataset();
    const bool indexMap =
        dataset && dataset->treeItem && dataset->treeItem->GetKind() == zyl::ETreeItem::TIINDEXMAP;
    dpEditDatasetContourOptions(dataset, indexMap, runDialog);
}

std::string dpEditScatterContourOptions(const dpRunDatasetContourOptions &runDialog) {
    if (!scActiveScatterSet)
        return "You nust define a scatter set before setting its contour options.";
    dpEditDatasetContourOptions(scActiveScatterSet->vertices.scalarDatasets.GetActiveFunction(),
                                false, runDialog);
    return {};
}
