#pragma once

#include "Shared1/mfc/controls/DialogJUVL.h"
#include "shared/feature/RedistributeArcStatistics.h"

namespace zyl {

class CSpreadSheetJUVL;

// "Redistribute Vertices": shows the selected arcs' figures and takes the
// method and its values into the redistribution settings on OK.
class CDlgRedistVertices : public CDialogJUVL {
    Q_OBJECT
  public:
    static constexpr int IDD = 1429;
    enum : int {
        IDC_SPACING = 4,
        IDC_BIAS = 27,
        IDC_SECOND_BIAS = 28,
        IDC_CUBIC_SPLINE = 1003,
        IDC_METHOD = 1006,
        IDC_SEGMENT_COUNT = 1008,
        IDC_USE_SECOND_BIAS = 1699,
        IDC_FIRST_CAPTION = 17469,
        IDC_SECOND_CAPTION = 17470,
        IDC_MAX_LENGTH = 17471,
        IDC_MIN_LENGTH = 17472,
        IDC_STATISTICS = 17473,
        IDC_BIAS_RANGE = 17474,
        IDC_SECOND_BIAS_RANGE = 17475,
    };

    // Over the selected arcs of the active coverage.
    explicit CDlgRedistVertices(QWidget *parent = nullptr);
    // Without selected arcs the user is told and the answer is Cancel.
    int DoModal() override;

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange *pDX) override;
    void OnOK() override;

  private:
    void OnMethodChanged();
    void OnSecondBiasClicked();

    RedistributeArcStatistics m_statistics;
    int m_method;
    int m_segmentCount = 0;
    double m_spacing = 0.0;
    double m_minLength = 0.0;
    double m_maxLength = 0.0;
    double m_bias;
    double m_secondBias;
    bool m_useSecondBias;
    bool m_useCubicSpline;
};

} // namespace zyl

// The dialog's modal result.
int feShowRedistVerticesDialog();
// The dialog, then the selected arcs of the coverage (null: the active one)
// by what it stored; false when it was cancelled.
bool feRunRedistributeVertices(zyl::coveragerec *a_coverage);
