#pragma once

#include "Shared1/mfc/controls/DialogJUVL.h"

#include <string>
#include <vector>

namespace zyl {

class CComboBoxJUVL;
class CStaticJUVL;

// "View Data File": chooses the program that shows a file.
class CDialogChooseTextEditor : public CDialogJUVL {
    Q_OBJECT
  public:
    static constexpr int IDD = 204;
    static constexpr int IDC_FILE = 10;
    static constexpr int IDC_EDITORS = 11;
    static constexpr int IDC_FIND_OTHER = 20;
    static constexpr int IDC_NEVER_ASK = 21;

    CDialogChooseTextEditor(const std::string &file, const std::string &editor);

    // Refills the list and selects the entry of the current editor.
    void FillEditorList();
    void OnFindOther();

    std::string m_editor;
    std::vector<std::string> m_editors;
    std::string m_file;
    int m_neverAsk = 0;

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange *pDX) override;
    void OnOK() override;

  private:
    CComboBoxJUVL *m_combo;
    CStaticJUVL *m_fileName;
};

} // namespace zyl
