#pragma once

#include "Shared1/mfc/controls/DialogJUVL.h"

#include <cstdint>

namespace zyl {

// Runs the options dialog on the values; on OK they take the chosen ones
// and the result is true. A rank of -1 (DEM->TIN > All) is not used and
// cannot be edited.
bool dmRunDemConversionOptions(bool &a_triangulate, bool &a_deleteDem, std::int32_t &a_filterRank);

// DEM > DEM->TIN > All... (a_filtered false) and Filtered...: the options,
// then the conversion of the active DEM.
void dmRunDemToTinCommand(bool a_filtered);

// Whether to triangulate the new TIN, to delete the DEM afterwards, and the
// filter rank.
class CDlgConvertToDEMOpts : public CDialogJUVL {
    Q_OBJECT
  public:
    static constexpr int IDD = 367;
    enum : int {
        IDC_TRIANGULATE = 1699,
        IDC_DELETE_DEM = 2018,
        IDC_FILTER_RANK = 2099,
    };

    CDlgConvertToDEMOpts(bool a_triangulate, bool a_deleteDem, std::int32_t a_filterRank,
                         QWidget *a_parent = nullptr);

    bool m_triangulate;
    bool m_deleteDem;
    int m_filterRank;

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange *pDX) override;
};

} // namespace zyl
