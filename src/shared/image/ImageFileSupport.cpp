#include "shared/image/ImageFileSupport.h"

#include "Shared1/filesystem/PathParts.h"
#include "Shared1/util/string.h"
#include "shared/graphics/GisSdkFileType.h"
#include "shared/image/EImage.h"

#include <array>

namespace zyl::Image2 {

namespace {

// The pyramid mode is kept as an "ask" flag and a "build" flag.
struct ImagePreferences {
    bool askPyramids = false;
    bool buildPyramids = false;
    int tiffConversion = 2;
    int jpegLocations = 1;
};

ImagePreferences &Preferences() {
    static ImagePreferences preferences;
    return preferences;
}

bool IsPreferenceValue(int mode) { return mode >= 0 && mode <= 2; }

bool FilterHolds(const std::string &filter, const std::string &part) {
    return filter.find(part) != std::string::npos;
}

} // namespace

int GetPyramidMode() {
    const ImagePreferences &preferences = Preferences();
    return preferences.askPyramids ? 2 : preferences.buildPyramids ? 0 : 1;
}

void SetPyramidMode(int mode) {
    ImagePreferences &preferences = Preferences();
    if (mode == 0) {
        preferences.buildPyramids = true;
        preferences.askPyramids = false;
    } else if (mode == 1) {
        preferences.buildPyramids = false;
        preferences.askPyramids = false;
    } else if (mode == 2) {
        preferences.askPyramids = true;
    }
}

int GetTiffConversionMode() { return Preferences().tiffConversion; }

void SetTiffConversionMode(int mode) {
    if (IsPreferenceValue(mode))
        Preferences().tiffConversion = mode;
}

int GetJpegLocationMode() { return Preferences().jpegLocations; }

void SetJpegLocationMode(int mode) {
    if (IsPreferenceValue(mode))
        Preferences().jpegLocations = mode;
}

bool CanGisSdkRead(const std::string &path, const std::string &sdkFilter) {
    std::string extension = zus::to_lower_copy(zyl_filesystem::Extension(path));
    const std::string filter = zus::to_lower_copy(sdkFilter) + ";";
    if (FilterHolds(filter, "*." + extension + ";") || FilterHolds(filter, "*." + extension + "|"))
        return true;
    for (;;) {
        if (extension.empty()) {
            // The file name is searched as written in the lower-cased filter.
            const std::string name = zyl_filesystem::FilenameFromPath(path);
            static constexpr std::array<const char *, 4> kArcGridFiles{"w001001.adf", "arc.adf",
                                                                       "dblbnd.adf", "lab.adf"};
            bool arcGrid = false;
            for (const char *file : kArcGridFiles)
                arcGrid = arcGrid || FilterHolds(name, file);
            if (!arcGrid)
                return false;
            return FilterHolds(filter, name + "|") || FilterHolds(filter, name + ";");
        }
        if (FilterHolds(filter, "*." + extension + "*"))
            return true;
        extension.pop_back();
    }
}

bool CanGisSdkRead(const std::string &path) { return CanGisSdkRead(path, GM_GetFilterString()); }

bool IsSelfGeoreferenced(const std::string &extension, const EImage *image) {
    if (image)
        return image->IsGeoreferenced();
    const std::string lower = zus::to_lower_copy(extension);
    return lower == "sid" || lower == "ecw" || lower == "kap" || lower == "dxf" || lower == "shp";
}

GmProjection DefaultProjection() {
    return GmMakeProjection(GM_PRJ_UTM, GM_DATUM_NAD83, GM_PRJ_UNIT_METERS, {{GM_ATTR_ZONE, 12.0}});
}

int VerticalUnitsToSdkElevationUnits(int verticalUnits) {
    switch (verticalUnits) {
    case 1:
    case 5:
        return 4;
    case 11:
        return 6;
    case 15:
        return 2;
    default:
        return 0;
    }
}

int SdkElevationUnitsToVerticalUnits(int elevationUnits) { return elevationUnits == 4 ? 1 : 2; }

} // namespace zyl::Image2
