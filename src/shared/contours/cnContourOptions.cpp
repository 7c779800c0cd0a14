#include "shared/contours/cnContourOptions.h"

#include "shared/datasets/functionrec.h"

void cnNewDatasetContourOptions(functionrec &dataset) {
    auto options = std::make_unique<cnContourOptions>();
    options->min = dataset.min;
    options->max = dataset.max;
    options->name = dataset.GetNameStd();
    options->title = options->name + " Contour Options";
    dataset.contourOptions = std::move(options);
}
