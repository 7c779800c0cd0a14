#include "shared/contours/cnContourOptions.h"

#include "shared/datasets/FunctionList.h"
#include "shared/datasets/functionrec.h"
#include "source/terrain/tin/tinrecord.h"

double cnContourTolerance = 0.0;

void cnNewDatasetContourOptions(functionrec &dataset) {
    auto options = std::make_unique<cnContourOptions>();
    options->min = dataset.min;
    options->max = dataset.max;
    options->name = dataset.GetNameStd();
    options->title = options->name + " Contour Options";
    dataset.contourOptions = std::move(options);
}

std::function<void(cnContourOptions *)> &cnUpdateContourIntervalsHook() {
    static std::function<void(cnContourOptions *)> hook;
    return hook;
}

void cnUpdateContourIntervals(cnContourOptions *options) {
    if (const auto &hook = cnUpdateContourIntervalsHook())
        hook(options);
}

cnContourOptions *cnGetGeneralContourOptions() {
    static cnContourOptions general = [] {
        cnContourOptions options;
        options.name = " ";
        options.title = "General Contour Options";
        return options;
    }();
    return &general;
}

cnContourOptions *cnGetActiveTinContourOptions() {
    const tinrecord *tin = tnGetActiveTin();
    const functionrec *dataset = tin ? tin->vertices.scalarDatasets.GetActiveFunction() : nullptr;
    if (dataset && dataset->contourOptions)
        return dataset->contourOptions.get();
    return cnGetGeneralContourOptions();
}
