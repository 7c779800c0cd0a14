#pragma once

#include "Shared1/fonts/Color4.h"
#include "Shared1/mfc/controls/DialogJUVL.h"

namespace zyl {

// How data are coloured: one solid colour, an intensity ramp of a base
// colour, a hue ramp or the current palette. Edits the caller's variables;
// the caller reads them after OK. This form edits the ramp's ends in two
// number boxes and has no palette editing.
class CDlgColorOptions : public CDialogJUVL {
    Q_OBJECT
  public:
    static constexpr int kSolidId = 12;
    static constexpr int kIntensityId = 13;
    static constexpr int kHueId = 14;
    static constexpr int kUserDefinedId = 15;
    static constexpr int kColorButtonId = 71;
    static constexpr int kRampStartId = 16;
    static constexpr int kRampEndId = 17;

    // The data range is kept only when both ends are given; a solid colour
    // is offered only when allowSolid is set.
    CDlgColorOptions(int *method, Color4 *color, double *rampmin, double *rampmax,
                     const double *datamin, const double *datamax, bool allowSolid,
                     QWidget *parent = nullptr, bool *legend = nullptr);

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange *pDX) override;

  private:
    void ChooseMethod(int method);
    void ShowMethod();

    int *m_method;
    Color4 *m_color;
    double *m_rampmin;
    double *m_rampmax;
    bool m_allowSolid;
    int m_shownMethod = 1;
};

} // namespace zyl
