#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class fdgridrecord;
class functionrec;
class FunctionList;
struct vertexset;

namespace zyl {

// A headless item of the project explorer. It holds only what the datasets
// use so far: kind, module, name, the tree, the active mark, the deletion of
// its data object, and the links of dataset items (their dataset and list)
// and of TIN and scatter items (their vertices).
class ETreeItem {
  public:
    enum Kind {
        TIFOLDER = 0,
        TIVFUNC = 2,
        TISOLUTION = 4,
        TISCAT2D = 8,
        TIFUNC = 109,
        TITIN = 113,
        TI2DGRID = 127,
        TIINDEXMAP = 178
    };

    ETreeItem(int kind, int module);
    virtual ~ETreeItem();
    ETreeItem(const ETreeItem &) = delete;
    ETreeItem &operator=(const ETreeItem &) = delete;

    int GetKind() const { return m_kind; }
    int GetModule() const { return m_module; }
    const std::string &GetName() const { return m_name; }
    void SetName(const std::string &name) { m_name = name; }

    ETreeItem *GetParent() const { return m_parent; }
    ETreeItem *GetFirstChild() const;
    ETreeItem *GetNextSibling() const;
    // Takes the child below this item; answers it.
    ETreeItem *AddChild(std::unique_ptr<ETreeItem> child, bool expand);
    bool IsExpanded() const { return m_expanded; }
    void SetExpanded(bool expanded) { m_expanded = expanded; }

    // Marked as the active item of its kind (ProjectTree::SelectItem).
    bool IsActive() const { return m_active; }

    // Dataset items (kinds 2, 109, 178): the dataset and the list it is in.
    functionrec *GetDataSet() const { return m_dataset; }
    void SetDataSet(functionrec *dataset) { m_dataset = dataset; }
    FunctionList *GetList() const { return m_list; }

    // The item's file name: the text with every character not allowed in
    // names made "_".
    void MakeValidName(const std::string &text);
    const std::string &GetFileName() const { return m_fileName; }

    // The check box: 0 unchecked, 1 checked, 2 partly checked (children
    // that differ). Partly checked counts as checked.
    int GetCheck() const { return m_check; }
    bool IsChecked() const { return m_check != 0; }
    // Sets the box, on the children too when asked, then lets the parent's
    // box follow its children. A box that already shows the state changes
    // nothing, its children included.
    void SetChecked(int state, bool children, bool parent);
    // The box follows the children; so do the boxes above, up to the first
    // check boundary.
    void RefreshCheckFromChildren();
    // Folders: their box follows their children, but their parent's does
    // not follow theirs.
    virtual bool IsCheckBoundary() const { return m_kind == TIFOLDER; }

    // Deletes the data object the item stands for, before the explorer
    // removes the item. Only dataset items have one so far.
    virtual void DeleteObject() {}

    // 2-D grid items: the grid, or none.
    fdgridrecord *GetGrid() const { return m_grid; }

    // TIN and scatter items: the object's vertices and id.
    vertexset *GetVertices() const { return m_vertices; }
    int GetObjectId() const { return m_objectId; }
    void SetVertices(vertexset *vertices, int objectId = 0) {
        m_vertices = vertices;
        m_objectId = objectId;
    }

  protected:
    ETreeItem(int kind, int module, functionrec *dataset, FunctionList *list);
    fdgridrecord *m_grid = nullptr;

  private:
    friend bool ProjectTreeSelect(ETreeItem *item);
    friend std::unique_ptr<ETreeItem> ProjectTreeDetach(ETreeItem *item);

    int m_kind;
    int m_module;
    std::string m_name;
    std::string m_fileName;
    ETreeItem *m_parent = nullptr;
    std::vector<std::unique_ptr<ETreeItem>> m_children;
    bool m_expanded = false;
    bool m_active = false;
    int m_check = 1;
    functionrec *m_dataset = nullptr;
    FunctionList *m_list = nullptr;
    vertexset *m_vertices = nullptr;
    int m_objectId = 0;
};

// The items of the three kinds of dataset, bound to their dataset and list.
class ETreeItemFunc : public ETreeItem {
  public:
    // Deletes the dataset from its list; the owner redraws when that moved
    // the list's active dataset.
    void DeleteObject() override;

  protected:
    ETreeItemFunc(int kind, functionrec *dataset, FunctionList *list, int module)
        : ETreeItem(kind, module, dataset, list) {}
};

class ETreeItemScalar : public ETreeItemFunc {
  public:
    ETreeItemScalar(functionrec *dataset, FunctionList *list, int module)
        : ETreeItemFunc(TIFUNC, dataset, list, module) {}

  protected:
    ETreeItemScalar(int kind, functionrec *dataset, FunctionList *list, int module)
        : ETreeItemFunc(kind, dataset, list, module) {}
};

class ETreeItemVFunction : public ETreeItemFunc {
  public:
    ETreeItemVFunction(functionrec *dataset, FunctionList *list, int module)
        : ETreeItemFunc(TIVFUNC, dataset, list, module) {}
};

class ETreeItemIndexMap : public ETreeItemScalar {
  public:
    ETreeItemIndexMap(functionrec *dataset, FunctionList *list, int module)
        : ETreeItemScalar(TIINDEXMAP, dataset, list, module) {}
};

} // namespace zyl

// The item of a 2-D grid.
class ETreeItem2DGrid : public zyl::ETreeItem {
  public:
    explicit ETreeItem2DGrid(fdgridrecord *grid) : ETreeItem(TI2DGRID, 6) { m_grid = grid; }
};

namespace ProjectTree {
// The root item of a module (6 the 2-D grids), made on first use.
zyl::ETreeItem *GetModuleRoot(int module);
// Marks the item as the active one of its kind, unmarking the one before.
bool SelectItem(zyl::ETreeItem *item);
// Removes the item (and its children) from the tree and deletes it; a root
// belongs to whoever made it and stays.
void DeleteItemPtr(zyl::ETreeItem *item);
// The explorer's deletion: the item's data object goes, then the item; the
// pointer is cleared.
void DeleteItemAndObject(zyl::ETreeItem *&item);
// The nearest ancestor of the kind, or none.
zyl::ETreeItem *FindAncestorOfKind(const zyl::ETreeItem *item, int kind);
// Whether the item is the one selected in the project explorer; the explorer
// installs the answer (none: not selected).
bool IsItemSelected(const zyl::ETreeItem *item);
std::function<bool(const zyl::ETreeItem *)> &IsItemSelectedHook();
// The items of the CAD layers; the explorer has none yet.
void GetCadLayerItems(std::vector<zyl::ETreeItem *> &items);
// Scrolls the explorer to the item; the explorer installs the work.
void EnsureVisible(zyl::ETreeItem *item);
std::function<void(zyl::ETreeItem *)> &EnsureVisibleHook();
// Opens (or closes) the item's branch.
void Expand(zyl::ETreeItem *item, bool expand);
} // namespace ProjectTree
