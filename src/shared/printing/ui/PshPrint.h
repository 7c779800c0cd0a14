#pragma once

#include "Shared1/mfc/controls/PropertySheetJUVL.h"

#include <memory>

namespace zyl::opengl {
class GlBits;
}

namespace zyl::zyl_printing {

class CDlgPrintSetup1;
class CDlgPrintSetup2;
class CDlgPrintSetup3;

// The page set-up sheet: margins, paper and options pages that edit the
// print settings in place, each with a preview of the page and the picture
// of the current canvas taken when the sheet was built.
class CPshPrint : public zyl::CPropertySheetJUVL {
    Q_OBJECT
  public:
    CPshPrint(const std::string &caption, int flags, QWidget *parent = nullptr);
    ~CPshPrint() override;

    CDlgPrintSetup1 &MarginsPage() { return *m_margins; }
    CDlgPrintSetup2 &PaperPage() { return *m_paper; }
    CDlgPrintSetup3 &OptionsPage() { return *m_options; }

  private:
    std::unique_ptr<zyl::opengl::GlBits> m_picture;
    std::unique_ptr<CDlgPrintSetup1> m_margins;
    std::unique_ptr<CDlgPrintSetup2> m_paper;
    std::unique_ptr<CDlgPrintSetup3> m_options;
};

} // namespace zyl::zyl_printing
