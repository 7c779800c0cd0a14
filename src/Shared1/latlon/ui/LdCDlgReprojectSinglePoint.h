#pragma once

#include "Shared1/mfc/controls/DialogJUVL.h"
#include "zylng/geometry/Pt.h"

#include <boost/signals2/connection.hpp>

#include <memory>
#include <vector>

class QLabel;

namespace zyl {

class CBitmapFrame;
class CToggleBoxJUVL;
class CEditJUVL;
class CEditJUVLFloat;
class CStaticJUVL;
class LdCDlgProjection;

// "Reproject Single Point": converts the typed point from the "Convert
// from" page's system into the "Convert to" page's while the user types.
// Every failure shows in the result boxes.
class LdCDlgReprojectSinglePoint : public CDialogJUVL {
    Q_OBJECT
  public:
    explicit LdCDlgReprojectSinglePoint(QWidget *a_parent,
                                        const char *a_templateName = "ZYL_REPROJECT_SINGLE_POINT");
    ~LdCDlgReprojectSinglePoint() override;

    LdCDlgProjection &SourcePage() { return *m_sourcePage; }
    LdCDlgProjection &TargetPage() { return *m_targetPage; }

    // The last successful conversion; zero until one succeeds.
    Pt3d m_convertedPoint;
    bool m_createFeaturePoint = false;
    bool m_showCreateFeaturePoint = false;

  protected:
    bool OnInitDialog() override;
    void OnOK() override;

  private:
    // Which results a conversion pass writes.
    enum class Coordinates { xy, z, all };

    void ConnectPage(LdCDlgProjection &a_page);
    void Convert(Coordinates a_which);
    void WriteResults(const char *a_text, bool a_xy, bool a_z);
    void OnGeographicChanged(int a_geographic, QWidget *a_page);

    std::unique_ptr<LdCDlgProjection> m_sourcePage;
    std::unique_ptr<LdCDlgProjection> m_targetPage;
    CStaticJUVL *m_sourcePlaceholder;
    CStaticJUVL *m_targetPlaceholder;
    CEditJUVLFloat *m_inputs[3];
    CEditJUVL *m_results[3];
    CBitmapFrame *m_arrows[3];
    CToggleBoxJUVL *m_createFeaturePointBox;
    QLabel *m_xLabel;
    QLabel *m_yLabel;
    QLabel *m_latitudeLabel;
    QLabel *m_longitudeLabel;
    bool m_initialising = true;
    bool m_sourceGeographic = false;
    std::vector<boost::signals2::scoped_connection> m_connections;
};

} // namespace zyl
