#include "shared/contours/cnContourOptions.h"

#include "shared/contours/cnContourIntervals.h"
#include "shared/contours/cnContourValues.h"
#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/FunctionList.h"
#include "shared/datasets/functionrec.h"
#include "source/terrain/tin/tinrecord.h"

double cnContourTolerance = 0.0;

void cnNewDatasetContourOptions(functionrec &dataset) {
    auto options = std::make_unique<cnContourOptions>();
    options->datamin = dataset.min;
    options->datamax = dataset.max;
    options->name = dataset.GetNameStd();
    options->title = options->name + " Contour Options";
    dataset.contourOptions = std::move(options);
}

cnContourOptions *cnGetGeneralContourOptions() {
    static cnContourOptions general;
    return &general;
}

bool cnDatasetContoursShown(const functionrec *dataset) {
    if (!dataset)
        return false;
    const cnContourOptions *options =
        dataset->contourOptions ? dataset->contourOptions.get() : cnGetGeneralContourOptions();
    return options->contoursatt.on;
}

void cnSetGeneralContourOptions(const cnContourOptions &options) {
    cnCopyContourOptions(*cnGetGeneralContourOptions(), options);
}

namespace {

cnContourOptions *&cnCurrentContourOptions() {
    static cnContourOptions *current = cnGetGeneralContourOptions();
    return current;
}

std::unique_ptr<cnContourOptions> &cnDemContourOptions() {
    static std::unique_ptr<cnContourOptions> options;
    return options;
}

} // namespace

cnContourOptions *cnGetCurrentContourOptions() { return cnCurrentContourOptions(); }

void cnSetCurrentContourOptions(cnContourOptions *options) {
    cnCurrentContourOptions() = options ? options : cnGetGeneralContourOptions();
}

cnContourOptions *cnGetGlobalContourOptions() {
    std::unique_ptr<cnContourOptions> &options = cnDemContourOptions();
    if (!options)
        options = std::make_unique<cnContourOptions>();
    return options.get();
}

void cnSetGlobalContourOptions(std::unique_ptr<cnContourOptions> options) {
    const bool forget = !options;
    cnDemContourOptions() = std::move(options);
    if (forget) {
        cnCurrentContourOptions() = cnGetGeneralContourOptions();
        cnUpdateContourIntervals(cnCurrentContourOptions());
    }
}

int cnGetContourMethod(const cnContourOptions *options) {
    return (options ? options : cnGetCurrentContourOptions())->contourmethod;
}

bool cnSelectContourOptions(const functionrec *dataset, cnContourOptions *fallback) {
    cnContourOptions *options = dataset && dataset->contourOptions ? dataset->contourOptions.get()
                                : fallback                         ? fallback
                                                                   : cnGetGeneralContourOptions();
    cnCurrentContourOptions() = options;
    cnUpdateContourIntervals(options);
    return true;
}

bool cnSelectDatasetContourOptions(int module, const functionrec *dataset) {
    if (!dataset) {
        FunctionList *scalars = nullptr;
        FunctionList *vectors = nullptr;
        fnGetActiveFunctionLists(&scalars, &vectors, module);
        dataset = scalars ? scalars->GetActiveFunction() : nullptr;
    }
    if (dataset && dataset->contourOptions)
        return cnSelectContourOptions(dataset, nullptr);
    cnSelectContourOptions(nullptr, nullptr);
    return cnAutoContourValues(*cnGetGeneralContourOptions(), module, dataset);
}

void cnCopyContourOptions(cnContourOptions &dest, const cnContourOptions &source) {
    if (&dest == &source)
        return;
    std::string name = std::move(dest.name);
    std::string title = std::move(dest.title);
    dest = source;
    dest.name = std::move(name);
    dest.title = std::move(title);
}

cnContourOptions *cnGetActiveTinContourOptions() {
    const tinrecord *tin = tnGetActiveTin();
    const functionrec *dataset = tin ? tin->vertices.scalarDatasets.GetActiveFunction() : nullptr;
    if (dataset && dataset->contourOptions)
        return dataset->contourOptions.get();
    return cnGetGeneralContourOptions();
}
