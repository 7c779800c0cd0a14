#pragma once

#include "source/display/EDispAtt.h"
#include "zydf/ZfHid.h"

// A copy of the TIN display options for the TIN page and for a project saved
// as a model data file (group "TIN"). Fields are named after their keys in
// the file; the three flags are not stored.
class EDispOptsTIN {
  public:
    // Copies the program-wide values.
    EDispOptsTIN();

    // Copies the values back, the flags into the soil group and land use
    // display and the active TIN's contour options.
    void Apply() const;
    void Write(zf_hid_t parent, int compression) const;
    // A missing group or attribute subgroup leaves its value.
    void Read(zf_hid_t parent);

    bool m_soilgroup = false;
    bool m_landuse = false;
    bool m_tincontours = false;

    EDispAttSymbol m_unlockedvertatt;
    EDispAttSymbol m_lockedvertatt;
    EDispAttPoint m_pitsatt;
    EDispAttPoint m_splitflow;
    EDispAttLine m_trianglesatt;
    EDispAttLine m_boundariesatt;
    EDispAttLine m_circumcirclesatt;
    EDispAttLine m_flatridgeedgesatt;
    EDispAttLine m_ridgesatt;
    EDispAttLine m_channeledgesatt;
    EDispAttLine m_flatchanneledgesatt;
    EDispAtt m_tinvectorsatt;
    EDispAtt m_flattrianglesatt;
    // Only its display flag mirrors the program-wide one.
    EDispAtt m_texturemap;
    EDispAttFont m_elevationsatt;
    EDispAttFont m_tinvertexnumbersatt;
    EDispAttFont m_tintrianglenumberdisplayatt;

  private:
    // Calls `visit` with each attribute but the texture map and its
    // program-wide counterpart, in table order.
    template <class Self, class Visit>
    static void ForEachMirroredAttribute(Self &self, Visit visit);
    // Calls `visit` with each attribute's key and attribute in file order.
    template <class Self, class Visit> static void ForEachStoredAttribute(Self &self, Visit visit);
};
