#pragma once

#include "Shared1/mfc/controls/DialogJUVL.h"

namespace zyl {

class CEditJUVLFloat;

// TIN > Vertices > Transform: builds the dialog and runs it.
void tnRunTransformDialog();
// Marks the TINs the next transformation applies to: with several TINs the
// user picks the active one or all. False, after an error message when
// there is no TIN, or when the user cancels.
bool tnMarkTinsToTransform();

// "Transform TIN": scale, translate, depths and elevations, or rotate the
// marked TINs by the process-wide transformation values.
class CDlgTransformTin : public CDialogJUVL {
  public:
    enum {
        IDD = 4566,
        IDC_SCALE = 401,
        IDC_TRANSLATE = 402,
        IDC_DEPTHS = 403,
        IDC_ROTATE = 404,
        IDC_SCALE_X = 8,
        IDC_SCALE_Y = 10,
        IDC_SCALE_Z = 12,
        IDC_OFFSET_X = 14,
        IDC_OFFSET_Y = 16,
        IDC_OFFSET_Z = 18,
        IDC_WSE = 20,
        IDC_ANGLE = 24,
        IDC_POINT_X = 26,
        IDC_POINT_Y = 28,
        IDC_ABOUT_VERTEX = 30,
        IDC_ABOUT_POINT = 31,
        IDC_ABOUT_GIVEN_POINT = 32,
        IDC_FRAME_IMAGE = 40
    };

    explicit CDlgTransformTin(QWidget *a_parent = nullptr);

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange *pDX) override;
    void OnOK() override;

  private:
    // The controls of the checked kind (and rotation point) on, the others
    // off.
    void UpdateEnabledStates();
    int CheckedKind() const;

    double m_scaleX, m_scaleY, m_scaleZ;
    double m_offsetX, m_offsetY, m_offsetZ;
    double m_waterSurface;
    double m_angle;
    double m_pointX, m_pointY;
    bool m_frameImage = false;
};

} // namespace zyl
