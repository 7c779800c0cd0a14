#pragma once

#include "source/display/EDispAtt.h"
#include "zydf/ZfHid.h"

// A copy of the DEM display options for the DEM page and for a project saved
// as a model data file (group "DEM"). Fields are named after their keys in
// the file; the DEM contours switch is not stored.
class EDispOptsDEM {
  public:
    // Copies the program-wide values.
    EDispOptsDEM();

    // Copies the values back, the contours switch into the DEM contour
    // options.
    void Apply() const;
    void Write(zf_hid_t parent, int compression) const;
    // A missing group, property or attribute subgroup leaves its value.
    void Read(zf_hid_t parent);

    EDispAttPoint m_dempointatt;
    EDispAttLine m_demstreamatt;
    EDispAttFill m_demwatershedatt;
    EDispAttFill m_demflowdirectionatt;
    EDispAttFill m_demflowaccumulationatt;
    EDispAttFill m_demflatcellatt;
    EDispAttFill m_demnodatacellatt;
    EDispAttFill m_demdepressioncellatt;
    int m_demdisplaystep = 1;
    double m_demminaccumdisplay = 0.0;
    bool m_displaydembasinpatterns = false;
    bool m_demcontours = false;
    bool m_demcolorfillbasinsatt = false;
    bool m_demfillbasinboundaryonlyatt = false;

  private:
    // Calls `visit` with each attribute and its program-wide counterpart.
    template <class Self, class Visit>
    static void ForEachMirroredAttribute(Self &self, Visit visit);
};
