#include "source/terrain/tin/vrVertexDatasets.h"

#include "shared/datasets/BinaryDatasetFile.h"
#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/functionrec.h"
#include "shared/etree/ETreeItemTIN.h"
#include "shared/feature/GeneralFileUtilities.h"
#include "shared/general/gen_messages.h"
#include "source/scatter/scatterrec.h"
#include "source/terrain/tin/tinrecord.h"

#include <algorithm>
#include <cfloat>
#include <new>
#include <vector>

namespace {

std::FILE *vrdCreateFile(const functionrec &dataset, const char *routine) {
    std::FILE *file = fnInitializeBinaryFile(3000, 1, dataset.path);
    if (!file)
        gnShowMessage(gnMessageError,
                      std::string("Error in fnInitializeBinaryFile called from ") + routine + ".",
                      false);
    return file;
}

int vrdObjectId(const tinrecord *tin, const scatterrec *scatter) {
    if (tin)
        return tin->id;
    if (scatter)
        return scatter->id;
    return scActiveScatterSet ? scActiveScatterSet->id : 0;
}

zyl::ETreeItem *vrdItem(const tinrecord *tin, const scatterrec *scatter) {
    if (tin)
        return tin->treeItem;
    if (scatter)
        return scatter->treeitem;
    if (tnGetActiveTin())
        return tnGetActiveTin()->treeItem;
    return scActiveScatterSet ? scActiveScatterSet->treeitem : nullptr;
}

// Puts the value of each vertex at its id; answers the range of those put.
template <typename Of>
void vrdPlaceValues(vertexset &vertices, std::vector<float> &values, Of of, double &min,
                    double &max) {
    min = DBL_MAX;
    max = -DBL_MAX;
    for (vertexrec *v = vertices.head; v; v = v->next) {
        if (v->id < 1 || static_cast<std::size_t>(v->id) > values.size())
            continue;
        const float value = of(v);
        values[static_cast<std::size_t>(v->id - 1)] = value;
        min = std::min(min, static_cast<double>(value));
        max = std::max(max, static_cast<double>(value));
    }
}

timesteprec *vrdWriteOnlyStep(functionrec *dataset, const std::vector<float> &values,
                              const unsigned char *flags, double min, double max, int count,
                              std::FILE *file) {
    dataset->ownsFile = 1;
    timesteprec *step = fniNewFunctionTimeStep(dataset);
    if (!step)
        return nullptr;
    step->time = 0;
    step->min = min;
    step->max = max;
    step->offset =
        fnWriteScalarTimeStepToBinaryFile(count, flags ? count : 0, flags, values.data(), 0, file);
    dataset->SetActiveTimeStep(step);
    dataset->SetMin(min);
    dataset->SetMax(max);
    return step;
}

} // namespace

bool vrBuildVertexElevationFunction(vertexset &vertices, FunctionList &target, tinrecord *tin,
                                    scatterrec *scatter) {
    vrResetCountToMaxId(vertices);
    functionrec *dataset = vertices.scalarDatasets.GetDisplayedFunction();
    if (dataset)
        dataset->ResetBinaryFile();
    else
        dataset = vertices.scalarDatasets.NewElevationFunction(vrdItem(tin, scatter));
    if (!dataset)
        return false;
    std::FILE *file = vrdCreateFile(*dataset, "vrBuildVertexElevationFunction");
    if (!file)
        return false;
    if (vertices.head) {
        const int count = vertices.count;
        fnWriteDataSetInfoToBinaryFile(count, count, vrdObjectId(tin, scatter),
                                       dataset->GetNameStd(), file);
        std::vector<float> values(static_cast<std::size_t>(count), 0.0f);
        double min = 0, max = 0;
        vrdPlaceValues(
            vertices, values,
            [](vertexrec *v) {
                v->activeValue = static_cast<float>(v->z);
                return static_cast<float>(v->z);
            },
            min, max);
        vrdWriteOnlyStep(dataset, values, nullptr, min, max, count, file);
        target.SetActiveFunction(dataset);
        target.SetDisplayedFunction(dataset);
    }
    gnReportNoSpaceLeft(file);
    std::fclose(file);
    return true;
}

void vrReadActiveScalarValues(vertexset &vertices) {
    functionrec *dataset = vertices.scalarDatasets.GetDisplayedFunction();
    if (!vertices.head || !dataset || !dataset->activeStep)
        return;
    const auto values =
        fnReadStepValues(dataset, dataset->activeStep, vertices.count, vertices.count, nullptr);
    if (!values)
        return;
    for (vertexrec *v = vertices.head; v; v = v->next)
        if (v->id >= 1 && v->id <= vertices.count)
            v->z = values[static_cast<std::size_t>(v->id - 1)];
}

void vrUpdateActiveScalarFunction(vertexset &vertices, FunctionList &target, tinrecord *tin) {
    vrResetCountToMaxId(vertices);
    const int count = vertices.count;
    functionrec *dataset = vertices.scalarDatasets.GetActiveFunction();
    std::unique_ptr<float[]> read;
    std::unique_ptr<unsigned char[]> flags;
    if (dataset) {
        read = fnReadStepValues(dataset, dataset->steps.get(), count, count, &flags);
        dataset->ResetBinaryFile();
    } else {
        tinrecord *owner = tin ? tin : tnGetActiveTin();
        dataset =
            fnNewFunction(&target, zyl::ETreeItem::TIFUNC, owner ? owner->treeItem : nullptr, 0);
        if (!dataset)
            return;
        dataset->SetName("generic function");
        vertices.scalarDatasets.SetDisplayedFunction(vertices.scalarDatasets.GetHead());
        vertices.vectorDatasets.SetDisplayedFunction(vertices.vectorDatasets.GetHead());
    }
    std::FILE *file = vrdCreateFile(*dataset, "vrUpdateActiveScalarFunction");
    if (file) {
        // Ids without a vertex keep what was read, or 0 in a new dataset.
        std::vector<float> values(static_cast<std::size_t>(std::max(count, 0)), 0.0f);
        if (read)
            std::copy(read.get(), read.get() + values.size(), values.begin());
        const tinrecord *owner = tin ? tin : tnGetActiveTin();
        fnWriteDataSetInfoToBinaryFile(count, count, owner ? owner->id : 0, dataset->GetNameStd(),
                                       file);
        double min = 0, max = 0;
        vrdPlaceValues(
            vertices, values, [](const vertexrec *v) { return static_cast<float>(v->activeValue); },
            min, max);
        vrdWriteOnlyStep(dataset, values, flags.get(), min, max, count, file);
        target.SetActiveFunction(dataset);
        gnReportNoSpaceLeft(file);
        std::fclose(file);
    }
    if (tin)
        tnFreeTinContours(tin);
}

bool vrWriteElevationsToDisplayedDataset(vertexset &vertices) {
    FunctionList &list = vertices.scalarDatasets;
    functionrec *old = list.GetDisplayedFunction();
    tinrecord *tin = tnGetActiveTin();
    if (!old)
        return false;
    const int count = vertices.count;
    // The new dataset is made beside the old one and takes its place only
    // when every step has been copied.
    functionrec *made =
        fnNewFunction(&list, zyl::ETreeItem::TIFUNC, tin ? tin->treeItem : nullptr, 0);
    if (!made)
        return false;
    made->SetName(old->GetNameStd());
    made->ownsFile = 1;
    made->vectorType = old->vectorType;
    std::FILE *file = vrdCreateFile(*made, "vrWriteElevationsToDisplayedDataset");
    bool whole = file != nullptr;
    if (whole)
        fnWriteDataSetInfoToBinaryFile(count, count, tin ? tin->id : 0, old->GetNameStd(), file);
    double lowest = old->min, highest = old->max;
    timesteprec *newActive = nullptr;
    for (timesteprec *step = old->steps.get(); step && whole; step = step->next.get()) {
        std::unique_ptr<unsigned char[]> flags;
        auto values = fnReadStepValues(old, step, count, count, &flags);
        timesteprec *copy = values ? fniNewFunctionTimeStep(made) : nullptr;
        whole = copy != nullptr;
        if (!whole)
            break;
        copy->time = step->time;
        copy->min = step->min;
        copy->max = step->max;
        if (step == old->activeStep) {
            newActive = copy;
            for (const vertexrec *v = vertices.head; v; v = v->next) {
                if (v->id < 1 || v->id > count)
                    continue;
                values[static_cast<std::size_t>(v->id - 1)] = static_cast<float>(v->z);
                copy->min = std::min(copy->min, v->z);
                copy->max = std::max(copy->max, v->z);
                lowest = std::min(lowest, v->z);
                highest = std::max(highest, v->z);
            }
        }
        copy->offset = fnWriteScalarTimeStepToBinaryFile(count, flags ? count : 0, flags.get(),
                                                         values.get(), step->time, file);
        whole = copy->offset != 0;
    }
    if (file) {
        gnReportNoSpaceLeft(file);
        std::fclose(file);
    }
    if (!whole) {
        fnDeleteFunction(&list, made);
        return false;
    }
    made->SetMin(lowest);
    made->SetMax(highest);
    made->SortTimeSteps();
    made->SetActiveTimeStep(newActive);
    list.SwapPlaces(old, made);
    fnDeleteFunction(&list, old);
    return true;
}
