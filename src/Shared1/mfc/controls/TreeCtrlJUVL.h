#pragma once

#include <QPersistentModelIndex>
#include <QTreeWidget>

#include <cstdint>
#include <string>

class QLabel;

namespace zyl {

namespace mfc {
class ControlClock;
}
class CTreeItemDelegate;
struct TreeHit;

// A single-selection tree of labelled nodes, each carrying a pointer of its
// owner's choosing. Nodes may have check boxes whose three states (0
// unchecked, 1 checked, 2 partly checked; -1 no box) stay consistent between
// parents and children; a whole branch moves by drag and drop inside the
// tree. The window holding the tree decides every change and learns of it
// through the tree messages (TreeNotify.h); the selection and double-click
// are also signals.
class CTreeCtrlJUVL : public QTreeWidget {
    Q_OBJECT
  public:
    explicit CTreeCtrlJUVL(QWidget *parent = nullptr);
    ~CTreeCtrlJUVL() override;

    // A node at the end of the parent's children (the top level for none).
    QTreeWidgetItem *InsertItem(const std::string &text, void *data, QTreeWidgetItem *parent);
    // The same with a check box of that value when check boxes are on.
    QTreeWidgetItem *InsertCheckItem(const std::string &text, void *data, QTreeWidgetItem *parent,
                                     int checkValue);
    void *GetItemData(const QTreeWidgetItem *node) const;
    QTreeWidgetItem *GetSelectedItem() const { return currentItem(); }
    // Selects the node and scrolls it into view.
    void SelectItem(QTreeWidgetItem *node);
    void DeleteAllItems() { clear(); }

    void EnableCheckBoxes(bool on) { m_checkBoxes = on; }
    void EnableDragDrop(bool on) { m_dragEnabled = on; }
    // Press times and the drag's scroll timer come from this clock.
    void SetClock(mfc::ControlClock &clock) { m_clock = &clock; }

    static int GetCheckValue(const QTreeWidgetItem *item);
    // False when the parent refused (1528) or the value was already set.
    bool SetCheckValue(QTreeWidgetItem *item, int value);
    // Gives every descendant the value, deepest first; -1 does nothing.
    void SetBranchCheckValue(QTreeWidgetItem *item, int value);
    // Recomputes the check value of the parent (the item's own when only
    // the item is given) from its children, and so on up to the top.
    virtual void UpdateParentCheck(QTreeWidgetItem *item, QTreeWidgetItem *parent);

    // Deletes the item and its branch, asking the parent first (1516) when
    // notify is set.
    void RemoveItem(QTreeWidgetItem *item, bool notify);
    // Copies the item (not its children) under the new parent (the top level
    // for none) at the child position (-1 last).
    QTreeWidgetItem *CopyItem(QTreeWidgetItem *item, QTreeWidgetItem *newParent, int position);
    QTreeWidgetItem *CopySubtree(QTreeWidgetItem *item, QTreeWidgetItem *newParent, int position);
    void SelectItemAndMark(QTreeWidgetItem *item);
    // True when the candidate is a parent, grandparent ... of the item.
    static bool IsAncestor(const QTreeWidgetItem *item, const QTreeWidgetItem *candidate);
    // The item's icon and text on a transparent ground.
    QPixmap CreateItemDragImage(QTreeWidgetItem *item) const;
    // Opens the label editor unless the parent forbids it (1525).
    void EditLabel(QTreeWidgetItem *item);

    QTreeWidgetItem *GetDropHilightItem() const;
    void SetRememberedItem(QTreeWidgetItem *item);
    QTreeWidgetItem *GetRememberedItem() const;
    // The item selected before the last right click on an item.
    QTreeWidgetItem *GetPreviousSelection() const;
    bool IsDragging() const { return m_dragging; }
    QTreeWidgetItem *GetDropTarget() const;
    // The item after which the drop would land, none when it would not.
    QTreeWidgetItem *GetInsertMark() const;
    // The viewport rectangle of the item's state icon, icon or label
    // (treehit::OnStateIcon, OnIcon, OnLabel).
    QRect GetItemPartRect(QTreeWidgetItem *item, unsigned part) const;

  Q_SIGNALS:
    // The selection moved to the node.
    void SelectionNotified(QTreeWidgetItem *node);
    // The selected node, which has no children, was double-clicked.
    void LeafDoubleClicked(QTreeWidgetItem *node);

  protected:
    // Starts a drag of the item when dragging is enabled.
    virtual void OnBeginDrag(QTreeWidgetItem *item);
    // Called for every copied item.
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
    void SetDropHighlight(QTreeWidgetItem *item);
    void SetInsertMark(QTreeWidgetItem *item);
    void ToggleCheckOf(QTreeWidgetItem *item);
    void OnLeftPress(QMouseEvent *event, const TreeHit &hit);
    void OnRightPress(QMouseEvent *event, const TreeHit &hit);
    void TrackDrag(QPoint point);
    void OnScrollTick();
    void EndDrag();
    void Drop();
    void OnLabelEdited(QTreeWidgetItem *item, const QString &text);
    void OnCopied(QTreeWidgetItem *source, QTreeWidgetItem *copy);
    void SetCursorKind(int kind);

    CTreeItemDelegate *m_delegate;
    bool m_dragging = false;
    QPersistentModelIndex m_dragSource;
    QPersistentModelIndex m_dropTarget;
    QLabel *m_dragImage = nullptr;
    int m_savedCheck = -1;
    bool m_dragEnabled = false;
    bool m_checkBoxes = false;
    std::int64_t m_pressTime = 0;
    int m_scrollTimer = 0;
    int m_scrollTicks = 0;
    QPersistentModelIndex m_remembered;
    QPersistentModelIndex m_previousSelection;
    QPersistentModelIndex m_insertMark;
    // The left button's press, a drag candidate until the button goes up.
    QPersistentModelIndex m_pressed;
    QPoint m_pressPoint;
    QPoint m_cursor;
    mfc::ControlClock *m_clock;
};

} // namespace zyl
