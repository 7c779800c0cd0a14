#pragma once

#include "Shared1/mfc/controls/SmallFont.h"

#include <QListWidget>

#include <cstdint>

namespace zyl {

// A single-column list of texts without header. It tells its owner of every
// change of its items or selection and of right clicks on items; hovering
// never selects, and in a single-selection list clicks outside the items
// leave the selection alone. With label editing, a click on the selected
// item opens its editor.
class CListCtrlJUVL : public QListWidget {
    Q_OBJECT
  public:
    explicit CListCtrlJUVL(QWidget *parent = nullptr);

    void SetEditLabels(bool on);
    void SetCheckBoxes(bool on);
    // -1 when nothing is selected.
    int GetFirstSelectedItem() const;
    // Exclusive selection in a list that allows several clears the others
    // first; false for an index that names no item.
    bool SelectItem(int index, bool exclusive);
    // A small light font, kept from then on.
    void UseSmallFont();
    // The item under the mouse; -1 over no item.
    int GetHotItem() const { return m_hotItem; }

  Q_SIGNALS:
    void Changed();
    void RightButtonDown(std::uint32_t keyFlags, QPoint point);

  protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

  private:
    bool IsSingleSelection() const { return selectionMode() == QAbstractItemView::SingleSelection; }
    // Rows added later take the check box and editing flags too.
    void ApplyItemFlags(QListWidgetItem *item) const;
    void OnItemChanged(QListWidgetItem *item);

    int m_hotItem = -1;
    int m_pressedSelection = -1;
    bool m_checkBoxes = false;
    bool m_editLabels = false;
    mfc::SmallFontSwitch m_smallFont;
};

} // namespace zyl
