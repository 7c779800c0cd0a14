#pragma once

#include "Shared1/mfc/spreadsheet/GridCellExtendedBase.h"

#include <vector>

namespace zyl {

// A cell choosing among option texts through an in-place combo box. A
// list-only cell takes only an option or nothing; its data is the index
// of its text among the options (-1 for none).
class CGridCellCombo : public CGridCellExtendedBase {
  public:
    static constexpr unsigned COMBO_DROPDOWN = 2;
    static constexpr unsigned COMBO_DROPDOWNLIST = 3;

    void SetOptions(const std::vector<std::string> &options) { m_options = options; }
    const std::vector<std::string> &GetOptions() const { return m_options; }
    void SetShowButton(bool show) { m_showButton = show; }
    void SetComboStyle(unsigned style) { m_comboStyle = style; }
    bool IsListOnly() const { return (m_comboStyle & 3) == 3; }

    void SetText(const std::string &text) override;
    void SetData(std::intptr_t index) override;
    std::intptr_t GetData() const override;
    QSize GetCellExtent(QPainter *painter = nullptr) override;
    bool GetTextRect(QRect &rect) override;
    bool Draw(QPainter *painter, int row, int col, QRect rect, bool paintBackground) override;
    bool OnClickDown(QPoint point, int row, int col) override;
    void OnDblClick(QPoint point, int row, int col) override;
    bool Edit(int row, int col, QRect rect, QPoint point, int ctrlId, int key) override;
    void EndEdit() override;
    // The edit control of an open editable list; none otherwise.
    QWidget *GetEditWnd() const override;

  private:
    std::vector<std::string> m_options;
    unsigned m_comboStyle = COMBO_DROPDOWNLIST;
    bool m_showButton = true;
};

} // namespace zyl
