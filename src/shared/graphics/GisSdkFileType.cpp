#include "shared/graphics/GisSdkFileType.h"

#include "Shared1/filesystem/PathParts.h"
#include "Shared1/util/string.h"

#include <gdal.h>

#include <set>
#include <sstream>

namespace {

bool Capable(GDALDriverH driver, const char *capability) {
    const char *value = GDALGetMetadataItem(driver, capability, nullptr);
    return value && std::string(value) == "YES";
}

// The extensions of every raster or vector driver that opens files, asked once.
const std::set<std::string> &ReadableExtensions() {
    static const std::set<std::string> extensions = [] {
        GDALAllRegister();
        std::set<std::string> found;
        for (int i = 0; i < GDALGetDriverCount(); ++i) {
            GDALDriverH driver = GDALGetDriver(i);
            if (!Capable(driver, GDAL_DCAP_OPEN) ||
                !(Capable(driver, GDAL_DCAP_RASTER) || Capable(driver, GDAL_DCAP_VECTOR)))
                continue;
            const char *list = GDALGetMetadataItem(driver, GDAL_DMD_EXTENSIONS, nullptr);
            std::istringstream words(list ? list : "");
            std::string extension;
            while (words >> extension)
                found.insert(zus::to_lower_copy(extension));
        }
        return found;
    }();
    return extensions;
}

} // namespace

bool IsGisSdkFileType(const std::string &path) {
    const std::string extension = zus::to_lower_copy(zyl_filesystem::Extension(path));
    return !extension.empty() && ReadableExtensions().count(extension) > 0;
}

const std::string &GM_GetFilterString() {
    static const std::string filter = [] {
        std::string patterns;
        for (const std::string &extension : ReadableExtensions())
            patterns += "*." + extension + ";";
        return "All Supported Files|" + patterns + "w001001.adf;arc.adf;dblbnd.adf;lab.adf|";
    }();
    return filter;
}
