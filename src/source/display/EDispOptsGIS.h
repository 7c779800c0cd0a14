#pragma once

#include "source/display/EDispAtt.h"
#include "zydf/ZfHid.h"

// A copy of how the GIS module draws vector layers, for the "Shape Files"
// page and for a project saved as a model data file (group "GIS"). Fields
// are named after their keys in the file. The raster options of the GIS
// engine are not part of it.
class EDispOptsGIS {
  public:
    // Copies the GIS module's drawing settings; the point radius is the
    // whole part of the module's radius.
    EDispOptsGIS();

    void Apply() const;
    void Write(zf_hid_t parent, int compression) const;
    // A missing group or attribute subgroup leaves its value.
    void Read(zf_hid_t parent);

    EDispAttPoint m_pointatts;
    EDispAttLine m_lineatts;
    EDispAttLine m_polyatts;
    // Only its colour is used.
    EDispAttFill m_selectioncolor;

  private:
    template <class Self, class Visit> static void ForEachAttribute(Self &self, Visit visit);
};
