#pragma once

#include "source/display/EDispAtt.h"
#include "zydf/ZfHid.h"

// A copy of the scatter set display options for the "Scatter Point" page and
// for a project saved as a model data file (group "Scatter"). Fields are
// named after their keys in the file. The contour settings of scatter sets
// are not part of it.
class EDispOptsScatter {
  public:
    // Copies the point-symbol switch and the two text attributes.
    EDispOptsScatter();

    // Copies them back; the data colour interval and its range travel
    // through the file only.
    void Apply() const;
    void Write(zf_hid_t parent, int compression) const;
    // A missing group, property or attribute subgroup leaves its value.
    void Read(zf_hid_t parent);

    bool m_datacolorinterval = false;
    double m_mindatacolorval = 0.0;
    double m_maxdatacolorval = 0.0;
    int m_display2Ddatasymbol = 1;
    EDispAttFont m_2Dscattereddatanumberatt;
    EDispAttFont m_2Dscattereddatavaluesatt;

  private:
    void ReadOpenGroup(zf_hid_t group);
};
