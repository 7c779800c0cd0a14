#include "source/Preferences/stZMagnificationPref.h"

namespace {

double &ZMagnificationPreference() {
    static double preference = 1.0;
    return preference;
}

} // namespace

void stSetZMagnificationPref(double zMagnification) { ZMagnificationPreference() = zMagnification; }

double stGetZMagnificationPref() { return ZMagnificationPreference(); }
