#pragma once

#include "Shared1/mfc/controls/DialogJUVL.h"

#include <string>
#include <vector>

namespace zyl {

class CComboBoxJUVL;

// Any number of entries in a drop-down list under a prompt. Its user fills
// the title, prompt, entries and selection before it runs.
class CDlgComboBox : public CDialogJUVL {
    Q_OBJECT
  public:
    static constexpr int IDD = 3355;
    static constexpr int IDC_PROMPT = 6;
    static constexpr int IDC_LIST = 1015;

    explicit CDlgComboBox(QWidget *parent);

    std::string m_title;
    std::string m_prompt;
    std::vector<std::string> m_items;
    int m_selection = 0;

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange *pDX) override;
    void OnOK() override;

    CComboBoxJUVL *m_combo;
};

} // namespace zyl
