#include "shared/datasets/DatasetOperations.h"

#include "Shared1/dataio/TempFileNames.h"
#include "shared/contours/cnContourIntervals.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/datasets/BinaryDatasetFile.h"
#include "shared/datasets/FunctionList.h"
#include "shared/datasets/Gages.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "shared/etree/ETreeItem.h"
#include "shared/etree/ETreeItemTIN.h"
#include "shared/feature/GeneralFileUtilities.h"
#include "shared/general/gen_messages.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "shared/view/vwProjectionKind.h"
#include "source/Main/frameCurrentModule.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpFrameImage.h"
#include "source/scatter/scatterrec.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/grid2d/fdGridLattice.h"
#include "source/terrain/tin/tinrecord.h"

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <new>
#include <stdexcept>

namespace {

bool IsDatasetItemKind(int kind) {
    return kind == zyl::ETreeItem::TIVFUNC || kind == zyl::ETreeItem::TIFUNC ||
           kind == zyl::ETreeItem::TIINDEXMAP;
}

std::unique_ptr<zyl::ETreeItem> NewDatasetItem(int kind, functionrec *dataset, FunctionList *list,
                                               int module) {
    switch (kind) {
    case zyl::ETreeItem::TIVFUNC:
        return std::make_unique<zyl::ETreeItemVFunction>(dataset, list, module);
    case zyl::ETreeItem::TIFUNC:
        return std::make_unique<zyl::ETreeItemScalar>(dataset, list, module);
    case zyl::ETreeItem::TIINDEXMAP:
        return std::make_unique<zyl::ETreeItemIndexMap>(dataset, list, module);
    default:
        return nullptr;
    }
}

// Creates the dataset's file exclusively and empty; false after a message.
bool CreateEmptyDatasetFile(functionrec &dataset) {
    try {
        dataset.path = daGetTempFileNameStd(".scl");
    } catch (const std::exception &error) {
        gnShowMessage(gnMessageError, error.what(), true);
        return false;
    }
    std::FILE *file = std::fopen(dataset.path.c_str(), "wbx");
    if (!file) {
        gnReportCannotOpenFile(dataset.path);
        return false;
    }
    gnReportNoSpaceLeft(file);
    std::fclose(file);
    return true;
}

} // namespace

functionrec *fnNewFunction(FunctionList *list, int itemKind, zyl::ETreeItem *parent,
                           int creatorTag) {
    std::unique_ptr<functionrec> made;
    try {
        made = std::make_unique<functionrec>(creatorTag);
    } catch (const std::bad_alloc &) {
        gnReportOutOfMemory("fnNewFunction");
        return nullptr;
    }
    if (!CreateEmptyDatasetFile(*made))
        return nullptr;
    functionrec *dataset = made.release();
    if (list) {
        functionrec **end = &list->m_head;
        while (*end)
            end = &(*end)->next;
        *end = dataset;
        ++list->m_count;
    }
    if (parent && IsDatasetItemKind(itemKind))
        dataset->treeItem =
            parent->AddChild(NewDatasetItem(itemKind, dataset, list, parent->GetModule()), true);
    dataset->SetName("new_dataset");
    cnNewDatasetContourOptions(*dataset);
    return dataset;
}

void fnDeleteFunction(FunctionList *list, functionrec *&dataset) {
    if (!dataset)
        return;
    if (list) {
        if (!list->Contains(dataset)) {
            gnShowMessage(gnMessageWarning,
                          "Error: attempt to delete a function that doesn't exist", true);
            return;
        }
        if (dataset == list->m_active)
            list->SetActiveFunction(dataset == list->m_head ? dataset->next : list->m_head);
        if (dataset == list->m_displayed)
            list->SetDisplayedFunction(nullptr);
        functionrec **at = &list->m_head;
        while (*at != dataset)
            at = &(*at)->next;
        *at = dataset->next;
        --list->m_count;
    }
    if (dataset->ownsFile)
        std::remove(dataset->path.c_str());
    dataset->ClearTimeSteps();
    if (zyl::ETreeItem *item = dataset->treeItem) {
        if (IsDatasetItemKind(item->GetKind()))
            item->SetDataSet(nullptr);
        ProjectTree::DeleteItemPtr(item);
        dataset->treeItem = nullptr;
    }
    gaiDeleteCurvegroup(dataset, nullptr);
    delete dataset;
    dataset = nullptr;
}

void fnDeleteAllFunctions(FunctionList *list) {
    if (!list)
        return;
    while (functionrec *dataset = list->GetHead())
        fnDeleteFunction(list, dataset);
    list->Clear();
}

fdgridrecord *fnBeginGridScope(fnGridScope &scope, bool onlyActive) {
    scope.previous = fdCurrentGrid;
    scope.frame = fdSetCurrentGridFrame(nullptr);
    if (!fdCurrentGrid)
        for (fdgridframe *frame : fdGridFrameList())
            if (frame->grid &&
                (!onlyActive || (frame->grid->treeitem && frame->grid->treeitem->IsActive()))) {
                fdCurrentGrid = frame->grid;
                break;
            }
    return fdCurrentGrid;
}

void fnEndGridScope(const fnGridScope &scope) { fdCurrentGrid = scope.previous; }

namespace {

// The working grid for the life of one operation.
class WorkingGrid {
  public:
    WorkingGrid() : m_grid(fnBeginGridScope(m_scope, false)) {}
    ~WorkingGrid() { fnEndGridScope(m_scope); }
    WorkingGrid(const WorkingGrid &) = delete;
    WorkingGrid &operator=(const WorkingGrid &) = delete;
    fdgridrecord *Get() const { return m_grid; }

  private:
    fnGridScope m_scope;
    fdgridrecord *m_grid;
};

// The object id written into a dataset file of the object type.
int ObjectIdOfType(int objectType, const fdgridrecord *grid) {
    switch (objectType) {
    case 1:
        return tnGetActiveTin() ? tnGetActiveTin()->id : 0;
    case 4:
        return grid ? grid->id : 0;
    case 5:
        return scActiveScatterSet ? scActiveScatterSet->id : 0;
    default:
        return 0;
    }
}

void WidenRange(functionrec &dataset, double minimum, double maximum) {
    if (minimum < dataset.min)
        dataset.SetMin(minimum);
    if (maximum > dataset.max)
        dataset.SetMax(maximum);
}

} // namespace

functionrec *fnNewFunctionToScalarList(FunctionList *list, int moduleCode, const std::string &name,
                                       const float *values, int valueCount, int flagCount,
                                       float minimum, float maximum, const unsigned char *flags,
                                       zyl::ETreeItem *parent, int itemKind) {
    WorkingGrid grid;
    int objectType = 0;
    int objectId = 0;
    zyl::ETreeItem *defaultParent = nullptr;
    if (moduleCode == 0) {
        objectType = 1;
        objectId = ObjectIdOfType(1, nullptr);
        defaultParent = tnGetActiveTin() ? tnGetActiveTin()->treeItem : nullptr;
    } else if (moduleCode == 6) {
        objectType = 4;
        if (grid.Get()) {
            objectId = grid.Get()->id;
            defaultParent = grid.Get()->treeitem;
        } else if (parent && parent->GetKind() == zyl::ETreeItem::TI2DGRID && parent->GetGrid()) {
            objectId = parent->GetGrid()->id;
        }
    } else if (moduleCode == 7) {
        objectType = 5;
        objectId = ObjectIdOfType(5, nullptr);
        defaultParent = scActiveScatterSet ? scActiveScatterSet->treeitem : nullptr;
    }
    functionrec *dataset = fnNewFunction(list, itemKind, parent ? parent : defaultParent, 0);
    if (!dataset)
        return nullptr;
    dataset->SetName(name);
    std::FILE *file = fnInitializeBinaryFile(3000, objectType, dataset->path);
    if (!file) {
        gnShowMessage(gnMessageWarning,
                      "Error in fnInitializeBinaryFile called from fnNewFunctionToScalarList.",
                      false);
        return dataset;
    }
    fnWriteDataSetInfoToBinaryFile(valueCount, flagCount, objectId, name, file);
    dataset->ownsFile = 1;
    if (timesteprec *step = fniNewFunctionTimeStep(dataset)) {
        step->time = 0;
        step->min = minimum;
        step->max = maximum;
        WidenRange(*dataset, minimum, maximum);
        step->offset =
            fnWriteScalarTimeStepToBinaryFile(valueCount, flagCount, flags, values, 0, file);
    }
    gnReportNoSpaceLeft(file);
    std::fclose(file);
    dataset->SetActiveTimeStepIndex(0);
    if (list)
        list->SetActiveFunction(dataset);
    cnUpdateContourIntervals(dataset->contourOptions.get());
    return dataset;
}

void fnGetObjectFunctionLists(int moduleCode, void **extra, FunctionList **scalars,
                              FunctionList **vectors) {
    WorkingGrid grid;
    if (extra)
        *extra = nullptr;
    FunctionList *s = nullptr;
    FunctionList *v = nullptr;
    if (moduleCode == 0 && tnGetActiveTin()) {
        s = &tnGetActiveTin()->vertices.scalarDatasets;
        v = &tnGetActiveTin()->vertices.vectorDatasets;
    } else if (moduleCode == 6 && grid.Get()) {
        s = &grid.Get()->scalarlist;
        v = &grid.Get()->vectorlist;
    } else if (moduleCode == 7 && scActiveScatterSet) {
        s = &scActiveScatterSet->vertices.scalarDatasets;
        v = &scActiveScatterSet->vertices.vectorDatasets;
    }
    if (scalars)
        *scalars = s;
    if (vectors)
        *vectors = v;
}

void fnGetActiveFunctionLists(FunctionList **scalars, FunctionList **vectors, int moduleCode) {
    if (moduleCode == 7 && !scScatterSetList) {
        *scalars = *vectors = nullptr;
        return;
    }
    fnGetObjectFunctionLists(moduleCode, nullptr, scalars, vectors);
}

void fnActiveFunctionChanged(int which, int moduleCode, tinrecord *tin, scatterrec *scatter) {
    WorkingGrid grid;
    vertexset *vertices = nullptr;
    if (moduleCode == 0) {
        tin = tin ? tin : tnGetActiveTin();
        if (!tin || !tin->vertices.head)
            return;
        vertices = &tin->vertices;
        if (which == 0)
            tnFreeTinContours(tin);
    } else if (moduleCode == 7) {
        scatter = scatter ? scatter : scActiveScatterSet;
        if (!scatter || !scatter->vertices.head)
            return;
        vertices = &scatter->vertices;
    } else if (moduleCode == 6) {
        if (!grid.Get() || grid.Get()->cells.empty())
            return;
        if (which == 0)
            fdUpdateGridDisplayData(fdSetCurrentGridFrame(nullptr), grid.Get());
    } else {
        return;
    }
    if (vertices) {
        if (which == 0)
            vrLoadActiveValues(*vertices);
        else
            vrLoadActiveVectors(*vertices);
    }
    if (moduleCode != 7 && vwGetProjectionKind() == vwPlanViewKind)
        dpFrameImage(1, 0, 0);
    for (const int flag : moduleCode == 0   ? std::vector<int>{14, 84}
                          : moduleCode == 6 ? std::vector<int>{50, 86}
                                            : std::vector<int>{99})
        dpSetDisplayFlag(flag, true);
    RequestGraphicsRefresh();
}

void fnSetTimeRangeOfActive(double value) {
    WorkingGrid grid;
    const int module = frameGetCurrentModule();
    if (module == 0) {
        tinrecord *tin = tnGetActiveTin();
        functionrec *elevation =
            tin ? tin->vertices.scalarDatasets.GetDisplayedFunction() : nullptr;
        timesteprec *step = elevation ? elevation->activeStep : nullptr;
        if (!step)
            return;
        if (value < step->min) {
            step->min = value;
            if (value < elevation->min)
                elevation->SetMin(value);
        }
        if (value > step->max) {
            step->max = value;
            if (value > elevation->max)
                elevation->SetMax(value);
        }
    } else if (module == 6 && grid.Get() && !grid.Get()->cells.empty()) {
        fdgridrecord &g = *grid.Get();
        functionrec *dataset = g.scalarlist.GetActiveFunction();
        if (!dataset || !dataset->activeStep)
            return;
        const std::size_t count =
            std::min(g.cells.size(), static_cast<std::size_t>(std::max(g.ncellsx * g.ncellsy, 0)));
        if (count == 0)
            return;
        float high = g.cells[0]->value;
        float low = high;
        for (std::size_t i = 1; i < count; ++i) {
            high = std::max(high, g.cells[i]->value);
            low = std::min(low, g.cells[i]->value);
        }
        dataset->activeStep->max = high;
        dataset->activeStep->min = low;
        double overallHigh = -DBL_MAX;
        double overallLow = DBL_MAX;
        for (const timesteprec *step = dataset->steps.get(); step; step = step->next.get()) {
            overallHigh = std::max(overallHigh, step->max);
            overallLow = std::min(overallLow, step->min);
        }
        dataset->SetMax(overallHigh);
        dataset->SetMin(overallLow);
    }
}

void fnUpdateGridStepRange(const float *values, int moduleCode) {
    if (moduleCode != 6)
        return;
    WorkingGrid grid;
    if (!grid.Get())
        return;
    fdgridrecord &g = *grid.Get();
    functionrec *dataset = g.scalarlist.GetActiveFunction();
    int cells = 0;
    int nodes = 0;
    fdGetNumCellsAndNodes(&g, cells, nodes);
    float high = -FLT_MAX;
    float low = FLT_MAX;
    bool anyActive = false;
    if (g.type == 1) {
        std::unique_ptr<float[]> read;
        if (!values) {
            read = fnReadStepValues(dataset, dataset ? dataset->activeStep : nullptr, cells, cells,
                                    nullptr);
            values = read.get();
        }
        if (!values)
            return;
        const int count = std::min(cells, static_cast<int>(g.cells.size()));
        for (int i = 0; i < count; ++i)
            if (g.cells[i]->active) {
                anyActive = true;
                high = std::max(high, values[i]);
                low = std::min(low, values[i]);
            }
    } else {
        for (const auto &node : g.nodes)
            if (node->active) {
                anyActive = true;
                high = std::max(high, node->value);
                low = std::min(low, node->value);
            }
    }
    if (!anyActive || !dataset || !dataset->activeStep)
        return;
    dataset->activeStep->max = high;
    dataset->activeStep->min = low;
    WidenRange(*dataset, low, high);
}

namespace {

// Copies one dataset's steps into `copy`'s open file; false after a failed
// read or write.
bool CopyDatasetSteps(const functionrec &source, functionrec &copy, std::FILE *file, int valueCount,
                      int flagCount, bool vectors, bool takeRange) {
    for (const timesteprec *from = source.steps.get(); from; from = from->next.get()) {
        std::unique_ptr<unsigned char[]> flags;
        std::vector<unsigned char> vectorFlags;
        std::unique_ptr<float[]> values;
        std::vector<Pt3d> read;
        if (vectors)
            read = fnReadStepVectors(&source, from, valueCount, flagCount, vectorFlags);
        else
            values = fnReadStepValues(&source, from, valueCount, flagCount, &flags);
        if (vectors ? read.empty() : !values)
            return false;
        timesteprec *step = fniNewFunctionTimeStep(&copy);
        if (!step)
            return false;
        step->time = from->time;
        step->max = from->max;
        step->min = from->min;
        if (from == source.activeStep) {
            copy.activeStep = step;
            if (takeRange) {
                copy.SetMax(step->max);
                copy.SetMin(step->min);
            }
        }
        step->offset =
            vectors ? fnWriteVectorTimeStepToBinaryFile(
                          valueCount, flagCount, vectorFlags.empty() ? nullptr : vectorFlags.data(),
                          read.data(), from->time, file)
                    : fnWriteScalarTimeStepToBinaryFile(valueCount, flagCount, flags.get(),
                                                        values.get(), from->time, file);
        if (step->offset == 0)
            return false;
    }
    return true;
}

bool CopyFunctionList(FunctionList *destination, const FunctionList *source, int valueCount,
                      int flagCount, int objectType, zyl::ETreeItem *parent, bool vectors) {
    WorkingGrid grid;
    if (!destination || !source)
        return false;
    const int objectId = ObjectIdOfType(objectType, grid.Get());
    functionrec *const formerActive = destination->GetActiveFunction();
    functionrec *const formerDisplayed = destination->GetDisplayedFunction();
    std::vector<functionrec *> made;
    auto undo = [&] {
        for (functionrec *dataset : made)
            fnDeleteFunction(destination, dataset);
        destination->SetActiveFunction(formerActive);
        destination->SetDisplayedFunction(formerDisplayed);
        return false;
    };
    for (const functionrec *from = source->GetHead(); from; from = from->next) {
        if (!from->steps)
            return false;
        if (vectors && from->treeItem && from->treeItem->GetParent())
            parent = from->treeItem->GetParent();
        functionrec *copy = fnNewFunction(destination, vectors ? 2 : 109, parent, 0);
        if (!copy)
            return undo();
        made.push_back(copy);
        std::FILE *file = fnInitializeBinaryFile(3000, objectType, copy->path);
        if (!file)
            return undo();
        if (vectors)
            fnWriteVectorDataSetInfoToBinaryFile(valueCount, flagCount, objectId, from->vectorType,
                                                 from->GetNameStd(), file);
        else
            fnWriteDataSetInfoToBinaryFile(valueCount, flagCount, objectId, from->GetNameStd(),
                                           file);
        copy->ownsFile = 1;
        copy->vectorType = vectors ? from->vectorType : copy->vectorType;
        copy->SetName(from->GetNameStd());
        if (from == source->GetActiveFunction())
            destination->SetActiveFunction(copy);
        if (from == source->GetDisplayedFunction())
            destination->SetDisplayedFunction(copy);
        const bool copied =
            CopyDatasetSteps(*from, *copy, file, valueCount, flagCount, vectors, !vectors);
        gnReportNoSpaceLeft(file);
        std::fclose(file);
        if (!copied)
            return undo();
        copy->SortTimeSteps();
        copy->SetActiveTimeStep(copy->activeStep);
    }
    return true;
}

} // namespace

bool fnCopyScalarFunctionList(FunctionList *destination, const FunctionList *source, int valueCount,
                              int flagCount, int objectType, zyl::ETreeItem *parent) {
    return CopyFunctionList(destination, source, valueCount, flagCount, objectType, parent, false);
}

bool fnCopyVectorFunctionList(FunctionList *destination, const FunctionList *source, int valueCount,
                              int flagCount, int objectType) {
    return CopyFunctionList(destination, source, valueCount, flagCount, objectType, nullptr, true);
}

functionrec *fnDuplicateFunction(functionrec *source) {
    WorkingGrid grid;
    zyl::ETreeItem *item = source ? source->treeItem : nullptr;
    if (!item ||
        (item->GetKind() != zyl::ETreeItem::TIFUNC && item->GetKind() != zyl::ETreeItem::TIVFUNC))
        return nullptr;
    const bool vectors = item->GetKind() == zyl::ETreeItem::TIVFUNC;
    zyl::ETreeItem *owner = item->GetParent();
    if (!owner)
        return nullptr;
    int valueCount = 0;
    int flagCount = 0;
    int objectId = 0;
    const int ownerKind = owner->GetKind();
    if (ownerKind == zyl::ETreeItem::TISCAT2D || ownerKind == zyl::ETreeItem::TITIN) {
        if (!owner->GetVertices())
            return nullptr;
        valueCount = flagCount = owner->GetVertices()->count;
        objectId = owner->GetObjectId();
    } else if (ownerKind == zyl::ETreeItem::TI2DGRID ||
               (ownerKind == zyl::ETreeItem::TIFOLDER && owner->GetModule() == 6)) {
        int cells = 0;
        int nodes = 0;
        fdGetNumCellsAndNodes(grid.Get(), cells, nodes);
        valueCount = grid.Get() && grid.Get()->type == 1 ? cells : nodes;
        flagCount = cells;
        objectId = ownerKind == zyl::ETreeItem::TIFOLDER && grid.Get() ? grid.Get()->id : 0;
    }
    std::vector<unsigned char> flags;
    if (vectors
            ? fnReadStepVectors(source, source->steps.get(), valueCount, flagCount, flags).empty()
            : !fnReadStepValues(source, source->steps.get(), valueCount, flagCount, nullptr))
        return nullptr;
    functionrec *copy = fnNewFunction(item->GetList(), item->GetKind(), owner, 0);
    if (!copy)
        return nullptr;
    std::FILE *file = fnInitializeBinaryFile(3000, source->GetObjectTypeCode(), copy->path);
    if (!file) {
        fnDeleteFunction(item->GetList(), copy);
        return nullptr;
    }
    if (vectors)
        fnWriteVectorDataSetInfoToBinaryFile(valueCount, flagCount, objectId, source->vectorType,
                                             source->GetNameStd(), file);
    else
        fnWriteDataSetInfoToBinaryFile(valueCount, flagCount, objectId, source->GetNameStd(), file);
    copy->ownsFile = 1;
    copy->vectorType = source->vectorType;
    copy->SetMax(source->max);
    copy->SetMin(source->min);
    copy->SetName(source->GetNameStd());
    const bool copied =
        CopyDatasetSteps(*source, *copy, file, valueCount, flagCount, vectors, false);
    gnReportNoSpaceLeft(file);
    std::fclose(file);
    if (!copied) {
        fnDeleteFunction(item->GetList(), copy);
        return nullptr;
    }
    copy->SortTimeSteps();
    copy->SetActiveTimeStep(copy->activeStep);
    return copy;
}

void fnGetSolutionFunctions(const zyl::ETreeItem *item, std::vector<functionrec *> &datasets) {
    if (!item || item->GetKind() != zyl::ETreeItem::TISOLUTION)
        return;
    datasets.clear();
    for (const zyl::ETreeItem *child = item->GetFirstChild(); child;
         child = child->GetNextSibling())
        if ((child->GetKind() == zyl::ETreeItem::TIFUNC ||
             child->GetKind() == zyl::ETreeItem::TIVFUNC) &&
            child->GetDataSet())
            datasets.push_back(child->GetDataSet());
}
