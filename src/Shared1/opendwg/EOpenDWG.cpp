#include "Shared1/opendwg/EOpenDWG.h"

#include "Shared1/filesystem/NativePath.h"
#include "shared/general/gen_messages.h"

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <filesystem>
#include <mutex>
#include <string>

namespace zyl {

namespace {

void Show(int a_kind, const std::string &a_text) {
    if (const auto &show = gnGetMessageHooks().showMessage)
        show(a_kind, a_text);
}

GDALDriver *Driver(const char *a_name) {
    static std::once_flag registered;
    std::call_once(registered, [] { GDALAllRegister(); });
    return GetGDALDriverManager()->GetDriverByName(a_name);
}

// GDAL's own words for its last failure, after a_prefix; empty when it gave
// none.
std::string GdalProblem(const char *a_prefix) {
    const std::string problem = CPLGetLastErrorMsg();
    return problem.empty() ? std::string() : a_prefix + problem;
}

} // namespace

void EOpenDWG::DatabaseCloser::operator()(GDALDataset *a_database) const { GDALClose(a_database); }

EOpenDWG::EOpenDWG() = default;
EOpenDWG::~EOpenDWG() = default;

bool EOpenDWG::ReadDatabase(const char *a_path) {
    const std::string failure = "There was an error loading the CAD file";
    std::filesystem::path native;
    std::string problem;
    if (!a_path || !zyl_filesystem::NativePath(a_path, native, &problem)) {
        Show(gnMessageInformation, failure + (problem.empty() ? "" : ":\n" + problem));
        return false;
    }
    GDALDriver *memory = Driver("Memory");
    CPLErrorReset();
    const char *const drawings[] = {"DXF", nullptr};
    GDALDatasetUniquePtr file(
        GDALDataset::Open(native.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY, drawings));
    std::unique_ptr<GDALDataset, DatabaseCloser> database;
    if (file && memory)
        database.reset(memory->Create("", 0, 0, 0, GDT_Unknown, nullptr));
    bool copied = database != nullptr;
    for (int i = 0; copied && i < file->GetLayerCount(); ++i) {
        OGRLayer *layer = file->GetLayer(i);
        copied = database->CopyLayer(layer, layer->GetName()) != nullptr;
    }
    if (!copied) {
        Show(gnMessageInformation, failure + GdalProblem(":\n"));
        return false;
    }
    m_pDb = std::move(database);
    return true;
}

bool EOpenDWG::Save(const char *a_filename) {
    if (!m_pDb || !a_filename)
        return false;
    const std::string filename = a_filename;
    const size_t dot = filename.rfind('.');
    const std::string extension = dot == std::string::npos ? "" : filename.substr(dot + 1);
    if (extension == "dwg" || extension == "dxb") {
        Show(gnMessageError, "Error:  Drawings cannot be written as " + extension + " files.");
        return false;
    }
    if (extension != "dxf")
        return false;
    std::filesystem::path native;
    std::string problem;
    if (!zyl_filesystem::NativePath(filename, native, &problem)) {
        Show(gnMessageError, "Error:  " + problem);
        return false;
    }
    GDALDriver *dxf = Driver("DXF");
    // The file is replaced; GDAL would otherwise first try to delete it as
    // whatever format it takes it for.
    std::error_code ignored;
    std::filesystem::remove(native, ignored);
    CPLErrorReset();
    GDALDatasetUniquePtr out(dxf ? dxf->Create(native.c_str(), 0, 0, 0, GDT_Unknown, nullptr)
                                 : nullptr);
    bool written = out != nullptr;
    OGRLayer *entities = written ? out->CreateLayer("entities", nullptr, wkbUnknown) : nullptr;
    written = entities != nullptr;
    for (int i = 0; written && i < m_pDb->GetLayerCount(); ++i) {
        OGRLayer *layer = m_pDb->GetLayer(i);
        layer->ResetReading();
        for (const OGRFeatureUniquePtr &feature : *layer) {
            OGRFeature copy(entities->GetLayerDefn());
            // Fields the DXF writer does not know are left behind.
            copy.SetFrom(feature.get(), TRUE);
            if (entities->CreateFeature(&copy) != OGRERR_NONE) {
                written = false;
                break;
            }
        }
    }
    out.reset(); // the writer assembles the file as it closes
    if (!written || CPLGetLastErrorType() >= CE_Failure) {
        const std::string problem = GdalProblem("");
        Show(gnMessageError,
             "Error:  " + (problem.empty() ? "Unable to write " + filename : problem));
        return false;
    }
    return true;
}

bool EOpenDWG::GetExtents(Pt3d &a_min, Pt3d &a_max) const {
    if (!m_pDb)
        return false;
    OGREnvelope3D box;
    bool found = false;
    for (int i = 0; i < m_pDb->GetLayerCount(); ++i) {
        OGRLayer *layer = m_pDb->GetLayer(i);
        layer->ResetReading();
        for (const auto &feature : *layer) {
            const OGRGeometry *geometry = feature->GetGeometryRef();
            if (!geometry || geometry->IsEmpty())
                continue;
            OGREnvelope3D entity;
            geometry->getEnvelope(&entity);
            box.Merge(entity);
            found = true;
        }
    }
    if (!found)
        return false;
    a_min = Pt3d(box.MinX, box.MinY, box.MinZ);
    a_max = Pt3d(box.MaxX, box.MaxY, box.MaxZ);
    return true;
}

} // namespace zyl
