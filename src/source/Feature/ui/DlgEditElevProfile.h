#pragma once
// "Edit Elevations": a plot of the elevations along a path, as built and as
// the user changes them (by typing the current point's value, dragging
// points, a constant, an offset, or interpolating between selected points).
// Subclasses build the profile from their data and write the edited
// elevations back on OK; nothing outside the dialog changes before that.
#include "Shared1/mfc/controls/DialogJUVL.h"
#include "Shared1/plot/ui/EEditablePlotHost.h"
#include "source/Feature/ElevProfile.h"

#include <memory>

namespace plot {
class EEditablePlot;
}

namespace zyl {

class CEditJUVLFloat;
class PlotCanvas;

class CDlgEditElevProfile : public CDialogJUVL, public plot::EEditablePlotHost {
    Q_OBJECT
  public:
    static constexpr int IDD_EDIT_ELEVATIONS = 4258;
    static constexpr int IDC_PROFILE_GROUP = 1023;
    static constexpr int IDC_PLOT_CANVAS = 1005;
    static constexpr int IDC_OFFSET = 1009;
    static constexpr int IDC_CONSTANT = 1008;
    static constexpr int IDC_SNAP_ROADWAY = 2171;
    static constexpr int IDC_ELEVATION_LABEL = 2810;
    static constexpr int IDC_ELEVATION = 1020;
    static constexpr int IDC_INTERPOLATE = 1022;

    // With the snap flag the "Snap roadway profile to culvert" button shows.
    explicit CDlgEditElevProfile(bool a_snap);
    ~CDlgEditElevProfile() override;

    const ElevProfile &GetProfile() const { return m_profile; }
    plot::EEditablePlot *GetPlot() const { return m_plot.get(); }

    void OnPlotPointMoved(int a_series, const QPointF *a_newPosition) override;
    void OnPlotPointSelected(int a_series) override;

  protected:
    bool OnInitDialog() override;
    virtual void UpdatePlot();
    virtual void SnapRoadwayToCulvert() {}
    // Fills the profile (and the subclass's matching list), or ends the
    // dialog with Cancel.
    virtual void BuildProfile() = 0;
    void UpdateElevationEdit();

    void OnElevationChanged();
    void OnConstantElevation();
    void OnOffsetElevations();
    void OnInterpolate();

    ElevProfile m_profile;

  private:
    CEditJUVLFloat *m_elevation;
    PlotCanvas *m_canvas;
    bool m_snap;
    std::unique_ptr<plot::EEditablePlot> m_plot;
};

} // namespace zyl
