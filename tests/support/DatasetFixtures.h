#pragma once

#include "shared/datasets/BinaryDatasetFile.h"
#include "shared/datasets/functionrec.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace yvd_test {

struct StepValues {
    double time;
    std::vector<float> values;
    std::vector<unsigned char> flags;
};

// Writes the steps into the dataset's binary file (as a TIN dataset) and
// gives the dataset a node per step, sorted, the first one active.
inline void WriteDatasetSteps(functionrec &dataset, const std::vector<StepValues> &steps) {
    std::FILE *file = fnInitializeBinaryFile(3000, 1, dataset.path);
    ASSERT_NE(file, nullptr);
    const int count = steps.empty() ? 0 : static_cast<int>(steps.front().values.size());
    fnWriteDataSetInfoToBinaryFile(count, count, 1, dataset.GetNameStd(), file);
    for (const StepValues &step : steps) {
        timesteprec *node = fniNewFunctionTimeStep(&dataset);
        node->time = step.time;
        node->offset = fnWriteScalarTimeStepToBinaryFile(
            count, count, step.flags.empty() ? nullptr : step.flags.data(), step.values.data(),
            step.time, file);
        ASSERT_NE(node->offset, 0);
    }
    std::fclose(file);
    dataset.SortTimeSteps();
    dataset.SetActiveTimeStepIndex(0);
}

} // namespace yvd_test
