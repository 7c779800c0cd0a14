#pragma once

#include "Shared1/mfc/controls/DialogJUVL.h"
#include "shared/datasets/ChangeGeometry.h"

#include <memory>

namespace zyl {
class CEditJUVLFloat;
}

namespace zyl::transformer {

class Points;

// Asks for one transform of data: scale, translate, depths to elevations, or
// rotate about a vertical axis.
class CDlgChangeGeometry : public CDialogJUVL {
  public:
    CDlgChangeGeometry(QWidget *parent, const CString &title);
    // The transform chosen at OK.
    virtual std::shared_ptr<Points> GetTransform();

    // Whether to frame the image after the transform (1 or 0).
    int m_frame = 1;
    ChangeGeometry m_values;

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange *pDX) override;

  private:
    void ChooseMode(int mode);
    void CheckScale(int controlId, const char *axis);

    CString m_title;
};

} // namespace zyl::transformer
