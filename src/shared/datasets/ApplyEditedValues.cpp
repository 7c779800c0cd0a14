#include "shared/datasets/ApplyEditedValues.h"

#include "shared/datasets/BinaryDatasetFile.h"
#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/FunctionList.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "shared/etree/ETreeItem.h"
#include "shared/general/gen_messages.h"
#include "source/Main/frameCurrentModule.h"
#include "source/scatter/scatterrec.h"
#include "source/terrain/tin/tinrecord.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <memory>
#include <new>

namespace {

// The list that holds the edited dataset and the numbers its file records.
struct EditedDataSetOwner {
    FunctionList *list = nullptr;
    int objectKind = 0;
    int objectId = 0;
    int module = 0;
};

bool FindEditedDataSetOwner(const functionrec *dataset, bool vectors, fdgridrecord *grid,
                            EditedDataSetOwner &owner) {
    owner.module = frameGetCurrentModule();
    if (owner.module == 0 || owner.module == 1) {
        if (tinrecord *tin = tnGetActiveTin()) {
            owner.list = vectors ? &tin->vertices.vectorDatasets : &tin->vertices.scalarDatasets;
            owner.objectKind = 1;
            owner.objectId = tin->id;
        }
    } else if (owner.module == 6) {
        if (grid) {
            owner.list = vectors ? &grid->vectorlist : &grid->scalarlist;
            owner.objectKind = 4;
        }
    } else if (owner.module == 7 && !vectors && scActiveScatterSet) {
        owner.list = &scActiveScatterSet->vertices.scalarDatasets;
        owner.objectKind = 5;
        owner.objectId = scActiveScatterSet->id;
    }
    return owner.list && owner.list->Contains(dataset);
}

// One step's values: scalars or vectors, with their flags.
struct EditedStepValues {
    std::vector<float> values;
    std::vector<Pt3d> vectors;
    std::vector<unsigned char> flags;

    double Magnitude(std::size_t index) const {
        if (vectors.empty())
            return values[index];
        const Pt3d &v = vectors[index];
        return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    }
    std::size_t Size() const { return vectors.empty() ? values.size() : vectors.size(); }
};

bool ReadEditedStepValues(const functionrec &dataset, const timesteprec *step, bool vectors,
                          int count, int flagCount, EditedStepValues &out) {
    if (vectors) {
        out.vectors = fnReadStepVectors(&dataset, step, count, flagCount, out.flags);
        return !out.vectors.empty();
    }
    std::unique_ptr<unsigned char[]> flags;
    const std::unique_ptr<float[]> values =
        fnReadStepValues(&dataset, step, count, flagCount, &flags);
    if (!values)
        return false;
    out.values.assign(values.get(), values.get() + count);
    if (flags)
        out.flags.assign(flags.get(), flags.get() + flagCount);
    return true;
}

// The range over the values that belong to active parts of the object.
void ComputeEditedStepRange(const EditedStepValues &step, int module, const fdgridrecord *grid,
                            double &low, double &high) {
    const auto take = [&](std::size_t index) {
        if (index >= step.Size())
            return;
        low = std::min(low, step.Magnitude(index));
        high = std::max(high, step.Magnitude(index));
    };
    if (module == 0 || module == 1) {
        if (const tinrecord *tin = tnGetActiveTin())
            for (int k = 0; k < tin->vertices.count; ++k)
                take(static_cast<std::size_t>(k));
    } else if (module == 6 && grid) {
        if (grid->type == 1) {
            for (std::size_t k = 0; k < grid->cells.size(); ++k)
                if (grid->cells[k]->active)
                    take(k);
        } else {
            for (std::size_t k = 0; k < grid->nodes.size(); ++k)
                if (grid->nodes[k]->active)
                    take(k);
        }
    } else if (module == 7 && scActiveScatterSet) {
        for (const vertexrec *point = scActiveScatterSet->vertices.head; point; point = point->next)
            take(static_cast<std::size_t>(point->id - 1));
    }
}

std::string WithoutActiveSuffix(std::string name) {
    static const std::string suffix = " (active)";
    for (auto at = name.find(suffix); at != std::string::npos; at = name.find(suffix, at))
        name.erase(at, suffix.size());
    return name;
}

// Writes every step of the old dataset into the new one's file, the edited
// step with the edited values. False after a failed read or write.
bool WriteRebuiltSteps(functionrec &rebuilt, const functionrec &old, bool vectors, int count,
                       int flagCount, bool recomputeRanges, const EditedStepValues &edited,
                       std::int64_t editedOffset, const EditedDataSetOwner &owner,
                       const fdgridrecord *grid, std::FILE *file) {
    timesteprec *newActive = nullptr;
    for (const timesteprec *step = old.steps.get(); step; step = step->next.get()) {
        EditedStepValues read;
        const bool isEdited = step->offset == editedOffset;
        if (!ReadEditedStepValues(old, step, vectors, count, flagCount, read))
            return false;
        if (isEdited) {
            read.values = edited.values;
            read.vectors = edited.vectors;
        }
        timesteprec *made = fniNewFunctionTimeStep(&rebuilt);
        if (!made)
            return false;
        made->time = step->time;
        made->min = FLT_MAX;
        made->max = -FLT_MAX;
        if (step == old.activeStep)
            newActive = made;
        if (recomputeRanges || step == old.activeStep) {
            double low = FLT_MAX, high = -FLT_MAX;
            ComputeEditedStepRange(read, owner.module, grid, low, high);
            made->min = low;
            made->max = high;
            rebuilt.SetMin(std::min(rebuilt.min, low));
            rebuilt.SetMax(std::max(rebuilt.max, high));
        }
        const unsigned char *flags = read.flags.empty() ? nullptr : read.flags.data();
        made->offset = vectors ? fnWriteVectorTimeStepToBinaryFile(
                                     count, flagCount, flags, read.vectors.data(), step->time, file)
                               : fnWriteScalarTimeStepToBinaryFile(
                                     count, flagCount, flags, read.values.data(), step->time, file);
        if (made->offset == 0)
            return false;
    }
    rebuilt.SortTimeSteps();
    rebuilt.SetActiveTimeStep(newActive);
    return true;
}

functionrec *ApplyEditedValues(int count, int flagCount, bool recomputeRanges,
                               const EditedStepValues &edited, std::int64_t editedOffset,
                               functionrec *old, bool vectors) {
    if (!old)
        return nullptr;
    fnGridScope scope;
    fdgridrecord *grid = fnBeginGridScope(scope, false);
    EditedDataSetOwner owner;
    functionrec *rebuilt = nullptr;
    if (!FindEditedDataSetOwner(old, vectors, grid, owner)) {
        gnShowMessage(gnMessageError,
                      "The values of this data set can only be edited in the module of its object.",
                      true);
    } else {
        FunctionList &list = *owner.list;
        const bool activeAndDisplayed =
            list.GetActiveFunction() == old && list.GetDisplayedFunction() == old;
        rebuilt = fnNewFunction(&list, vectors ? 2 : 109, nullptr, 0);
        std::FILE *file =
            rebuilt ? fnInitializeBinaryFile(3000, owner.objectKind, rebuilt->path) : nullptr;
        bool written = file != nullptr;
        if (file) {
            const std::string name = old->GetNameStd();
            if (vectors)
                fnWriteVectorDataSetInfoToBinaryFile(count, flagCount, 0, old->vectorType, name,
                                                     file);
            else
                fnWriteDataSetInfoToBinaryFile(count, flagCount, owner.objectId, name, file);
            rebuilt->SetName(WithoutActiveSuffix(name));
            rebuilt->vectorType = old->vectorType;
            rebuilt->SetDataLocation(old->GetDataLocation());
            rebuilt->refTime = old->refTime;
            try {
                written =
                    WriteRebuiltSteps(*rebuilt, *old, vectors, count, flagCount, recomputeRanges,
                                      edited, editedOffset, owner, grid, file);
            } catch (const std::bad_alloc &) {
                gnReportOutOfMemory("fnApplyEditedScalarValues");
                written = false;
            }
            written = std::fclose(file) == 0 && written;
        }
        // The old file stays until the new one has taken its name.
        if (written && std::rename(rebuilt->path.c_str(), old->path.c_str()) != 0) {
            gnShowMessage(gnMessageError,
                          "Error: the edited data set could not replace the file " + old->path +
                              ". The data set was not changed.",
                          true);
            written = false;
        }
        if (!written) {
            fnDeleteFunction(&list, rebuilt);
        } else {
            rebuilt->path = old->path;
            rebuilt->ownsFile = old->ownsFile;
            old->ownsFile = 0;
            rebuilt->treeItem = old->treeItem;
            old->treeItem = nullptr;
            if (rebuilt->treeItem)
                rebuilt->treeItem->SetDataSet(rebuilt);
            fnDeleteFunction(&list, old);
            list.SetActiveFunction(rebuilt);
            if (activeAndDisplayed)
                list.SetDisplayedFunction(rebuilt);
        }
    }
    fnEndGridScope(scope);
    return rebuilt;
}

} // namespace

functionrec *fnApplyEditedScalarValues(int count, int flagCount, bool recomputeRanges,
                                       const std::vector<double> &values, std::int64_t editedOffset,
                                       functionrec *oldDataset) {
    EditedStepValues edited;
    edited.values.assign(values.begin(), values.end());
    edited.values.resize(static_cast<std::size_t>(std::max(count, 0)));
    return ApplyEditedValues(count, flagCount, recomputeRanges, edited, editedOffset, oldDataset,
                             false);
}

functionrec *fnApplyEditedVectorValues(int count, int flagCount, bool recomputeRanges,
                                       const std::vector<Pt3d> &vectors, std::int64_t editedOffset,
                                       functionrec *oldDataset) {
    EditedStepValues edited;
    edited.vectors = vectors;
    edited.vectors.resize(static_cast<std::size_t>(std::max(count, 0)));
    return ApplyEditedValues(count, flagCount, recomputeRanges, edited, editedOffset, oldDataset,
                             true);
}
