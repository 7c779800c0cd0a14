#pragma once

#include "shared/printing/ui/PrintSetupPage.h"
#include "shared/printing/ui/PrinterPaperLists.h"

namespace zyl {
class CComboBoxJUVL;
class CRadioButtonJUVL;
} // namespace zyl

namespace zyl::opengl {
class BmpControl;
}

namespace zyl::zyl_printing {

// The paper page: paper size, paper source and orientation.
class CDlgPrintSetup2 : public CPrintSetupPage {
    Q_OBJECT
  public:
    explicit CDlgPrintSetup2(zyl::opengl::GlBits *picture);

    bool OnSetActive() override;
    void OnOK() override;

  protected:
    bool OnInitDialog() override;

  private:
    void SetOrientation(int flag);
    void PaperChosen();
    void UpdatePaperPage();
    // The selected paper's width and height in the settings' unit, as the
    // orientation shows it; false without a selection.
    bool SelectedPaperSize(double &width, double &height) const;

    std::vector<PrinterPaperEntry> m_papers;
    std::vector<PrinterSourceEntry> m_sources;
    int m_orientation = 0; // 0 portrait, 1 landscape
    zyl::CComboBoxJUVL *m_paperList;
    zyl::CComboBoxJUVL *m_sourceList;
    zyl::CRadioButtonJUVL *m_portrait;
    zyl::CRadioButtonJUVL *m_landscape;
    zyl::opengl::BmpControl *m_orientationPicture;
};

} // namespace zyl::zyl_printing
