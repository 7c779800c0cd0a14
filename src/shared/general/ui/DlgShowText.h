#pragma once

#include "Shared1/mfc/controls/DialogJUVL.h"

#include <string>

class QPlainTextEdit;

namespace zyl {

// A resizable dialog with a long, read-only, scrollable text under a caption
// and a heading line.
class CDlgShowText : public CDialogJUVL {
    Q_OBJECT
  public:
    static constexpr int IDD = 769;
    static constexpr int IDC_HEADING = 2061;
    static constexpr int IDC_TEXT = 1006;

    CDlgShowText(const char *text, const char *caption, const char *heading);

  protected:
    bool OnInitDialog() override;

  private:
    QPlainTextEdit *m_edit;
    std::string m_text;
    std::string m_caption;
    std::string m_heading;
};

} // namespace zyl
