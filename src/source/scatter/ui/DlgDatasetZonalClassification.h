#pragma once

#include "Shared1/mfc/controls/DialogJUVL.h"

#include <functional>

class QComboBox;
class QListWidget;
class QPushButton;
class QCheckBox;

namespace zyl {

class CEditJUVL;
class CEditJUVLFloat;
class CSpinButtonCtrlJUVL;

// "Dataset Zonal Classification": classifies a dataset, and optionally a
// second one for comparison, into value ranges. Holds its controls and the
// handlers that decide when a dataset's ranges are built again; building
// them belongs to the scatter tools, which install it.
class CDlgDatasetZonalClassification : public CDialogJUVL {
    Q_OBJECT
  public:
    enum : int {
        IDC_FIRST_DATASET = 2614,
        IDC_FIRST_DIVISIONS = 2615,
        IDC_FIRST_DIVISIONS_SPIN = 2616,
        IDC_FIRST_MIN = 2617,
        IDC_FIRST_MAX = 1096,
        IDC_FIRST_INFO = 2172,
        IDC_FIRST_RANGES = 2618,
        IDC_SECOND_DATASET = 1753,
        IDC_SECOND_DIVISIONS = 1821,
        IDC_SECOND_DIVISIONS_SPIN = 1817,
        IDC_SECOND_MIN = 1097,
        IDC_SECOND_MAX = 1098,
        IDC_SECOND_INFO = 2173,
        IDC_SECOND_RANGES = 1813,
        IDC_DISPLAY = 2171,
        IDC_COMPARE = 1699,
    };

    explicit CDlgDatasetZonalClassification(QWidget *parent = nullptr);

    // Builds the ranges of the first (0) or second (1) dataset again.
    static std::function<void(CDlgDatasetZonalClassification &dialog, int dataset)> &
    RebuildRangesHook();

    // The controls, bound by every data exchange.
    QComboBox *m_firstDataset = nullptr;
    CEditJUVL *m_firstDivisions = nullptr;
    CSpinButtonCtrlJUVL *m_firstDivisionsSpin = nullptr;
    CEditJUVLFloat *m_firstMin = nullptr;
    CEditJUVLFloat *m_firstMax = nullptr;
    QPushButton *m_firstInfo = nullptr;
    QListWidget *m_firstRanges = nullptr;
    QComboBox *m_secondDataset = nullptr;
    CEditJUVL *m_secondDivisions = nullptr;
    CSpinButtonCtrlJUVL *m_secondDivisionsSpin = nullptr;
    CEditJUVLFloat *m_secondMin = nullptr;
    CEditJUVLFloat *m_secondMax = nullptr;
    QPushButton *m_secondInfo = nullptr;
    QListWidget *m_secondRanges = nullptr;
    QPushButton *m_display = nullptr;
    QCheckBox *m_compare = nullptr;

    // Set while a spin step of the divisions is on its way to the edit.
    bool m_firstDivisionsStepped = false;
    bool m_secondDivisionsStepped = false;

  protected:
    void DoDataExchange(CDataExchange *pDX) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void OnDivisionsChanged(int dataset);
    void RebuildRanges(int dataset);
};

} // namespace zyl
