#pragma once

#include "source/display/EDispAtt.h"
#include "zydf/ZfHid.h"

#include <array>

// A copy of the hydrologic tree's and the hydrograph icons' display options
// for the hydrologic modelling page and for a project saved as a model data
// file (group "Hydro"). Fields are named after their keys in the file.
class EDispOptsHydro {
  public:
    // Copies the program-wide values.
    EDispOptsHydro();

    void Apply() const;
    // The outlet icon and the ratio flags are not stored.
    void Write(zf_hid_t parent, int compression) const;
    // A missing group, subgroup or property leaves its value.
    void Read(zf_hid_t parent);

    EDispAttLine m_displayoutletconnections;
    EDispAttLine m_displaybasinconnections;
    EDispAttLine m_displaydivertconnections;
    EDispAttSymbol m_outlettreeatt;
    EDispAttSymbol m_reservoirtreeatt;
    EDispAttSymbol m_basintreeatt;
    EDispAttSymbol m_diversiontreeatt;
    EDispAttSymbol m_sinktreeatt;
    EDispAttSymbol m_sourcetreeatt;
    EDispAttFont m_hectreenamesatt;
    bool m_autoscaletreeicons = true;
    // Hydrograph icon size in pixels.
    int m_hydroboxwidth = 22;
    int m_hydroboxheight = 22;
    int m_diversionarrowsize = 15;
    // 0 in the hydrologic modelling module only, 1 always, 2 never.
    int m_displaytree = 0;
    int m_displayhydroicons = 0;
    int m_square = 0;
    int m_hydrolegend = 1;
    int m_hydrolabels = 0;
    std::array<int, 9> m_ratios{};

  private:
    // Calls `visit` with each attribute and its program-wide counterpart.
    template <class Self, class Visit>
    static void ForEachMirroredAttribute(Self &self, Visit visit);
    // Calls `visit` with each stored attribute's key and attribute in file
    // order.
    template <class Self, class Visit> static void ForEachStoredAttribute(Self &self, Visit visit);
    // Calls `visit` with each stored plain value's key and value in file
    // order, the autoscale flag left out.
    template <class Self, class Visit> static void ForEachStoredValue(Self &self, Visit visit);
    void ReadOpenGroup(zf_hid_t group);
};
