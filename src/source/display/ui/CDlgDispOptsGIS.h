#pragma once

#include "Shared1/mfc/controls/PropertyPageJUVL.h"
#include "source/display/EDispOptsGIS.h"

namespace zyl {
class CToggleBoxJUVL;
}

// The "Shape Files" page: how the GIS module draws vector layers, and the
// GIS engine's hill shading and elevation shader. The page edits its own
// copy of the vector options; OK applies it and sets the raster options.
class CDlgDispOptsGIS : public zyl::CPropertyPageJUVL {
    Q_OBJECT
  public:
    static constexpr int kHillShadingId = 1699;
    static constexpr int kShaderId = 1752;

    explicit CDlgDispOptsGIS(QWidget *parent = nullptr);

    void OnOK() override;
    const EDispOptsGIS &Record() const { return m_record; }

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange *pDX) override;

  private:
    EDispOptsGIS m_record;
    zyl::CToggleBoxJUVL *m_hillShading;
};
