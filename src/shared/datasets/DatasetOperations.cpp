#include "shared/datasets/DatasetOperations.h"

#include "Shared1/dataio/TempFileNames.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/datasets/FunctionList.h"
#include "shared/datasets/functionrec.h"
#include "shared/etree/ETreeItem.h"
#include "shared/feature/GeneralFileUtilities.h"
#include "shared/general/gen_messages.h"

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
