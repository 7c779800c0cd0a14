#pragma once

class functionrec;
class FunctionList;

namespace zyl {
class ETreeItem;
}

// An empty dataset at the end of the list, named "new_dataset", with a new
// empty ".scl" file in the temporary folder and contour options. Item kinds
// 2, 109 and 178 put a vector, scalar or index-map item below the parent.
// None after a report when it cannot be made.
functionrec *fnNewFunction(FunctionList *list, int itemKind, zyl::ETreeItem *parent,
                           int creatorTag);
// Unlinks the dataset (moving the list's active and displayed datasets away
// from it), deletes its owned file, its steps and its tree item, destroys it
// and clears the reference. A dataset of another list is refused with a
// warning and stays.
void fnDeleteFunction(FunctionList *list, functionrec *&dataset);
// Deletes every dataset of the list and empties it.
void fnDeleteAllFunctions(FunctionList *list);
