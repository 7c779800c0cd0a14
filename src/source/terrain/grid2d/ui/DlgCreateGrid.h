#pragma once

#include "Shared1/mfc/controls/DialogJUVL.h"

struct fdgridparams;

// Runs the Create Grid dialog on the record; true when it ended with OK and
// the record passed its checks.
bool fdRunCreateGridDialog(fdgridparams &params);
// The dialog, then the active grid replaced by one made from the record;
// true when a grid was made.
bool fdRunCreateGrid(fdgridparams &params);
// Grids > Grid->Grid: the dialog over the active grid's extents, then the
// active grid replaced by the new one with its data; true when replaced.
bool fdRunGridToGrid();

// Where the new 2-D grid lies and how its cells are spaced along x and y; a
// grid for GSSHA takes square cells and only the x spacing.
class CDlgCreateGrid : public zyl::CDialogJUVL {
    Q_OBJECT
  public:
    static constexpr int IDD = 4596;
    enum : int {
        IDC_X_LABEL = 1096,
        IDC_X_BEGIN = 5,
        IDC_X_END = 7,
        IDC_X_BY_COUNT = 81,
        IDC_X_BY_SIZE = 82,
        IDC_X_COUNT = 9,
        IDC_X_COUNT_LABEL = 10,
        IDC_X_BASE = 50,
        IDC_X_BASE_LABEL = 51,
        IDC_X_LIMIT = 150,
        IDC_X_LIMIT_LABEL = 151,
        IDC_Y_LABEL = 14,
        IDC_Y_BEGIN = 15,
        IDC_Y_BEGIN_LABEL = 16,
        IDC_Y_END = 17,
        IDC_Y_END_LABEL = 18,
        IDC_Y_BY_COUNT = 91,
        IDC_Y_BY_SIZE = 92,
        IDC_Y_COUNT = 19,
        IDC_Y_COUNT_LABEL = 20,
        IDC_Y_BASE = 60,
        IDC_Y_BASE_LABEL = 61,
        IDC_Y_LIMIT = 160,
        IDC_Y_LIMIT_LABEL = 161,
        IDC_MESH_CENTERED = 245,
        IDC_CELL_CENTERED = 246,
        IDC_PLANE_VALUE = 1986,
    };

    explicit CDlgCreateGrid(fdgridparams &params, QWidget *parent = nullptr);

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange *pDX) override;
    void OnOK() override;

  private:
    // The count or the size controls of one axis, as its size mode chooses.
    void OnSizeMode(bool xAxis, bool bySize);
    // The cell size and counts of a GSSHA grid from the x spacing.
    void TakeGsshaSpacing();

    fdgridparams &m_params;
};
