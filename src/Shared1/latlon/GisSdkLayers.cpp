#include "Shared1/latlon/GisSdkLayers.h"

#include "Shared1/filesystem/NativePath.h"
#include "Shared1/latlon/GisSdk.h"

#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct LoadedLayer {
    // A GDAL dataset serves one thread at a time.
    std::mutex use;
    GDALDatasetUniquePtr dataset;
    GmProjection projection;
    std::string name;
};
using LoadedLayerPtr = std::shared_ptr<LoadedLayer>;

// The loaded layers by handle. A layer handed out stays alive until its user
// lets go, so closing it while another thread exports it is safe.
class LayerRegistry {
  public:
    // 0 once every handle has been used.
    GM_LayerHandle_t Add(LoadedLayerPtr a_layer) {
        std::lock_guard lock(m_mutex);
        if (m_last == std::numeric_limits<GM_LayerHandle_t>::max())
            return 0;
        m_layers.emplace(++m_last, std::move(a_layer));
        return m_last;
    }
    LoadedLayerPtr Find(GM_LayerHandle_t a_handle) const {
        std::lock_guard lock(m_mutex);
        auto found = m_layers.find(a_handle);
        return found == m_layers.end() ? nullptr : found->second;
    }
    std::vector<LoadedLayerPtr> All() const {
        std::lock_guard lock(m_mutex);
        std::vector<LoadedLayerPtr> layers;
        for (const auto &[handle, layer] : m_layers)
            layers.push_back(layer);
        return layers;
    }
    bool Remove(GM_LayerHandle_t a_handle) {
        LoadedLayerPtr removed; // closed after the lock is let go
        std::lock_guard lock(m_mutex);
        auto found = m_layers.find(a_handle);
        if (found == m_layers.end())
            return false;
        removed = std::move(found->second);
        m_layers.erase(found);
        return true;
    }

  private:
    mutable std::mutex m_mutex;
    std::map<GM_LayerHandle_t, LoadedLayerPtr> m_layers;
    GM_LayerHandle_t m_last = 0;
};

LayerRegistry &Layers() {
    static LayerRegistry registry;
    return registry;
}

void RegisterDrivers() {
    static std::once_flag registered;
    std::call_once(registered, [] { GDALAllRegister(); });
}

// Brings a layer's points to longitudes and latitudes through the projection
// engine, so that exports follow the same datum rules as every conversion.
class ToLonLat final : public OGRCoordinateTransformation {
  public:
    explicit ToLonLat(const GmProjection &a_source) : m_source(a_source) {}

    OGRSpatialReference *GetSourceCS() override { return nullptr; }
    OGRSpatialReference *GetTargetCS() override { return nullptr; }

    int Transform(int a_count, double *a_x, double *a_y, double *, double *,
                  int *a_success) override {
        const size_t count = a_count > 0 ? size_t(a_count) : 0;
        std::vector<double> pairs(2 * count);
        for (size_t i = 0; i < count; ++i) {
            pairs[2 * i] = a_x[i];
            pairs[2 * i + 1] = a_y[i];
        }
        const GmProjection target = LaGeographicWgs84Record();
        const bool projected =
            count <= std::numeric_limits<uint32_t>::max() &&
            GM_ProjectPointList(pairs.data(), uint32_t(count), 0, &m_source, &target) == 0;
        for (size_t i = 0; i < count; ++i) {
            if (projected) {
                a_x[i] = pairs[2 * i];
                a_y[i] = pairs[2 * i + 1];
            }
            if (a_success)
                a_success[i] = projected;
        }
        return projected;
    }

    // The interface hands out owning raw pointers.
    OGRCoordinateTransformation *Clone() const override { return new ToLonLat(m_source); }
    OGRCoordinateTransformation *GetInverse() const override { return nullptr; }

  private:
    GmProjection m_source;
};

// A name that no layer of the file has yet.
std::string UniqueLayerName(std::set<std::string> &a_taken, const std::string &a_name) {
    const std::string base = a_name.empty() ? "layer" : a_name;
    std::string name = base;
    for (int number = 2; a_taken.count(name); ++number)
        name = base + " (" + std::to_string(number) + ")";
    a_taken.insert(name);
    return name;
}

bool CopyFeaturesAsLonLat(LoadedLayer &a_layer, GDALDataset &a_out, OGRSpatialReference &a_lonLat,
                          std::set<std::string> &a_names) {
    std::lock_guard lock(a_layer.use);
    ToLonLat toLonLat(a_layer.projection);
    const int sourceCount = a_layer.dataset->GetLayerCount();
    for (OGRLayer *source : a_layer.dataset->GetLayers()) {
        const std::string name =
            sourceCount == 1 ? a_layer.name : a_layer.name + " " + source->GetName();
        OGRLayer *target =
            a_out.CreateLayer(UniqueLayerName(a_names, name).c_str(), &a_lonLat, wkbUnknown);
        if (!target)
            return false;
        OGRFeatureDefn *fields = source->GetLayerDefn();
        for (int i = 0; i < fields->GetFieldCount(); ++i)
            if (target->CreateField(fields->GetFieldDefn(i)) != OGRERR_NONE)
                return false;
        source->ResetReading();
        for (const OGRFeatureUniquePtr &feature : *source) {
            OGRGeometry *geometry = feature->GetGeometryRef();
            if (!geometry)
                continue;
            if (geometry->transform(&toLonLat) != OGRERR_NONE)
                return false;
            OGRFeature copy(target->GetLayerDefn());
            if (copy.SetFrom(feature.get()) != OGRERR_NONE ||
                target->CreateFeature(&copy) != OGRERR_NONE)
                return false;
        }
    }
    return true;
}

// A folder of our own beside the target, so that the finished file can be
// renamed over it and a failed export leaves the old file alone.
class StagingFolder {
  public:
    explicit StagingFolder(const std::filesystem::path &a_target) {
        const std::filesystem::path parent =
            a_target.has_parent_path() ? a_target.parent_path() : ".";
        std::string pattern = (parent / ".export-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~StagingFolder() {
        std::error_code ignored;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ignored);
    }
    StagingFolder(const StagingFolder &) = delete;
    StagingFolder &operator=(const StagingFolder &) = delete;

    // Empty when the folder could not be made.
    const std::filesystem::path &Path() const { return m_path; }

  private:
    std::filesystem::path m_path;
};

int ExportKmz(const std::filesystem::path &a_target, const std::vector<LoadedLayerPtr> &a_layers) {
    GDALDriver *libkml = GetGDALDriverManager()->GetDriverByName("LIBKML");
    if (!libkml)
        return GM_ERROR_NOT_SUPPORTED;
    const StagingFolder staging(a_target);
    if (staging.Path().empty())
        return GM_ERROR_FAILED;
    const std::filesystem::path staged = staging.Path() / "export.kmz";
    {
        GDALDatasetUniquePtr out(libkml->Create(staged.c_str(), 0, 0, 0, GDT_Unknown, nullptr));
        if (!out)
            return GM_ERROR_FAILED;
        OGRSpatialReference lonLat;
        lonLat.SetWellKnownGeogCS("WGS84");
        lonLat.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
        std::set<std::string> names;
        for (const LoadedLayerPtr &layer : a_layers)
            if (!CopyFeaturesAsLonLat(*layer, *out, lonLat, names))
                return GM_ERROR_FAILED;
    } // the driver writes the file as it closes
    std::error_code error;
    if (std::filesystem::file_size(staged, error) == 0 || error)
        return GM_ERROR_FAILED;
    std::filesystem::rename(staged, a_target, error);
    return error ? GM_ERROR_FAILED : 0;
}

} // namespace

int GM_LoadRectifiedLayer(const char *a_path, GM_LayerHandle_t *a_layer, uint32_t,
                          const GmGroundControlPoint *, uint32_t a_numControlPoints,
                          const GmProjection *a_projection) {
    if (!a_layer)
        return GM_ERROR_FAILED;
    *a_layer = 0;
    if (a_numControlPoints)
        return GM_ERROR_NOT_SUPPORTED;
    std::filesystem::path native;
    if (!a_path || !a_projection || !zyl_filesystem::NativePath(a_path, native))
        return GM_ERROR_FAILED;
    RegisterDrivers();
    auto loaded = std::make_shared<LoadedLayer>();
    loaded->dataset.reset(GDALDataset::Open(native.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY));
    if (!loaded->dataset)
        return GM_ERROR_FAILED;
    loaded->projection = *a_projection;
    loaded->name = native.stem().string();
    *a_layer = Layers().Add(std::move(loaded));
    return *a_layer ? 0 : GM_ERROR_FAILED;
}

int GM_ExportVector(const char *a_path, int a_format, GM_LayerHandle_t a_layer,
                    const GmRectangle *a_bounds, uint32_t, const void *a_options) {
    if (a_format != GM_EXPORT_KMZ || a_bounds || a_options)
        return GM_ERROR_NOT_SUPPORTED;
    std::vector<LoadedLayerPtr> layers;
    if (a_layer == 0)
        layers = Layers().All();
    else if (LoadedLayerPtr layer = Layers().Find(a_layer))
        layers.push_back(std::move(layer));
    if (layers.empty())
        return GM_ERROR_INVALID_LAYER;
    std::filesystem::path native;
    if (!a_path || !zyl_filesystem::NativePath(a_path, native))
        return GM_ERROR_FAILED;
    return ExportKmz(native, layers);
}

int GM_CloseLayer(GM_LayerHandle_t a_layer) {
    return Layers().Remove(a_layer) ? 0 : GM_ERROR_INVALID_LAYER;
}

namespace {

const char *ElevationDriverName(int a_format) {
    switch (a_format) {
    case GM_EXPORT_ELEV_GEOTIFF:
        return "GTiff";
    case GM_EXPORT_ELEV_ARC_ASCII:
        return "AAIGrid";
    case GM_EXPORT_ELEV_GRIDFLOAT:
        return "EHdr";
    case GM_EXPORT_ELEV_USGS_DEM:
        return "USGSDEM";
    case GM_EXPORT_ELEV_DTED:
        return "DTED";
    case GM_EXPORT_ELEV_XYZ:
        return "XYZ";
    default:
        return nullptr;
    }
}

} // namespace

int GM_CreateCustomElevGridLayer(const char *a_description, const GmProjection *a_projection,
                                 double a_topLeftX, double a_topLeftY, double a_spacingX,
                                 double a_spacingY, uint32_t a_width, uint32_t a_height,
                                 const float *a_grid, int a_layout, float a_noData,
                                 GM_LayerHandle_t *a_layer) {
    if (!a_layer)
        return GM_ERROR_FAILED;
    *a_layer = 0;
    if (a_layout != GM_GRID_LAYOUT_FLOAT32)
        return GM_ERROR_NOT_SUPPORTED;
    if (!a_grid || a_width == 0 || a_height == 0 || a_width > INT32_MAX || a_height > INT32_MAX)
        return GM_ERROR_FAILED;
    RegisterDrivers();
    GDALDriver *memory = GetGDALDriverManager()->GetDriverByName("MEM");
    if (!memory)
        return GM_ERROR_NOT_SUPPORTED;
    auto loaded = std::make_shared<LoadedLayer>();
    loaded->dataset.reset(memory->Create("", int(a_width), int(a_height), 1, GDT_Float32, nullptr));
    if (!loaded->dataset)
        return GM_ERROR_FAILED;
    // GDAL places the corner of the top-left cell, not its centre.
    double corner[6] = {a_topLeftX - a_spacingX / 2, a_spacingX, 0,
                        a_topLeftY + a_spacingY / 2, 0,          -a_spacingY};
    loaded->dataset->SetGeoTransform(corner);
    GDALRasterBand *band = loaded->dataset->GetRasterBand(1);
    band->SetNoDataValue(a_noData);
    if (band->RasterIO(GF_Write, 0, 0, int(a_width), int(a_height), const_cast<float *>(a_grid),
                       int(a_width), int(a_height), GDT_Float32, 0, 0, nullptr) != CE_None)
        return GM_ERROR_FAILED;
    if (a_projection) {
        char wkt[8192] = {};
        OGRSpatialReference system;
        if (GM_SaveProjectionToString(a_projection, wkt, sizeof wkt, 0) == 0 &&
            system.importFromWkt(wkt) == OGRERR_NONE)
            loaded->dataset->SetSpatialRef(&system);
        loaded->projection = *a_projection;
    }
    loaded->name = a_description ? a_description : "";
    *a_layer = Layers().Add(std::move(loaded));
    return *a_layer ? 0 : GM_ERROR_FAILED;
}

int GM_ExportElevation(const char *a_path, int a_format, GM_LayerHandle_t a_layer,
                       const GmRectangle *a_bounds, uint32_t a_width, uint32_t a_height, uint32_t,
                       int a_elevUnits) {
    const char *driverName = ElevationDriverName(a_format);
    if (!driverName || a_bounds)
        return GM_ERROR_NOT_SUPPORTED;
    const LoadedLayerPtr layer = Layers().Find(a_layer);
    if (!layer)
        return GM_ERROR_INVALID_LAYER;
    std::filesystem::path native;
    if (!a_path || !zyl_filesystem::NativePath(a_path, native))
        return GM_ERROR_FAILED;
    RegisterDrivers();
    GDALDriver *driver = GetGDALDriverManager()->GetDriverByName(driverName);
    if (!driver)
        return GM_ERROR_NOT_SUPPORTED;
    std::lock_guard lock(layer->use);
    GDALDataset &source = *layer->dataset;
    if (source.GetRasterCount() != 1 || uint32_t(source.GetRasterXSize()) != a_width ||
        uint32_t(source.GetRasterYSize()) != a_height)
        return GM_ERROR_NOT_SUPPORTED;
    source.GetRasterBand(1)->SetUnitType(a_elevUnits == GM_ELEV_UNITS_FEET ? "ft" : "m");
    const StagingFolder staging(native);
    if (staging.Path().empty())
        return GM_ERROR_FAILED;
    const std::filesystem::path staged = staging.Path() / native.filename();
    {
        GDALDatasetUniquePtr out(
            driver->CreateCopy(staged.c_str(), &source, FALSE, nullptr, nullptr, nullptr));
        if (!out)
            return GM_ERROR_FAILED;
    }
    // Formats of several files (a header beside the cells) move together.
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator(staging.Path(), error)) {
        std::filesystem::rename(entry.path(), native.parent_path() / entry.path().filename(),
                                error);
        if (error)
            return GM_ERROR_FAILED;
    }
    return error ? GM_ERROR_FAILED : 0;
}

int GM_LoadMapInfoCoordSys(const std::string &a_clause, GmProjection *a_projection) {
    if (!a_projection)
        return GM_ERROR_FAILED;
    // A clause GDAL cannot read is an answer, not a fault to print.
    CPLErrorHandlerPusher quiet(CPLQuietErrorHandler);
    OGRSpatialReference srs;
    if (srs.importFromMICoordSys(a_clause.c_str()) != OGRERR_NONE || srs.IsLocal() || srs.IsEmpty())
        return GM_ERROR_FAILED;
    char *wkt = nullptr;
    const OGRErr exported = srs.exportToWkt(&wkt);
    const std::string text = wkt ? wkt : "";
    CPLFree(wkt);
    if (exported != OGRERR_NONE)
        return GM_ERROR_FAILED;
    GmProjection record;
    if (GM_LoadProjectionText(text, &record) != 0)
        return GM_ERROR_FAILED;
    *a_projection = record;
    return 0;
}

int GM_SaveMapInfoCoordSys(const GmProjection *a_projection, std::string &a_clause) {
    std::vector<char> wkt(16384);
    if (!a_projection ||
        GM_SaveProjectionToString(a_projection, wkt.data(), static_cast<uint32_t>(wkt.size()), 0))
        return GM_ERROR_FAILED;
    OGRSpatialReference srs;
    if (srs.SetFromUserInput(wkt.data()) != OGRERR_NONE)
        return GM_ERROR_FAILED;
    char *clause = nullptr;
    const OGRErr exported = srs.exportToMICoordSys(&clause);
    const std::string text = clause ? clause : "";
    CPLFree(clause);
    if (exported != OGRERR_NONE || text.empty())
        return GM_ERROR_FAILED;
    // GDAL's text starts with the keyword the line carries.
    constexpr std::string_view keyword = "CoordSys ";
    a_clause = text.rfind(keyword, 0) == 0 ? text.substr(keyword.size()) : text;
    return 0;
}
