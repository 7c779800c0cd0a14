#pragma once

#include "Shared1/mfc/controls/PropertyPageJUVL.h"
#include "source/display/gl/EDispOptsSettings.h"

// The "Lighting Options" page: the light source of the 3-D scene, placed by
// a click on a small lit sphere. The page edits its own copy of the view
// settings; OK makes the whole copy the program's.
class CDlgDispOptsLightingOpts : public zyl::CPropertyPageJUVL {
    Q_OBJECT
  public:
    explicit CDlgDispOptsLightingOpts(QWidget *parent = nullptr);

    void OnOK() override;
    const EDispOptsSettings &Record() const { return m_record; }

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange *pDX) override;
    void OnCanvasDraw(int controlId, int width, int height) override;
    void OnCanvasButtonDown(int controlId, int x, int y, zyl::CanvasMouseEvent *event) override;
    void OnCanvasButtonUp(int controlId, int x, int y, zyl::CanvasMouseEvent *event) override;
    void OnCanvasDrag(int controlId, int x, int y, zyl::CanvasMouseEvent *event) override;

  private:
    void OnUseLightClicked();
    void PlaceLight(int controlId, int x, int y);
    void RedrawPreview();

    EDispOptsSettings m_record;
    bool m_ready = false;
};
