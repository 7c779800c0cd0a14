#pragma once

#include "Shared1/mfc/controls/DialogJUVL.h"

namespace zyl {

// TIN > TIN Options: how vertices get their z values, how triangles are
// optimized, the tolerances of the TIN commands and the z values of
// breaklines. OK writes the process-wide TIN options; Cancel leaves them.
class CDlgTinOptions : public CDialogJUVL {
    Q_OBJECT
  public:
    static constexpr int IDD = 3360;
    enum : int {
        IDC_CONFIRM_Z = 4,
        IDC_Z_VALUE = 6,
        IDC_ADJUST_BOUNDARY = 7,
        IDC_RETRIANGULATE = 8,
        IDC_INTERPOLATE_INTERIOR = 10,
        IDC_EXTRAPOLATE_EXTERIOR = 11,
        IDC_DUPLICATE_TOLERANCE = 12,
        IDC_FILTER_ANGLE = 14,
        IDC_ASPECT_RATIO = 15,
        IDC_NON_DIGITIZING = 16,
        IDC_DIGITIZING = 17,
        IDC_MAX_EDGE_LENGTH = 19,
        IDC_BIAS = 27,
        IDC_BREAKLINE_FROM_TIN = 1001,
        IDC_BREAKLINE_FROM_ARCS = 1002,
        IDC_ANGLE_OPTIMIZATION = 1734,
        IDC_AREA_OPTIMIZATION = 1735,
    };

    explicit CDlgTinOptions(QWidget *a_parent = nullptr);

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange *pDX) override;
    void OnOK() override;

  private:
    void UpdateEnabledStates();

    // Radio indices: 0 non-digitizing, 1 digitizing; 0 angle, 1 area; 0 z
    // from the TIN, 1 from the arcs.
    int m_digitizing = 0;
    int m_optimization = 0;
    int m_breaklineMethod = 0;
    double m_z = 0;
    double m_bias = 0;
    bool m_retriangulate = false;
    bool m_adjustBoundary = false;
    bool m_confirmZ = false;
    bool m_interpolate = false;
    bool m_extrapolate = false;
    double m_duplicateTolerance = 0;
    double m_filterAngle = 0;
    double m_aspectRatio = 0;
    double m_maxEdgeLength = 0;
};

// Command 40173: the dialog, run modally.
void tnRunTinOptionsDialog();

} // namespace zyl
