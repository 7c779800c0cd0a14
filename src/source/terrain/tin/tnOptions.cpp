#include "source/terrain/tin/tnOptions.h"

#include "Shared1/settings/SettingsAccess.h"

namespace {

constexpr const char *kSection = "TIN Options";

void tnoReadInt(const char *key, int &option, int fallback) {
    if (!stLookupSetting(kSection, key, option))
        option = fallback;
}

void tnoReadDouble(const char *key, double &option, double fallback) {
    if (!stLookupSettingAlt(kSection, key, option))
        option = fallback;
}

} // namespace

TinOptions &tnOptions() {
    static TinOptions options;
    return options;
}

void tnReadTinOptions() {
    TinOptions &o = tnOptions();
    const TinOptions defaults;
    tnoReadInt("fg_triangleoptimizationtype", o.triangleOptimizationType,
               defaults.triangleOptimizationType);
    tnoReadInt("fg_breaklineinterpmethod", o.breaklineInterpolationMethod,
               defaults.breaklineInterpolationMethod);
    tnoReadDouble("fg_maxedgelen", o.maxEdgeLength, defaults.maxEdgeLength);
    tnoReadDouble("fg_bias", o.bias, defaults.bias);
    tnoReadDouble("fg_dupvertextol", o.duplicateVertexTolerance, defaults.duplicateVertexTolerance);
    tnoReadDouble("fg_maxfilterangle", o.maxFilterAngle, defaults.maxFilterAngle);
}

void tnWriteTinOptions(std::FILE *file) {
    std::fputs("\n[TIN Options]\n", file);
    const TinOptions &o = tnOptions();
    stSetIntSetting(kSection, "fg_triangleoptimizationtype", o.triangleOptimizationType);
    stSetIntSetting(kSection, "fg_breaklineinterpmethod", o.breaklineInterpolationMethod);
    stSetDoubleSetting(kSection, "fg_maxedgelen", o.maxEdgeLength);
    stSetDoubleSetting(kSection, "fg_bias", o.bias);
    stSetDoubleSetting(kSection, "fg_dupvertextol", o.duplicateVertexTolerance);
    stSetDoubleSetting(kSection, "fg_maxfilterangle", o.maxFilterAngle);
}

int tnGetTriangleOptimizationType() { return tnOptions().triangleOptimizationType; }

double tnGetOptimizationBias() { return tnOptions().bias; }
