#pragma once

#include <QTreeWidget>

#include <string>

namespace zyl {

// A tree of labelled nodes, each carrying a pointer of its owner's choosing.
// Holds what the dataset dialogs use so far: inserting, selecting, emptying
// and the two notifications.
class CTreeCtrlJUVL : public QTreeWidget {
    Q_OBJECT
  public:
    explicit CTreeCtrlJUVL(QWidget *parent = nullptr);

    // A node at the end of the parent's children (the top level for none).
    QTreeWidgetItem *InsertItem(const std::string &text, void *data, QTreeWidgetItem *parent);
    void *GetItemData(const QTreeWidgetItem *node) const;
    QTreeWidgetItem *GetSelectedItem() const { return currentItem(); }
    // Selects the node and scrolls it into view.
    void SelectItem(QTreeWidgetItem *node);
    void DeleteAllItems() { clear(); }

  Q_SIGNALS:
    // The selection moved to the node.
    void SelectionNotified(QTreeWidgetItem *node);
    // The selected node, which has no children, was double-clicked.
    void LeafDoubleClicked(QTreeWidgetItem *node);
};

} // namespace zyl
