#pragma once

#include "Shared1/mfc/controls/DialogJUVL.h"
#include "shared/feature/CleanOptions.h"

namespace zyl {

// "Clean Options": which cleaning steps to run, with their tolerance and
// minimum length.
class CDlgCleanFeatureObjects : public CDialogJUVL {
    Q_OBJECT
  public:
    static constexpr int IDD = 452;
    enum : int {
        IDC_SNAP_NODES = 3,
        IDC_INTERSECT_ARCS = 4,
        IDC_REMOVE_DANGLING = 5,
        IDC_SNAP_SELECTED = 6,
        IDC_INTERSECT_SELECTED = 7,
        IDC_MINIMUM_LENGTH = 11,
        IDC_TOLERANCE = 12,
        IDC_TOLERANCE_LABEL = 20,
        IDC_MINIMUM_LENGTH_LABEL = 21,
    };

    explicit CDlgCleanFeatureObjects(const CleanOptions &a_options, QWidget *parent = nullptr);
    const CleanOptions &Options() const { return m_options; }

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange *pDX) override;
    virtual void UpdateControls();

  private:
    CleanOptions m_options;
};

} // namespace zyl

// The Clean command on the active coverage.
void feRunCleanFeatureObjects();
