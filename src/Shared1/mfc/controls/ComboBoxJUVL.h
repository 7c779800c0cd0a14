#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <string>

namespace zyl {

// A drop-down list whose selection-change notification fires on the user's
// choice only, not when the program selects an entry. Its list opens wide
// enough for its longest entry, and the mouse over it is reported to the
// dialog.
class CComboBoxJUVL : public QComboBox {
    Q_OBJECT
  public:
    explicit CComboBoxJUVL(QWidget *parent = nullptr);
    // Appends an entry and answers its index.
    int AddString(const std::string &text);
    // Inserts an entry before the index (at the end for -1) and answers its index.
    int InsertString(int index, const std::string &text);
    int GetCurSel() const { return currentIndex(); }
    void SetCurSel(int index);
    virtual void ShowControl(bool show);

    // The width the open list takes: the box's, or its longest entry's.
    int DropDownWidth() const;
    void showPopup() override;

    // Adding an entry sets it; a caller may clear it to keep the list's width.
    bool m_fitDropDownWidth = true;

  protected:
    void mouseMoveEvent(QMouseEvent *event) override;
};

// A check box that reports the mouse over it to its dialog.
class CToggleBoxJUVL : public QCheckBox {
    Q_OBJECT
  public:
    explicit CToggleBoxJUVL(const QString &text = {}, QWidget *parent = nullptr);
    virtual void ShowControl(bool show);

  protected:
    void mouseMoveEvent(QMouseEvent *event) override;
};

} // namespace zyl
