#pragma once

#include "Shared1/mfc/controls/DialogJUVL.h"

#include <memory>

class ELegend;
class QGridLayout;

// The options dialog of a legend: its place (a corner, a screen position in
// percent or a world position), its font and font colour, and whether it is
// shown. Kinds add their own controls; this base binds only the controls the
// dialog has, and writes the choices straight into the legend on OK.
class CDlgLegend : public zyl::CDialogJUVL {
    Q_OBJECT
  public:
    static constexpr int kTitleId = 3;
    static constexpr int kFontButtonId = 5;
    static constexpr int kLocationId = 1015;
    static constexpr int kXLocationId = 17664;
    static constexpr int kYLocationId = 17665;
    static constexpr int kZLocationId = 17666;
    static constexpr int kXUnitsId = 17687;
    static constexpr int kYUnitsId = 17690;
    static constexpr int kZUnitsId = 17688;
    static constexpr int kDisplayId = 17682;

    CDlgLegend(int templateId, std::shared_ptr<ELegend> legend, QWidget *parent = nullptr);

  protected:
    // The handler of the display check box: the location controls follow the
    // place, and the title, place and font controls are enabled with it.
    virtual void OnDisplayLegend();

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange *pDX) override;
    void OnOK() override;

    // Builders of the shared controls, for the kinds' layouts.
    void AddDisplayCheck(QGridLayout *grid, int row, const char *text);
    void AddLocationControls(QGridLayout *grid, int row);
    void AddFontButton(QGridLayout *grid, int row, const char *sampleText);
    bool IsDisplayChecked() const;
    ELegend &Legend() const { return *m_legend; }

  private:
    void UpdateLocationControls();

    std::shared_ptr<ELegend> m_legend;
};
