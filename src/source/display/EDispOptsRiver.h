#pragma once

#include "source/display/EDispAtt.h"
#include "zydf/ZfHid.h"

// A copy of the river schematic's display options for the river page and
// for a project saved as a model data file (group "River"). Fields are
// named after their keys in the file.
class EDispOptsRiver {
  public:
    // Copies the program-wide values.
    EDispOptsRiver();

    void Apply() const;
    void Write(zf_hid_t parent, int compression) const;
    // A missing group or attribute subgroup leaves its values; the fonts are
    // not in the file.
    void Read(zf_hid_t parent);

    EDispAtt m_rivhydschematt;
    EDispAtt m_rivhydiconatt;
    EDispAttLine m_rivhydschlineatt;
    EDispAttLine m_rivhydgeolineatt;
    EDispAttFill m_rivhydbcatt;
    EDispAttSymbol m_rivhydxsecicon;
    EDispAttSymbol m_rivhydreachicon;
    EDispAttSymbol m_rivhydlinkicon;
    EDispAttSymbol m_rivhydnodeicon;
    EDispAttFont m_rivhydrchnameatt;
    EDispAttFont m_rivhydxsecnameatt;

  private:
    // Calls `visit` with each attribute's key, the attribute and its
    // program-wide counterpart, in file order.
    template <class Self, class Visit> static void ForEachAttribute(Self &self, Visit visit);
};
