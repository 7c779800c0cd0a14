#pragma once

#include "zydf/ZfHid.h"

// A copy of the view-wide display settings for the options pages and for a
// project saved as a model data file (group "Settings"): for now the view's
// z magnification and its automatic switch.
class EDispOptsSettings {
  public:
    // The view's z magnification; the automatic switch starts off.
    EDispOptsSettings();

    void Write(zf_hid_t parent, int compression) const;
    // Both values take effect on the view while they are read; a z
    // magnification outside (0.000001, 1000000) is ignored.
    void Read(zf_hid_t parent);

    double m_zmag = 1.0;
    bool m_autozmag = false;

  private:
    void ReadOpenGroup(zf_hid_t group);
};
