#pragma once

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

#include <functional>

class QTreeWidget;
class QTreeWidgetItem;

namespace zyl {

// Where a point lies on a tree row, as the tree controls tell the parts apart.
namespace treehit {
inline constexpr unsigned Nowhere = 0x1;
inline constexpr unsigned OnIcon = 0x2;
inline constexpr unsigned OnLabel = 0x4;
inline constexpr unsigned OnIndent = 0x8;
inline constexpr unsigned OnButton = 0x10;
inline constexpr unsigned OnRight = 0x20;
inline constexpr unsigned OnStateIcon = 0x40;
inline constexpr unsigned OnItem = OnIcon | OnLabel | OnStateIcon;
} // namespace treehit

struct TreeHit {
    QTreeWidgetItem *item = nullptr;
    unsigned flags = treehit::Nowhere;
};

// The item painting of the tree controls: the drop-highlighted item shows as
// selected, check boxes never toggle by themselves, and an accepted label
// edit goes to the tree instead of straight into the item.
class CTreeItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    CTreeItemDelegate(QTreeWidget *tree,
                      std::function<void(QTreeWidgetItem *, QString)> labelEdited);

    void SetDropHighlight(const QModelIndex &index) { m_dropHighlight = index; }
    QModelIndex GetDropHighlight() const { return m_dropHighlight; }

    // The rectangle of the item's state icon, icon or label in viewport
    // coordinates (empty when the item has no such part); the label is as
    // wide as its text.
    QRect PartRect(QTreeWidgetItem *item, unsigned part) const;
    TreeHit HitTest(QPoint viewportPoint) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

  protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

  private:
    QTreeWidget *m_tree;
    std::function<void(QTreeWidgetItem *, QString)> m_labelEdited;
    QPersistentModelIndex m_dropHighlight;
};

} // namespace zyl
