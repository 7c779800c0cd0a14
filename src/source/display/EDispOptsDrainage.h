#pragma once

#include "source/display/EDispAtt.h"
#include "zydf/ZfHid.h"

// A copy of the drainage display options (which basin data are written
// beside each basin, with which text, fill and centroid) for the drainage
// page and for a project saved as a model data file (group "Drainage").
// Fields are named after their keys in the file; the average precipitation
// switch has none and is not stored.
class EDispOptsDrainage {
  public:
    // Copies the program-wide values; of the basin data switches only the
    // display flags.
    EDispOptsDrainage();

    void Apply() const;
    void Write(zf_hid_t parent, int compression) const;
    // A missing group, property or attribute subgroup leaves its value.
    void Read(zf_hid_t parent);

    EDispAtt m_basinidsatt;
    EDispAtt m_basinnameatt;
    EDispAtt m_cnatt;
    EDispAtt m_averageprecipatt;
    EDispAtt m_showunitsatt;
    EDispAtt m_basinareasatt;
    EDispAtt m_basinslopesatt;
    EDispAtt m_overlanddistancesatt;
    EDispAtt m_basinaspectatt;
    EDispAtt m_basinlengthsatt;
    EDispAtt m_basinperimtersatt;
    EDispAtt m_basinshapesatt;
    EDispAtt m_basinsinuosityatt;
    EDispAtt m_basinelevationatt;
    EDispAtt m_maxflowdistanceatt;
    EDispAtt m_maxflowslopeatt;
    EDispAtt m_maxstreamlengthatt;
    EDispAtt m_maxstreamslopeatt;
    EDispAtt m_centroidtomfdistanceatt;
    EDispAtt m_centroidslopemfdsdatt;
    EDispAtt m_centroidmfdstreamdistanceatt;
    EDispAtt m_streamlengthsatt;
    EDispAtt m_streamslopesatt;
    EDispAtt m_flowdistanceatt;
    EDispAttFill m_colorfillbasinatt;
    EDispAttSymbol m_basincentroidatt;
    EDispAttFont m_basinattributeatt;
    bool m_displayflowpatterns = false;

  private:
    // Calls `visit` with each display-only switch and its program-wide
    // counterpart, in table order.
    template <class Self, class Visit> static void ForEachSwitch(Self &self, Visit visit);
    // Calls `visit` with each stored attribute's key and attribute in table
    // order.
    template <class Self, class Visit> static void ForEachStoredAttribute(Self &self, Visit visit);
};
