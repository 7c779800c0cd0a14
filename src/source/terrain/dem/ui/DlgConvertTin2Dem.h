#pragma once

#include "Shared1/mfc/controls/DialogJUVL.h"
#include "source/terrain/dem/TinToDem.h"

class QComboBox;

namespace zyl::dem {

// TIN > TIN->DEM: with an active TIN that has vertices, the raster geometry
// from its defaults, then, on OK, the conversion.
void tnRunConvertTinToDem();

// The interpolation method and the raster of the conversion; a count or size
// left is worked out again from the other of the pair.
class CDlgConvertTin2Dem : public CDialogJUVL {
    Q_OBJECT
  public:
    static constexpr int IDD = 4674;
    enum : int {
        IDC_METHOD = 4,
        IDC_CELL_WIDTH = 6,
        IDC_CELL_HEIGHT = 8,
        IDC_COLUMNS = 10,
        IDC_ROWS = 12,
        IDC_CORNER_X = 14,
        IDC_CORNER_Y = 16,
        IDC_OPTIONS = 50,
    };

    explicit CDlgConvertTin2Dem(const TinToDemGeometry &geometry, QWidget *parent = nullptr);

    TinToDemGeometry m_geometry;

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange *pDX) override;
    void OnOK() override;

  private:
    void MethodChosen(int index);
    // Leaving one edit of a count-size pair sets the other.
    void CountLeft(bool columns);
    void SizeLeft(bool width);

    QComboBox *m_method = nullptr;
};

} // namespace zyl::dem
