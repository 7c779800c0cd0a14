#pragma once

#include "Shared1/mfc/controls/DialogJUVL.h"

#include <string>

namespace zyl {

// Two options as radio buttons under an optional question.
class CDlgRadioGroup : public CDialogJUVL {
    Q_OBJECT
  public:
    static constexpr int IDC_OPTION1 = 1001;
    static constexpr int IDC_OPTION2 = 1002;
    static constexpr int IDC_QUESTION = 1003;

    CDlgRadioGroup(const char *title, const char *option1, const char *option2, int *choice,
                   const char *question, int hideCancel);

    int m_choice = 0;

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange *pDX) override;

  private:
    std::string m_title, m_option1, m_option2, m_question;
    int m_hideCancel;
};

} // namespace zyl
