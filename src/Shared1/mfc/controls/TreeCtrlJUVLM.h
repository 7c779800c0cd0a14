#pragma once

#include "Shared1/mfc/controls/TreeCtrlCommon.h"

#include <vector>

namespace zyl {

// A tree with a selection of many items: Ctrl and Shift clicks and keys,
// a caret and an anchor of its own, drags that move every selected item in
// one drop, label editing on a slow second click, and whole-branch expand and
// collapse. The window may keep ancestors' and descendants' check values
// (1534, 1535) and says which items have no check box (1528). The selected
// items are always visible ones: collapsing a branch deselects what it hides.
class CTreeCtrlJUVLM : public CTreeCtrlCommon {
    Q_OBJECT
  public:
    explicit CTreeCtrlJUVLM(QWidget *parent = nullptr);
    ~CTreeCtrlJUVLM() override;

    void EnableMultiSelect(bool on) { m_multiSelect = on; }
    // Label editing on a slow second click of the only selected item.
    void SetEditLabels(bool on) { m_editLabels = on; }

    void SetBranchCheckValue(QTreeWidgetItem *item, int value) override;
    void UpdateParentCheck(QTreeWidgetItem *item, QTreeWidgetItem *parent) override;

    void CollapseBranch(QTreeWidgetItem *item);
    void ExpandBranch(QTreeWidgetItem *item);
    void CollapseSelectedBranch() { CollapseBranch(currentItem()); }
    void ExpandSelectedBranch() { ExpandBranch(currentItem()); }
    void CollapseBelowRoot();
    void CollapseAll();
    void ExpandAll();

    bool IsSelected(const QTreeWidgetItem *item) const;
    int GetSelectedCount() const;
    QTreeWidgetItem *GetFirstSelectedItem() const;
    QTreeWidgetItem *GetNextSelectedItem(QTreeWidgetItem *item) const;
    void ClearSelection(bool keepCaret);
    // False when neither item is visible.
    bool SelectRange(QTreeWidgetItem *anchor, QTreeWidgetItem *item);
    void GetSelectedItems(std::vector<QTreeWidgetItem *> &items) const;
    // The click rule: Shift extends from the anchor, Ctrl toggles the item,
    // a plain click selects only it.
    void SelectWithKeys(QTreeWidgetItem *item, Qt::KeyboardModifiers keys);
    // Tells the window the selection changed (1519) unless the tree is
    // changing it itself.
    void NotifySelectionChanged(QTreeWidgetItem *item);

    QTreeWidgetItem *GetCaret() const { return currentItem(); }
    QTreeWidgetItem *GetAnchor() const { return ItemOf(m_anchor); }
    // The cursor kind the drag shows (0 arrow, 4 no drop, 12 several items,
    // 13 one item).
    int GetDragCursorKind() const { return m_cursorKind; }

  protected:
    virtual void OnBeginDrag(QTreeWidgetItem *item);
    bool RefuseCheckChange(QTreeWidgetItem *item) override;
    bool KeepParentCheckOnRemove(QTreeWidgetItem *item) override;

    void OnLeftPress(QMouseEvent *event, const TreeHit &hit) override;
    void OnRightPress(QMouseEvent *event, const TreeHit &hit) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

  private:
    std::vector<QTreeWidgetItem *> VisibleItems() const;
    void SetSelectedBit(QTreeWidgetItem *item, bool on);
    void SetCaret(QTreeWidgetItem *item);
    void MirrorSelection();
    void OnCollapsed(QTreeWidgetItem *item);
    void TrackDrag(QPoint point);
    void OnLabelTimer();
    void StopLabelTimer();
    void EndDrag();
    void Drop();
    void MoveItemsTo(QTreeWidgetItem *target);
    // True when the caret moved without Shift, so it becomes the anchor.
    bool OnVerticalKey(QKeyEvent *event);

    bool m_multiSelect = false;
    bool m_editLabels = false;
    bool m_deferredSelection = false;
    QPoint m_pressPoint;
    QPersistentModelIndex m_pressed;
    Qt::KeyboardModifiers m_pressKeys;
    QPersistentModelIndex m_anchor;
    bool m_forwardSelection = true;
    bool m_editOnTimer = false;
    int m_labelTimer = 0;
    bool m_rightClick = false;
    QPersistentModelIndex m_insertMark;
    bool m_insertAfter = true;
};

} // namespace zyl
