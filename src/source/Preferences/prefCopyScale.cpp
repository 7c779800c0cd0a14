#include "source/Preferences/prefCopyScale.h"

namespace {
struct CopyScalePreferences {
    bool ask = true;
    double scale = 1.0;
};

CopyScalePreferences &CopyScalePreferenceValues() {
    static CopyScalePreferences values;
    return values;
}
} // namespace

bool prefCopyAskScale() { return CopyScalePreferenceValues().ask; }

void prefSetCopyAskScale(bool ask) { CopyScalePreferenceValues().ask = ask; }

double prefCopyScale() { return CopyScalePreferenceValues().scale; }

void prefSetCopyScale(double scale) { CopyScalePreferenceValues().scale = scale; }
