#include "Shared1/cad_convert/KmzConverter.h"

#include "Shared1/filesystem/NativePath.h"

#include <gdal.h>
#include <gdal_utils.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace zyl {

namespace {

struct DatasetCloser {
    void operator()(void *a_dataset) const {
        if (a_dataset)
            GDALClose(a_dataset);
    }
};
using Dataset = std::unique_ptr<void, DatasetCloser>;

} // namespace

bool ConvertDrawingFileToKmz(std::string a_dxfPath, std::string a_kmzPath,
                             const std::string &a_sourceWkt) {
    std::filesystem::path dxf, kmz;
    if (!zyl_filesystem::NativePath(a_dxfPath, dxf) || !zyl_filesystem::NativePath(a_kmzPath, kmz))
        return false;
    GDALAllRegister();
    const char *const allowed[] = {"DXF", nullptr};
    const Dataset source(
        GDALOpenEx(dxf.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY, allowed, nullptr, nullptr));
    if (!source)
        return false;

    // LIBKML zips a .kmz itself; the plain KML driver is the fallback for a
    // GDAL built without it.
    const char *driver = GDALGetDriverByName("LIBKML") ? "LIBKML" : "KML";
    std::vector<std::string> options{"-f", driver, "-skipfailures"};
    if (!a_sourceWkt.empty())
        options.insert(options.end(), {"-s_srs", a_sourceWkt, "-t_srs", "EPSG:4326"});
    std::vector<char *> argv;
    for (std::string &option : options)
        argv.push_back(option.data());
    argv.push_back(nullptr);
    GDALVectorTranslateOptions *translate = GDALVectorTranslateOptionsNew(argv.data(), nullptr);
    if (!translate)
        return false;
    std::error_code ignored;
    std::filesystem::remove(kmz, ignored);
    GDALDatasetH sources[] = {source.get()};
    int failed = 0;
    const Dataset written(
        GDALVectorTranslate(kmz.c_str(), nullptr, 1, sources, translate, &failed));
    GDALVectorTranslateOptionsFree(translate);
    return written && !failed;
}

} // namespace zyl
