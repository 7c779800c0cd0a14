#pragma once

#include "source/display/EDispAtt.h"
#include "source/display/dpLightingPageRules.h"
#include "zydf/ZfHid.h"

// A copy of the view-wide display settings (lighting, the drawing grid and
// the z magnification) for the lighting and grid pages and for a project
// saved as a model data file (group "Settings"). Fields are named after
// their keys in the file.
class EDispOptsSettings {
  public:
    // Copies the lighting, the drawing grid and the view's z magnification;
    // the automatic switch starts off.
    EDispOptsSettings();

    // Sets the lighting, the drawing grid and the view's snapping; the
    // background, the preview point, the z magnification and what is only
    // kept for the file stay here.
    void Apply() const;
    void Write(zf_hid_t parent, int compression) const;
    // The z magnification and its automatic switch take effect on the view
    // while they are read; a z magnification outside (0.000001, 1000000) is
    // ignored. A group without one of the grid increments or the grid
    // spacing throws the model data file error.
    void Read(zf_hid_t parent);
    // Whether this record shows any part of the drawing grid.
    bool ShowsDrawingGrid() const;

    EDispAtt m_bkgrdcolor;
    // Display flag: snap to grid; colour: the grid's.
    EDispAttFill m_snap;
    // The coordinate texts of the grid lines.
    EDispAttFill m_ygrid;
    EDispAttFill m_xgrid;
    int m_light = 0;
    int m_smooth = 0;
    int m_ystep = 1;
    int m_axisspacing = 5;
    int m_xstep = 1;
    int m_gridpointspacing = 1;
    int m_gridlinespacing = 5;
    double m_ambient = 0.0;
    double m_diffuse = 0.0;
    double m_gridspacing = 10.0;
    // Where the light shows on the lighting page's preview, in its pixels.
    dpLightPoint m_ptLightDisplay;
    // On the light-position disc, within the unit circle.
    dpLightPoint m_ptLightPos;
    bool m_displayaxis = false;
    bool m_displaygridpoints = false;
    bool m_displaygridlines = false;
    double m_zmag = 1.0;
    // Only read from a file.
    double m_spacing = 0.0;
    // Written as 0, never used.
    int m_axissize = 0;
    int m_lineinc = 0;
    int m_pointinc = 0;
    bool m_reserved = false;
    bool m_autozmag = false;

  private:
    void ReadOpenGroup(zf_hid_t group);
};
