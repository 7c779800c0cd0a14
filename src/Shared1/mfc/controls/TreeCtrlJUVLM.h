#pragma once

#include <QPersistentModelIndex>
#include <QTreeWidget>

#include <cstdint>
#include <string>
#include <vector>

namespace zyl {

namespace mfc {
class ControlClock;
}
class CTreeItemDelegate;
struct TreeHit;

// A tree with a selection of many items: Ctrl and Shift clicks and keys,
// a caret and an anchor of its own, drags that move every selected item in
// one drop, label editing on a slow second click, and whole-branch expand and
// collapse. It speaks the tree messages and uses the check values of
// CTreeCtrlJUVL; the selected items are always visible ones (collapsing a
// branch deselects what it hides).
class CTreeCtrlJUVLM : public QTreeWidget {
    Q_OBJECT
  public:
    explicit CTreeCtrlJUVLM(QWidget *parent = nullptr);
    ~CTreeCtrlJUVLM() override;

    // A node at the end of the parent's children (the top level for none),
    // with a check box of that value when check boxes are on.
    QTreeWidgetItem *InsertCheckItem(const std::string &text, void *data, QTreeWidgetItem *parent,
                                     int checkValue);
    void *GetItemData(const QTreeWidgetItem *node) const;

    void SetCheckBoxes(bool on) { m_checkBoxes = on; }
    void EnableDragDrop(bool on) { m_dragEnabled = on; }
    void EnableMultiSelect(bool on) { m_multiSelect = on; }
    // Label editing on a slow second click of the only selected item.
    void SetEditLabels(bool on) { m_editLabels = on; }
    // Press times and the timers come from this clock.
    void SetClock(mfc::ControlClock &clock) { m_clock = &clock; }

    int GetCheckValue(const QTreeWidgetItem *item) const;
    // False when the value was already set or the parent says the item has
    // no check box (1528), which then loses its box.
    bool SetCheckValue(QTreeWidgetItem *item, int value);
    virtual void SetBranchCheckValue(QTreeWidgetItem *item, int value);
    virtual void UpdateParentCheck(QTreeWidgetItem *item, QTreeWidgetItem *parent);
    virtual void ToggleCheck(QTreeWidgetItem *item);

    void RemoveItem(QTreeWidgetItem *item, bool notify);
    QTreeWidgetItem *CopyItem(QTreeWidgetItem *item, QTreeWidgetItem *newParent, int position);
    QTreeWidgetItem *CopySubtree(QTreeWidgetItem *item, QTreeWidgetItem *newParent, int position);
    void EditLabel(QTreeWidgetItem *item);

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
    QTreeWidgetItem *GetAnchor() const;
    bool IsDragging() const { return m_dragging; }
    QTreeWidgetItem *GetDropTarget() const;
    // The cursor kind the drag shows (0 arrow, 4 no drop, 12 several items,
    // 13 one item).
    int GetDragCursorKind() const { return m_cursorKind; }
    QRect GetItemPartRect(QTreeWidgetItem *item, unsigned part) const;

  protected:
    virtual void OnBeginDrag(QTreeWidgetItem *item);
    virtual void OnItemCopied(QTreeWidgetItem *source, QTreeWidgetItem *newItem);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

  private:
    long Notify(int message, QTreeWidgetItem *first, QTreeWidgetItem *item, int value = 0);
    QTreeWidgetItem *ItemOf(const QPersistentModelIndex &index) const;
    QPersistentModelIndex IndexOf(QTreeWidgetItem *item) const;
    std::vector<QTreeWidgetItem *> VisibleItems() const;
    void SetSelectedBit(QTreeWidgetItem *item, bool on);
    void SetCaret(QTreeWidgetItem *item);
    void MirrorSelection();
    void OnLeftPress(QMouseEvent *event, const TreeHit &hit);
    void OnRightPress(QMouseEvent *event, const TreeHit &hit);
    void OnCollapsed(QTreeWidgetItem *item);
    void TrackDrag(QPoint point);
    void OnScrollTick();
    void OnLabelTimer();
    void StopLabelTimer();
    void EndDrag();
    void Drop();
    void MoveItemsTo(QTreeWidgetItem *target);
    bool OnVerticalKey(QKeyEvent *event);
    void SetDropHighlight(QTreeWidgetItem *item);
    void SetCursorKind(int kind);
    void OnCopied(QTreeWidgetItem *source, QTreeWidgetItem *copy);

    CTreeItemDelegate *m_delegate;
    bool m_dragging = false;
    QPersistentModelIndex m_dragSource;
    QPersistentModelIndex m_dropTarget;
    int m_savedCheck = -1;
    bool m_dragEnabled = false;
    bool m_checkBoxes = false;
    std::int64_t m_pressTime = 0;
    int m_scrollTimer = 0;
    int m_scrollTicks = 0;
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
    int m_cursorKind = 0;
    QPoint m_cursor;
    mfc::ControlClock *m_clock;
};

} // namespace zyl
