#pragma once

#include "Shared1/mfc/controls/TreeCtrlCommon.h"

#include <string>

class QLabel;

namespace zyl {

// A single-selection tree of labelled nodes, each carrying a pointer of its
// owner's choosing, with check boxes and whole branches moved by drag and
// drop inside the tree (CTreeCtrlCommon). The selection and double-click are
// also signals.
class CTreeCtrlJUVL : public CTreeCtrlCommon {
    Q_OBJECT
  public:
    explicit CTreeCtrlJUVL(QWidget *parent = nullptr);

    // A node at the end of the parent's children (the top level for none).
    QTreeWidgetItem *InsertItem(const std::string &text, void *data, QTreeWidgetItem *parent);
    QTreeWidgetItem *GetSelectedItem() const { return currentItem(); }
    // Selects the node and scrolls it into view.
    void SelectItem(QTreeWidgetItem *node);
    void DeleteAllItems() { clear(); }
    void SelectItemAndMark(QTreeWidgetItem *item);
    // The item's icon and text on a transparent ground.
    QPixmap CreateItemDragImage(QTreeWidgetItem *item) const;

    // The item selected before the last right click on an item.
    QTreeWidgetItem *GetPreviousSelection() const { return ItemOf(m_previousSelection); }
    // The item after which the drop would land, none when it would not.
    QTreeWidgetItem *GetInsertMark() const { return ItemOf(m_insertMark); }

  Q_SIGNALS:
    // The selection moved to the node.
    void SelectionNotified(QTreeWidgetItem *node);
    // The selected node, which has no children, was double-clicked.
    void LeafDoubleClicked(QTreeWidgetItem *node);

  protected:
    // Starts a drag of the item when dragging is enabled.
    virtual void OnBeginDrag(QTreeWidgetItem *item);
    void OnScrollTick() override;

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
    void SetInsertMark(QTreeWidgetItem *item);
    void TrackDrag(QPoint point);
    void EndDrag();
    void Drop();

    QLabel *m_dragImage = nullptr;
    QPersistentModelIndex m_previousSelection;
    QPersistentModelIndex m_insertMark;
    // The left button's press, a drag candidate until the button goes up.
    QPersistentModelIndex m_pressed;
    QPoint m_pressPoint;
};

} // namespace zyl
