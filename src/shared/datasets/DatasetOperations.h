#pragma once

#include <string>
#include <vector>

class fdgridrecord;
class functionrec;
class FunctionList;
struct fdgridframe;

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

// The 2-D grid that the operations work on: the current grid or, when there
// is none, the grid of the first frame that holds one (with `onlyActive`, the
// first whose item is active), current until the scope ends.
struct fnGridScope {
    fdgridrecord *previous = nullptr;
    fdgridframe *frame = nullptr;
};
fdgridrecord *fnBeginGridScope(fnGridScope &scope, bool onlyActive);
void fnEndGridScope(const fnGridScope &scope);

// A scalar dataset of one step at time 0 from values in memory, made the
// list's active dataset. Module codes: 0 TIN, 6 2-D grid, 7 2-D scatter set.
functionrec *fnNewFunctionToScalarList(FunctionList *list, int moduleCode, const std::string &name,
                                       const float *values, int valueCount, int flagCount,
                                       float minimum, float maximum, const unsigned char *flags,
                                       zyl::ETreeItem *parent, int itemKind);

struct tinrecord;
struct scatterrec;

// Brings the owner's drawing in line with the active dataset of its scalar
// (which 0) or vector (which 1) list: values loaded into the vertices or the
// grid's display data rebuilt, the display flags raised, a redraw requested.
// The TIN or scatter set is the given one or the active one.
void fnActiveFunctionChanged(int which, int moduleCode, tinrecord *tin, scatterrec *scatter);

// The lists of the object of the module: the active TIN, the working 2-D
// grid or the active scatter set; none for another code or no object.
void fnGetObjectFunctionLists(int moduleCode, void **extra, FunctionList **scalars,
                              FunctionList **vectors);

// As fnGetObjectFunctionLists, but scatter sets only while the project has
// any.
void fnGetActiveFunctionLists(FunctionList **scalars, FunctionList **vectors, int moduleCode);

// After elevation edits: the range of the current module's elevation data.
void fnSetTimeRangeOfActive(double value);
// Module 6: the range of the working grid's active step over its active
// cells or nodes. With no active value the range stays as it was.
void fnUpdateGridStepRange(const float *values, int moduleCode);

// Copies every dataset of the source, each step into a new file of its own.
// A failure deletes what this call copied and restores the destination's
// active and displayed datasets; a source dataset without steps ends the
// copy, keeping what was copied before it.
bool fnCopyScalarFunctionList(FunctionList *destination, const FunctionList *source, int valueCount,
                              int flagCount, int objectType, zyl::ETreeItem *parent);
bool fnCopyVectorFunctionList(FunctionList *destination, const FunctionList *source, int valueCount,
                              int flagCount, int objectType);

// A copy of a scalar or vector dataset, with all its steps in a file of its
// own, in the dataset's own list below the same owner; none when the dataset
// has no such item or a step cannot be copied.
functionrec *fnDuplicateFunction(functionrec *dataset);

// The datasets of the scalar and vector items directly below a solution item.
void fnGetSolutionFunctions(const zyl::ETreeItem *item, std::vector<functionrec *> &datasets);
