#pragma once

#include <QPersistentModelIndex>
#include <QTreeWidget>

#include <cstdint>
#include <string>

namespace zyl {

namespace mfc {
class ControlClock;
}
class CTreeItemDelegate;
struct TreeHit;

// What the single- and multi-selection trees have in common: items with an
// owner's pointer and check boxes of three states kept consistent between
// parents and children, copies of whole branches, label editing, the drop
// target and the drag's automatic scrolling, and the tree messages to the
// window that holds the tree (TreeNotify.h), which decides every change.
// Check values: -1 no box, 0 unchecked, 1 checked, 2 partly checked.
class CTreeCtrlCommon : public QTreeWidget {
    Q_OBJECT
  public:
    explicit CTreeCtrlCommon(QWidget *parent = nullptr);
    ~CTreeCtrlCommon() override;

    // A node at the end of the parent's children (the top level for none),
    // with a check box of that value when check boxes are on.
    QTreeWidgetItem *InsertCheckItem(const std::string &text, void *data, QTreeWidgetItem *parent,
                                     int checkValue);
    void *GetItemData(const QTreeWidgetItem *node) const;

    void SetCheckBoxes(bool on) { m_checkBoxes = on; }
    void EnableDragDrop(bool on) { m_dragEnabled = on; }
    // Press times and the timers come from this clock.
    void SetClock(mfc::ControlClock &clock) { m_clock = &clock; }

    static int GetCheckValue(const QTreeWidgetItem *item);
    // False when the value was already set or the window refused (1528).
    bool SetCheckValue(QTreeWidgetItem *item, int value);
    // Gives every descendant the value, deepest first; -1 does nothing.
    virtual void SetBranchCheckValue(QTreeWidgetItem *item, int value);
    // Recomputes the check value of the parent (the item's own when only
    // the item is given) from its children, and so on up to the top.
    virtual void UpdateParentCheck(QTreeWidgetItem *item, QTreeWidgetItem *parent);
    // A click on the item's box: unchecked becomes checked, anything else
    // unchecked, and the branch and the ancestors follow.
    void ToggleCheck(QTreeWidgetItem *item);

    // Deletes the item and its branch, asking the window first (1516) when
    // notify is set.
    void RemoveItem(QTreeWidgetItem *item, bool notify);
    // Copies the item (not its children) under the new parent (the top level
    // for none) at the child position (-1 last).
    QTreeWidgetItem *CopyItem(QTreeWidgetItem *item, QTreeWidgetItem *newParent, int position);
    QTreeWidgetItem *CopySubtree(QTreeWidgetItem *item, QTreeWidgetItem *newParent, int position);
    // True when the candidate is a parent, grandparent ... of the item.
    static bool IsAncestor(const QTreeWidgetItem *item, const QTreeWidgetItem *candidate);
    // Opens the label editor unless the window forbids it (1525).
    void EditLabel(QTreeWidgetItem *item);

    void SetRememberedItem(QTreeWidgetItem *item) { m_remembered = IndexOf(item); }
    QTreeWidgetItem *GetRememberedItem() const { return ItemOf(m_remembered); }
    QTreeWidgetItem *GetDropHilightItem() const;
    bool IsDragging() const { return m_dragging; }
    QTreeWidgetItem *GetDropTarget() const { return ItemOf(m_dropTarget); }
    // The viewport rectangle of the item's state icon, icon or label
    // (treehit::OnStateIcon, OnIcon, OnLabel).
    QRect GetItemPartRect(QTreeWidgetItem *item, unsigned part) const;

  protected:
    // Called for every copied item.
    virtual void OnItemCopied(QTreeWidgetItem *source, QTreeWidgetItem *newItem);
    // The window's answer to 1528; the multi-selection tree takes a refusal
    // as "no check box".
    virtual bool RefuseCheckChange(QTreeWidgetItem *item);
    // Whether a removal leaves the former parent's check value alone.
    virtual bool KeepParentCheckOnRemove(QTreeWidgetItem *item);

    // A left or right button press, with what it hit.
    virtual void OnLeftPress(QMouseEvent *event, const TreeHit &hit) = 0;
    virtual void OnRightPress(QMouseEvent *event, const TreeHit &hit) = 0;
    void mousePressEvent(QMouseEvent *event) override;

    long Notify(int message, QTreeWidgetItem *first, QTreeWidgetItem *item, int value = 0);
    QTreeWidgetItem *ItemOf(const QPersistentModelIndex &index) const;
    QPersistentModelIndex IndexOf(QTreeWidgetItem *item) const;
    CTreeItemDelegate &Delegate() const { return *m_delegate; }
    mfc::ControlClock &Clock() const { return *m_clock; }
    void SetDropHighlight(QTreeWidgetItem *item);
    void SetCursorKind(int kind);
    // True when the cursor went further from the press than the system's
    // drag distance, across or down.
    static bool IsBeyondDragDistance(QPoint press, QPoint cursor);
    // The drag's scroll timer: every 75 ms from the drag's start.
    void StartScrollTimer();
    void StopScrollTimer();
    // One tick of the scroll timer: scrolls near the edges and moves the
    // drop target with the rows.
    virtual void OnScrollTick();

    bool m_dragging = false;
    QPersistentModelIndex m_dragSource;
    QPersistentModelIndex m_dropTarget;
    int m_savedCheck = -1;
    bool m_dragEnabled = false;
    bool m_checkBoxes = false;
    std::int64_t m_pressTime = 0;
    // The last mouse position in viewport coordinates.
    QPoint m_cursor;
    int m_cursorKind = 0;

  private:
    void OnCopied(QTreeWidgetItem *source, QTreeWidgetItem *copy);

    CTreeItemDelegate *m_delegate;
    mfc::ControlClock *m_clock;
    int m_scrollTimer = 0;
    int m_scrollTicks = 0;
    QPersistentModelIndex m_remembered;
};

} // namespace zyl
