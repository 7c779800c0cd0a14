#pragma once

#include "Shared1/mfc/controls/DialogJUVL.h"

#include <string>

class QGroupBox;

namespace zyl {

class CEditJUVL;

// Asks the user for one value: a text, an integer or a real number.
class CDlgAskMe : public CDialogJUVL {
    Q_OBJECT
  public:
    static constexpr int IDD = 34;
    static constexpr int IDC_PROMPT = 6;
    static constexpr int IDC_VALUE = 3;
    enum Mode { Text = 0, Integer = 1, Real = 2 };

    CDlgAskMe();

    std::string m_prompt;
    std::string m_text;
    std::string m_title;
    int m_intValue = 0;
    double m_realValue = 0;
    int m_decimals = 2;
    // 4 trims trailing zeros of the real value.
    int m_formatFlags = 4;
    int m_mode = Text;
    int m_intLower = -10000, m_intUpper = 10000;
    double m_realLower = -10000, m_realUpper = 10000;

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange *pDX) override;

  private:
    QGroupBox *m_group;
    CEditJUVL *m_edit = nullptr;
};

} // namespace zyl
