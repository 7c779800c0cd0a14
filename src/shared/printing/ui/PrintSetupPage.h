#pragma once

#include "Shared1/mfc/controls/PropertyPageJUVL.h"

class QGroupBox;

namespace zyl::opengl {
class CanvasControl;
class GlBits;
} // namespace zyl::opengl

namespace zyl::zyl_printing {

// What the pages of the page set-up sheet share: the preview of the page
// (canvas 61) with the picture's printed size (labels 72 and 1051), the
// printer's offsets and the flag that keeps the change handlers quiet while
// a page writes its own controls.
class CPrintSetupPage : public zyl::CPropertyPageJUVL {
    Q_OBJECT
  public:
    // The picture is the sheet's; null when there is none to show.
    CPrintSetupPage(int templateId, const char *caption, zyl::opengl::GlBits *picture);

  protected:
    bool OnInitDialog() override;
    void OnCanvasDraw(int controlId, int width, int height) override;

    QGroupBox *MakePreviewGroup();
    // The picture's printed width and height with the unit.
    void UpdatePictureSizeLabels();
    void RedrawPreview();
    // The printer's unprintable edges in the settings' unit; false without
    // a printer.
    static bool ReadPrinterOffsets(double &offsetX, double &offsetY);
    // A length with three decimals and " cm" or an inch mark.
    static std::string LengthText(double length);

    zyl::opengl::GlBits *m_picture;
    bool m_pictureAvailable = false;
    bool m_updating = false;
    zyl::opengl::CanvasControl *m_preview = nullptr;
};

} // namespace zyl::zyl_printing
