#pragma once

#include "source/display/EDispAtt.h"
#include "zydf/ZfHid.h"

// A copy of the TIN drainage display options for the TIN drainage page and
// for a project saved as a model data file (group "TIN Drainage"). Fields
// are named after their keys in the file.
class EDispOptsTINDrain {
  public:
    // Copies the program-wide values.
    EDispOptsTINDrain();

    // Copies the values back; of the outlet names and the basin fill only
    // the display flag.
    void Apply() const;
    void Write(zf_hid_t parent, int compression) const;
    // A missing group, property or attribute subgroup leaves its value.
    void Read(zf_hid_t parent);

    EDispAttPoint m_terminiatt;
    EDispAttLine m_channelnetworkatt;
    EDispAttLine m_drainageunitsatt;
    EDispAtt m_termininameatt;
    EDispAtt m_filldrainageunitsatt;
    // Only its display flag is used: the DEM's basin patterns switch.
    EDispAtt m_displaydembasinpatterns;
    EDispAttFill m_pipeatt;
    // The flow paths are line attributes: `pattern` carries their width.
    EDispAttFill m_downoveratt;
    EDispAttFill m_downchannelatt;
    EDispAttFill m_upoveratt;
    EDispAttFill m_upchannelatt;
    int m_numflowtris = 0;

  private:
    // Calls `visit` with each attribute copied whole and its program-wide
    // counterpart, in table order.
    template <class Self, class Visit>
    static void ForEachMirroredAttribute(Self &self, Visit visit);
    // Calls `visit` with each attribute's key and attribute in file order.
    template <class Self, class Visit> static void ForEachStoredAttribute(Self &self, Visit visit);
};
