#pragma once

#include <QComboBox>
#include <string>

namespace zyl {

// A drop-down list whose selection-change notification fires on the user's
// choice only, not when the program selects an entry.
class CComboBoxJUVL : public QComboBox {
    Q_OBJECT
  public:
    explicit CComboBoxJUVL(QWidget *parent = nullptr);
    // Appends an entry and answers its index.
    int AddString(const std::string &text);
    int GetCurSel() const { return currentIndex(); }
    void SetCurSel(int index);
};

} // namespace zyl
