#include "source/scatter/scAddPoint.h"

#include "Shared1/dataio/TempFileNames.h"
#include "shared/datasets/BinaryDatasetFile.h"
#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/functionrec.h"
#include "shared/feature/GeneralFileUtilities.h"
#include "shared/general/gen_messages.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "source/display/dpConfirmValue.h"
#include "source/display/dpDisplayFlags.h"
#include "source/scatter/scatterrec.h"
#include "source/terrain/tin/tnNewVertexLocation.h"
#include "source/terrain/tin/tnOptions.h"
#include "source/terrain/tin/vrVertexDatasets.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// One step's values of the points in their list order.
struct sapSavedStep {
    double time = 0;
    std::vector<float> values;
};

struct sapSavedDataset {
    functionrec *dataset = nullptr;
    std::vector<sapSavedStep> steps;
};

// Every step of the dataset, or none when one cannot be read.
std::vector<sapSavedStep> sapSaveSteps(functionrec *dataset, const vertexset &points) {
    std::vector<sapSavedStep> saved;
    const int count = points.count;
    for (const timesteprec *step = dataset->steps.get(); step; step = step->next.get()) {
        const auto values = fnReadStepValues(dataset, step, count, count, nullptr);
        if (!values)
            return {};
        sapSavedStep &copy = saved.emplace_back();
        copy.time = step->time;
        for (const vertexrec *v = points.head; v; v = v->next)
            copy.values.push_back(v->id >= 1 && v->id <= count ? values[v->id - 1] : 0.0f);
    }
    return saved;
}

// The steps again with the new point (the head) at z, in a new file that
// replaces the dataset's old one once every step is written.
void sapRewriteDataset(const sapSavedDataset &saved, const vertexset &points, double z) {
    const int count = points.count;
    const std::string path = daGetTempFileNameStd(".scl");
    std::FILE *file = fnInitializeBinaryFile(3000, 5, path);
    if (!file)
        return;
    std::vector<timesteprec> written;
    for (const sapSavedStep &step : saved.steps) {
        std::vector<float> values(static_cast<std::size_t>(count), 0.0f);
        timesteprec &record = written.emplace_back();
        record.time = step.time;
        record.min = record.max = static_cast<float>(z);
        auto old = step.values.begin();
        for (const vertexrec *v = points.head; v; v = v->next) {
            const float value = v == points.head ? static_cast<float>(z) : *old++;
            values[static_cast<std::size_t>(v->id - 1)] = value;
            record.min = std::min(record.min, static_cast<double>(value));
            record.max = std::max(record.max, static_cast<double>(value));
        }
        record.offset =
            fnWriteScalarTimeStepToBinaryFile(count, 0, nullptr, values.data(), step.time, file);
        if (record.offset == 0)
            break;
    }
    gnReportNoSpaceLeft(file);
    std::fclose(file);
    if (written.size() != saved.steps.size() || written.back().offset == 0) {
        std::remove(path.c_str());
        return;
    }
    functionrec *dataset = saved.dataset;
    if (dataset->ownsFile)
        std::remove(dataset->path.c_str());
    dataset->path = path;
    dataset->ownsFile = 1;
    dataset->ClearTimeSteps();
    // New steps go to the head: the last first keeps their order.
    for (auto record = written.rbegin(); record != written.rend(); ++record) {
        timesteprec *step = fniNewFunctionTimeStep(dataset);
        if (!step)
            return;
        step->time = record->time;
        step->min = record->min;
        step->max = record->max;
        step->offset = record->offset;
        dataset->SetMin(std::min(dataset->min, record->min));
        dataset->SetMax(std::max(dataset->max, record->max));
    }
    dataset->SetActiveTimeStep(dataset->steps.get());
}

} // namespace

void scAddPointWithDatasets(scatterrec &scatter, vertexrec *&vertex, double x, double y, double z) {
    vertexset &points = scatter.vertices;
    std::vector<sapSavedDataset> saved;
    for (functionrec *dataset = points.scalarDatasets.GetHead(); dataset; dataset = dataset->next) {
        sapSavedDataset entry{dataset, sapSaveSteps(dataset, points)};
        if (!entry.steps.empty())
            saved.push_back(std::move(entry));
    }
    const Pt3d location(x, y, z);
    vrNewVertex(points, vertex, nullptr, false, &location);
    if (!vertex)
        return;
    if (saved.empty()) {
        vrBuildVertexElevationFunction(points, points.scalarDatasets, nullptr, &scatter);
        return;
    }
    vrAssignUniqueVertexIds(points);
    for (const sapSavedDataset &entry : saved)
        sapRewriteDataset(entry, points, z);
    constexpr int kTinDatasetDisplayFlag = 99;
    constexpr int kScatterModule = 7;
    dpSetDisplayFlag(kTinDatasetDisplayFlag, true);
    // Also loads the active values into the points.
    fnActiveFunctionChanged(0, kScatterModule, nullptr, &scatter);
}

double scAddPointAtCursor(const Pt2i &screen) {
    const double fallback = tnOptions().defaultZ;
    scatterrec *scatter = scActiveScatterSet;
    if (!scatter) {
        gnBeep();
        return fallback;
    }
    Pt3d location;
    if (!tnLocateNewVertex(screen, scatter->vertices, nullptr, dpConfirmVertexValue, location))
        return fallback;
    vertexrec *point = nullptr;
    scAddPointWithDatasets(*scatter, point, location.x, location.y, location.z);
    if (!point)
        return fallback;
    scatter->vertices.modified = 0;
    scatter->vertices.datasetsBound = 1;
    RequestGraphicsRefresh();
    return location.z;
}
