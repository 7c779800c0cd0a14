#pragma once
// Registration of an image by three points: each point's pixel column and
// row and its world x and y. OK leaves the points in the image.
#include "Shared1/mfc/controls/DialogJUVL.h"

namespace zyl {

class EImage;

class CDlgRegisterImg : public CDialogJUVL {
  public:
    explicit CDlgRegisterImg(EImage &image, QWidget *parent = nullptr);

    // The control ids of point p (0 to 2): column, row, x and y.
    static int ColumnId(int point) { return 1000 + 4 * point; }
    static int RowId(int point) { return 1001 + 4 * point; }
    static int XId(int point) { return 1002 + 4 * point; }
    static int YId(int point) { return 1003 + 4 * point; }

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange *pDX) override;
    void OnOK() override;

  private:
    EImage &m_image;
    int m_columns[3] = {0, 0, 0};
    int m_rows[3] = {0, 0, 0};
    double m_x[3] = {0, 0, 0};
    double m_y[3] = {0, 0, 0};
};

} // namespace zyl
