#pragma once

#include <QListWidget>

namespace zyl {

// A single-column list of texts with one selection, which tells its owner of
// every change of its items or selection.
class CListCtrlJUVL : public QListWidget {
    Q_OBJECT
  public:
    explicit CListCtrlJUVL(QWidget *parent = nullptr);

    // -1 when nothing is selected.
    int GetFirstSelectedItem() const;
    // Exclusive selection clears the other entries' selection first; false
    // for an index that names no entry.
    bool SelectItem(int index, bool exclusive);

  Q_SIGNALS:
    void Changed();
};

} // namespace zyl
