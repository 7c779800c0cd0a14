#include "shared/contours/EContoursGlobal.h"

#include "shared/datasets/FunctionList.h"
#include "shared/datasets/functionrec.h"
#include "shared/etree/ETreeItem.h"
#include "source/display/dpDisplayFlags.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/grid2d/fdGridLattice.h"
#include "source/terrain/tin/vertexset.h"

#include <vector>

namespace {

constexpr int kSyncScatterContoursFlag = 48;
constexpr int kSyncGridContoursFlag = 50;

zyl::ETreeItem *cnFindSolutionNamed(zyl::ETreeItem *item, const std::string &name) {
    for (zyl::ETreeItem *child = item->GetFirstChild(); child; child = child->GetNextSibling()) {
        if (child->GetKind() == zyl::ETreeItem::TISOLUTION && child->GetName() == name)
            return child;
        if (zyl::ETreeItem *found = cnFindSolutionNamed(child, name))
            return found;
    }
    return nullptr;
}

double cnCurrentStepTime(const functionrec &dataset) {
    return dataset.GetTime(dataset.GetActiveTimeStepIndex());
}

} // namespace

zyl::ETreeItem *EContoursGlobal::FindLinkedItem(const functionrec *dataset) const {
    if (!dataset || !ProjectTree::IsItemSelected(dataset->treeItem))
        return nullptr;
    zyl::ETreeItem *root = ProjectTree::GetModuleRoot(m_otherModule);
    return root ? cnFindSolutionNamed(root, dataset->GetNameStd()) : nullptr;
}

void EScatterContourSync::Synchronize(functionrec *dataset) {
    zyl::ETreeItem *linked = FindLinkedItem(dataset);
    if (!linked)
        return;
    zyl::ETreeItem *scatter = linked->GetFirstChild();
    while (scatter && scatter->GetKind() != zyl::ETreeItem::TISCAT2D)
        scatter = scatter->GetNextSibling();
    vertexset *points = scatter ? scatter->GetVertices() : nullptr;
    functionrec *values = points ? points->scalarDatasets.GetActiveFunction() : nullptr;
    if (!values)
        return;
    std::vector<float> read;
    std::vector<unsigned char> activity;
    if (!values->GetValuesAtTime(cnCurrentStepTime(*dataset), read, activity))
        return;
    for (vertexrec *point = points->head; point; point = point->next)
        if (point->id >= 1 && std::size_t(point->id) <= read.size())
            point->activeValue = read[std::size_t(point->id - 1)];
    dpSetDisplayFlag(kSyncScatterContoursFlag, true);
}

void E2dGridContourSync::Synchronize(functionrec *dataset) {
    zyl::ETreeItem *linked = FindLinkedItem(dataset);
    if (!linked)
        return;
    if (dataset->steps) {
        const zyl::ETreeItem *gridItem =
            ProjectTree::FindAncestorOfKind(linked, zyl::ETreeItem::TI2DGRID);
        fdgridrecord *grid = gridItem ? gridItem->GetGrid() : fdCurrentGrid;
        const double time = cnCurrentStepTime(*dataset);
        FunctionList *solution = linked->GetList();
        if (grid)
            fdUpdateGridDisplayData(fdSetCurrentGridFrame(nullptr), grid, &time,
                                    solution ? solution->GetActiveFunction() : nullptr);
    }
    dpSetDisplayFlag(kSyncGridContoursFlag, true);
}
