#include "shared/image/EImage.h"

#include "Shared1/filesystem/NativePath.h"
#include "Shared1/filesystem/PathParts.h"
#include "Shared1/latlon/GisSdk.h"
#include "Shared1/latlon/LaCoordinateSystem.h"
#include "Shared1/latlon/LaLatlon.h"
#include "Shared1/latlon/Transformers.h"
#include "shared/general/gen_messages.h"
#include "shared/image/ExportFormats.h"
#include "shared/image/OnlineSources.h"

#include <cpl_conv.h>
#include <cpl_string.h>
#include <gdal.h>
#include <gdal_utils.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zyl {

namespace {

struct ImageExportDriver {
    bool elevation;
    int code;
    const char *driver;
};

// The GIS library's writer of each export code; codes without one here are
// refused.
constexpr ImageExportDriver kImageExportDrivers[] = {
    {false, 0, "GTiff"},  {false, 1, "JPEG"}, {false, 2, "PNG"},         {false, 3, "HFA"},
    {false, 4, "BMP"},    {false, 6, "EHdr"}, {false, 7, "JP2OpenJPEG"}, {false, 8, "NITF"},
    {true, 9, "GTiff"},   {true, 1, "EHdr"},  {true, 2, "HFA"},          {true, 3, "GSAG"},
    {true, 4, "GSBG"},    {true, 5, "GS7BG"}, {true, 6, "USGSDEM"},      {true, 7, "XYZ"},
    {true, 8, "AAIGrid"}, {true, 11, "EHdr"}, {true, 12, "DTED"},
};

const char *ImageExportDriverName(bool elevation, int code) {
    for (const ImageExportDriver &entry : kImageExportDrivers)
        if (entry.elevation == elevation && entry.code == code)
            return entry.driver;
    return nullptr;
}

std::string ImageNativePath(const std::string &path) {
    std::filesystem::path native;
    return zyl_filesystem::NativePath(path, native) ? native.string() : std::string();
}

std::vector<std::shared_ptr<EImage>> &MutableImageList() {
    static std::vector<std::shared_ptr<EImage>> images;
    return images;
}

[[noreturn]] void ThrowOnlineLayerError(const std::string &text) {
    throw std::runtime_error(text + " The error ID is: " + std::to_string(CPLGetLastErrorNo()));
}

// Reads the coarsest overview of the first band, which fetches the fewest
// tiles, to learn whether the service answers.
bool OnlineServiceAnswers(GDALDatasetH dataset) {
    GDALRasterBandH band = GDALGetRasterBand(dataset, 1);
    const int overviews = band ? GDALGetOverviewCount(band) : 0;
    if (overviews > 0)
        band = GDALGetOverview(band, overviews - 1);
    if (!band)
        return false;
    const int width = GDALGetRasterBandXSize(band), height = GDALGetRasterBandYSize(band);
    std::vector<unsigned char> pixels(std::size_t(width) * std::size_t(height));
    return GDALRasterIO(band, GF_Read, 0, 0, width, height, pixels.data(), width, height, GDT_Byte,
                        0, 0) == CE_None;
}

void RequestImageRedraw() {
    if (ImageRedrawHook())
        ImageRedrawHook()();
}

} // namespace

struct EImage::Layer {
    GDALDatasetH dataset = nullptr;
    ~Layer() {
        if (dataset)
            GDALClose(dataset);
    }
};

EImage::EImage(std::string name) : m_name(std::move(name)), m_projection(LaEmptyRecord()) {}

EImage::~EImage() = default;

void EImage::SetCollarCropping(bool on) {
    m_collarCropped = on;
    RequestImageRedraw();
}

bool EImage::Open(const std::string &path) {
    GDALAllRegister();
    const std::string native = ImageNativePath(path);
    if (native.empty())
        return false;
    // Only the file's own georeference: world files are read by our reader,
    // whose line order differs from the library's.
    const char *const openOptions[] = {"GEOREF_SOURCES=INTERNAL", nullptr};
    CPLPushErrorHandler(CPLQuietErrorHandler);
    GDALDatasetH dataset = GDALOpenEx(native.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY, nullptr,
                                      openOptions, nullptr);
    CPLPopErrorHandler();
    if (!dataset)
        return false;
    m_layer = std::make_unique<Layer>();
    m_layer->dataset = dataset;
    m_path = path;
    if (m_name.empty())
        m_name = zyl_filesystem::FilenameFromPath(path);
    m_registration = {};
    m_georeferenced = false;
    std::string companion;
    const int found = Image2::FindWorldFile(path, companion);
    if (found == 1) {
        std::string named = companion;
        m_georeferenced = Image2::ReadRegistrationFile(named, m_registration, Height());
    } else if (found >= 0) {
        m_georeferenced = Image2::ReadWorldFile(companion, m_registration, Width(), Height());
    }
    return true;
}

int EImage::LoadOnlineLayer(const std::string &name, int keepProjection,
                            LaCoordinateSystem &system) {
    // The user picks a source before asking for it, so no name means none
    // was chosen.
    if (name.empty())
        return 18;
    CPLErrorReset();
    const std::string definition = Image2::OnlineSourceDefinition(name);
    if (definition.empty())
        ThrowOnlineLayerError("This online image service is no longer available: " + name);
    if (keepProjection && !system.IsGlobalProjection())
        throw std::runtime_error("Online maps need a global display coordinate system.");
    GDALAllRegister();
    CPLPushErrorHandler(CPLQuietErrorHandler);
    GDALDatasetH dataset = GDALOpenEx(definition.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY,
                                      nullptr, nullptr, nullptr);
    const bool answers = dataset && OnlineServiceAnswers(dataset);
    CPLPopErrorHandler();
    double transform[6];
    LaCoordinateSystem layerSystem;
    if (!dataset || GDALGetGeoTransform(dataset, transform) != CE_None ||
        !layerSystem.SetProjectionFromWKT(GDALGetProjectionRef(dataset))) {
        if (dataset)
            GDALClose(dataset);
        ThrowOnlineLayerError("There was an error loading image data.");
    }
    if (!answers) {
        GDALClose(dataset);
        ThrowOnlineLayerError("This online image service is no longer available: " + name);
    }
    m_layer = std::make_unique<Layer>();
    m_layer->dataset = dataset;
    if (m_name.empty())
        m_name = name;
    m_path = name;
    isOnlineLayer = 1;
    GmProjection projection;
    layerSystem.GetProjection(projection);
    SetProjection(projection);
    if (!keepProjection) {
        system = layerSystem;
        LaGetLatlon().SetCurrentCoordSys(layerSystem);
    }
    // The registration places pixel corners, as the layer's transform does:
    // those of the top-left, bottom-left and bottom-right pixels.
    const int lastColumn = Width() - 1, lastRow = Height() - 1;
    const auto worldX = [&](int column, int row) {
        return transform[0] + transform[1] * column + transform[2] * row;
    };
    const auto worldY = [&](int column, int row) {
        return transform[3] + transform[4] * column + transform[5] * row;
    };
    m_registration = {};
    m_registration.pt2Row = m_registration.pt3Row = lastRow;
    m_registration.pt3Col = lastColumn;
    m_registration.pt1X = worldX(0, 0), m_registration.pt1Y = worldY(0, 0);
    m_registration.pt2X = worldX(0, lastRow), m_registration.pt2Y = worldY(0, lastRow);
    m_registration.pt3X = worldX(lastColumn, lastRow);
    m_registration.pt3Y = worldY(lastColumn, lastRow);
    m_registration.type = 2;
    return 0;
}

void EImage::Reproject(const std::shared_ptr<transformer::Points> &request) {
    const auto *coordinates = dynamic_cast<const transformer::Coordinates *>(request.get());
    if (!coordinates || coordinates->From().IsGlobalProjection() ||
        coordinates->To().IsGlobalProjection())
        return;
    if (m_registration.type <= 0)
        return;
    // A four-point registration keeps only three of them here.
    const int used = std::min(m_registration.type + 1, 3);
    double *const worldX[] = {&m_registration.pt1X, &m_registration.pt2X, &m_registration.pt3X};
    double *const worldY[] = {&m_registration.pt1Y, &m_registration.pt2Y, &m_registration.pt3Y};
    std::vector<Pt3d> points;
    for (int i = 0; i < used; ++i)
        points.emplace_back(*worldX[i], *worldY[i], 0.0);
    LaGetLatlon().ConvertCoords(points, coordinates->From(), coordinates->To());
    for (int i = 0; i < used; ++i) {
        *worldX[i] = points[std::size_t(i)].x;
        *worldY[i] = points[std::size_t(i)].y;
    }
}

int EImage::Width() const { return m_layer ? GDALGetRasterXSize(m_layer->dataset) : 0; }

int EImage::Height() const { return m_layer ? GDALGetRasterYSize(m_layer->dataset) : 0; }

bool EImage::TestLayerInfoFlag() const {
    if (!m_layer || GDALGetRasterCount(m_layer->dataset) != 1)
        return false;
    return GDALGetRasterDataType(GDALGetRasterBand(m_layer->dataset, 1)) != GDT_Byte;
}

void EImage::SetProjection(const GmProjection &projection) {
    m_projection = projection;
    m_georeferenced = true;
}

void EImage::ClearGeoreference() {
    GM_GetProjection(&m_projection);
    m_registration = {};
    m_georeferenced = false;
}

bool EImage::WriteProjectionFile(const std::string &path) const {
    const std::string target =
        zyl_filesystem::RemoveExtension(path.empty() ? m_path : path) + ".prj";
    return GM_SaveProjectionToFile(ImageNativePath(target).c_str(), &m_projection, 0) == 0;
}

bool EImage::Export(const std::string &path, int code, bool elevation, double scale) const {
    const char *driver = ImageExportDriverName(elevation, code);
    if (!driver) {
        gnShowMessage(gnMessageError,
                      "There is no writer for the export format \"" +
                          Image2::ExportFormatName(elevation, code) + "\".",
                      false);
        return false;
    }
    if (!m_layer)
        return false;
    const int columns = std::max(1, int(std::lround(Width() * scale)));
    const int rows = std::max(1, int(std::lround(Height() * scale)));
    const std::string native = ImageNativePath(path);
    char **arguments = nullptr;
    arguments = CSLAddString(arguments, "-of");
    arguments = CSLAddString(arguments, driver);
    arguments = CSLAddString(arguments, "-outsize");
    arguments = CSLAddString(arguments, std::to_string(columns).c_str());
    arguments = CSLAddString(arguments, std::to_string(rows).c_str());
    if (elevation && code == 11)
        arguments = CSLAddString(CSLAddString(arguments, "-ot"), "Float32");
    GDALTranslateOptions *options = GDALTranslateOptionsNew(arguments, nullptr);
    CSLDestroy(arguments);
    CPLPushErrorHandler(CPLQuietErrorHandler);
    GDALDatasetH written = native.empty()
                               ? nullptr
                               : GDALTranslate(native.c_str(), m_layer->dataset, options, nullptr);
    const std::string problem = CPLGetLastErrorMsg();
    CPLPopErrorHandler();
    GDALTranslateOptionsFree(options);
    if (!written) {
        gnShowMessage(gnMessageError, "Unable to export " + path + ". " + problem, false);
        return false;
    }
    GDALClose(written);
    if (m_projection.mProjSys != GM_PRJ_NONE)
        return true;
    double lines[6];
    if (!Image2::WorldFileLines(m_registration, Width(), Height(), lines))
        return true;
    // Centres of the first and last exported cells.
    const double cellX = lines[0] * Width() / columns, cellY = lines[3] * Height() / rows;
    const double left = lines[4] - lines[0] / 2, top = lines[5] - lines[3] / 2;
    Image2::ExportBounds bounds;
    bounds.minX = left + cellX / 2;
    bounds.maxX = left + cellX * (columns - 0.5);
    bounds.maxY = top + cellY / 2;
    bounds.minY = top + cellY * (rows - 0.5);
    return Image2::WriteExportGeoreference(path, columns, rows, code, bounds, elevation);
}

bool EImage::WriteWorldFile() const {
    return Image2::WriteWorldFile(zyl_filesystem::RemoveExtension(m_path) + ".wld", Width(),
                                  Height(), m_registration, 1);
}

bool EImage::GetBounds(Pt3d &a_min, Pt3d &a_max, bool /*a_reproject*/) const {
    double lines[6];
    if (!m_georeferenced || !Image2::WorldFileLines(m_registration, Width(), Height(), lines))
        return false;
    // The world lines place pixel centres; the image reaches half a pixel
    // beyond them on every side.
    bool first = true;
    for (const double column : {-0.5, Width() - 0.5})
        for (const double row : {-0.5, Height() - 0.5}) {
            const double x = lines[4] + lines[0] * column + lines[2] * row;
            const double y = lines[5] + lines[1] * column + lines[3] * row;
            if (first) {
                a_min = a_max = Pt3d(x, y, 0.0);
                first = false;
                continue;
            }
            a_min.x = std::min(a_min.x, x);
            a_min.y = std::min(a_min.y, y);
            a_max.x = std::max(a_max.x, x);
            a_max.y = std::max(a_max.y, y);
        }
    return true;
}

const std::vector<std::shared_ptr<EImage>> &ImageList() { return MutableImageList(); }

void GetImageIds(std::vector<int> &a_ids) {
    a_ids.clear();
    for (const auto &image : MutableImageList())
        a_ids.push_back(image->GetId());
}

std::shared_ptr<EImage> NewImage(const std::string &name) {
    int id = 1;
    for (const auto &image : MutableImageList())
        id = std::max(id, image->GetId() + 1);
    auto image = std::make_shared<EImage>(name);
    image->SetId(id);
    MutableImageList().push_back(image);
    return image;
}

void RemoveImage(int id) {
    auto &images = MutableImageList();
    std::erase_if(images, [id](const auto &image) { return image->GetId() == id; });
    RequestImageRedraw();
}

std::shared_ptr<EImage> FindImageById(int id) {
    for (const auto &image : MutableImageList())
        if (image->GetId() == id)
            return image;
    return {};
}

int CountDisplayedImages() {
    int count = 0;
    for (const auto &image : MutableImageList())
        count += image->IsDisplayed() ? 1 : 0;
    return count;
}

std::function<void()> &ImageRedrawHook() {
    static std::function<void()> hook;
    return hook;
}

} // namespace zyl
