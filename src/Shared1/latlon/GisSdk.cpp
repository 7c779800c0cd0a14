#include "Shared1/latlon/GisSdk.h"

#include "Shared1/filesystem/AtomicFileWrite.h"
#include "Shared1/latlon/LaProjectionFiles.h"
#include "Shared1/latlon/ProjectionDefinitions.h"
#include "Shared1/latlon/ProjectionMethods.h"
#include "Shared1/latlon/StatePlaneZoneNames.h"
#include "zylng/misc/ZyLog.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <sstream>

using zyl::latlon::PjPtr;

namespace {

std::atomic<GM_MessageCallbackFunc> g_messageCallback{nullptr};

void Report(const std::string &a_message) {
    if (GM_MessageCallbackFunc callback = g_messageCallback.load())
        callback(a_message.c_str());
    else
        ZY_LOG(ZY_SEVERITY::debug, "Projection engine: " + a_message);
}

// Only the used part of a record tells what it names.
std::string RecordKey(const GmProjection &a_record) {
    GmProjection used{};
    used.mProjSys = a_record.mProjSys;
    used.mDatum = a_record.mDatum;
    used.mUnit = a_record.mUnit;
    used.mNumAttrs = std::min<uint32_t>(a_record.mNumAttrs, GM_MAX_PROJ_ATTR);
    for (uint32_t i = 0; i < used.mNumAttrs; ++i)
        used.mAttrList[i] = a_record.mAttrList[i];
    std::string key(sizeof used, '\0');
    std::memcpy(key.data(), &used, sizeof used);
    return key;
}

// An operation PROJ knows between two systems, with the part of the source
// system it serves.
struct CandidateOperation {
    bool available;                // false when it needs a grid that is not installed
    double accuracy;               // metres; unknown counts as worst
    double minX, minY, maxX, maxY; // in source coordinates
    bool Covers(double a_x, double a_y) const {
        bool inX = minX <= maxX ? a_x >= minX && a_x <= maxX : a_x >= minX || a_x <= maxX;
        return inX && a_y >= minY && a_y <= maxY;
    }
};

// Metres; the accuracy EPSG gives the NAD 83 / WGS 84 equivalence.
constexpr double kCoarsestShift = 4.0;

// One pair's transformation. Where the best operation for a point needs a
// missing grid, the point fails rather than taking a worse shift.
struct Transformation {
    PjPtr operation;
    // The steps from the geographic systems of the datums to projections
    // computed on a sphere; null where the operation ends in the system.
    PjPtr sourceStep, targetStep;
    std::vector<CandidateOperation> candidates; // empty when no grid is missing

    bool NeedsMissingGrid(double a_x, double a_y) const {
        double bestMissing = HUGE_VAL;
        double bestAvailable = HUGE_VAL;
        for (const CandidateOperation &candidate : candidates)
            if (candidate.Covers(a_x, a_y)) {
                double &best = candidate.available ? bestAvailable : bestMissing;
                best = std::min(best, candidate.accuracy);
            }
        // A shift within the few metres by which EPSG equates NAD 83 and
        // WGS 84 is taken; anything coarser in place of a missing grid is not.
        return bestMissing < bestAvailable && bestAvailable > kCoarsestShift;
    }
};

// The PROJ context of one thread and the transformations made on it.
class EngineThread {
  public:
    EngineThread() : m_ctx(proj_context_create()) {}
    ~EngineThread() {
        m_transforms.clear();
        proj_context_destroy(m_ctx);
    }
    EngineThread(const EngineThread &) = delete;
    EngineThread &operator=(const EngineThread &) = delete;

    PJ_CONTEXT *Context() const { return m_ctx; }

    // Null when a record names no system or PROJ knows no transformation
    // but a ballpark one.
    const Transformation *Find(const GmProjection &a_from, const GmProjection &a_to) {
        std::string key = RecordKey(a_from) + RecordKey(a_to);
        auto found = m_transforms.find(key);
        if (found != m_transforms.end())
            return found->second.get();
        PjPtr sourceStep, targetStep;
        PjPtr from = CrsToTransform(a_from, sourceStep);
        PjPtr to = CrsToTransform(a_to, targetStep);
        if (!from || !to) {
            // Not kept: the WKT a record names may be registered later.
            Report("unknown projection");
            return nullptr;
        }
        return m_transforms
            .emplace(std::move(key),
                     Create(from.get(), to.get(), std::move(sourceStep), std::move(targetStep)))
            .first->second.get();
    }

  private:
    std::unique_ptr<Transformation> Create(const PJ *a_from, const PJ *a_to, PjPtr a_sourceStep,
                                           PjPtr a_targetStep) {
        const char *const options[] = {"ALLOW_BALLPARK=NO", nullptr};
        PjPtr operation(proj_create_crs_to_crs_from_pj(m_ctx, a_from, a_to, nullptr, options));
        if (operation)
            operation.reset(proj_normalize_for_visualization(m_ctx, operation.get()));
        if (!operation) {
            Report("no transformation without a datum shift grid that is not installed");
            return nullptr;
        }
        auto transformation = std::make_unique<Transformation>();
        transformation->operation = std::move(operation);
        transformation->sourceStep = std::move(a_sourceStep);
        transformation->targetStep = std::move(a_targetStep);
        transformation->candidates = Candidates(a_from, a_to);
        return transformation;
    }

    // The system the operation ends in: the record's own, or the geographic
    // system of its datum when a step on a sphere follows.
    PjPtr CrsToTransform(const GmProjection &a_record, PjPtr &a_step) {
        std::string step = zyl::latlon::SphericalStepOfRecord(m_ctx, a_record);
        if (step.empty())
            return zyl::latlon::CreateCrsOfRecord(m_ctx, a_record);
        a_step.reset(proj_create(m_ctx, step.c_str()));
        return a_step ? zyl::latlon::GeographicOfDatum(m_ctx, a_record.mDatum) : nullptr;
    }

    // Every operation PROJ would consider if all grids were installed; none
    // when all of them are available.
    std::vector<CandidateOperation> Candidates(const PJ *a_from, const PJ *a_to) {
        PJ_OPERATION_FACTORY_CONTEXT *factory =
            proj_create_operation_factory_context(m_ctx, nullptr);
        proj_operation_factory_context_set_grid_availability_use(m_ctx, factory,
                                                                 PROJ_GRID_AVAILABILITY_IGNORED);
        proj_operation_factory_context_set_allow_ballpark_transformations(m_ctx, factory, 0);
        proj_operation_factory_context_set_spatial_criterion(
            m_ctx, factory, PROJ_SPATIAL_CRITERION_PARTIAL_INTERSECTION);
        PJ_OBJ_LIST *list = proj_create_operations(m_ctx, a_from, a_to, factory);
        proj_operation_factory_context_destroy(factory);
        std::vector<CandidateOperation> candidates;
        bool anyMissing = false;
        PjPtr toSource = LonLatToSource(a_from);
        for (int i = 0; list && i < proj_list_get_count(list); ++i) {
            PjPtr op(proj_list_get(m_ctx, list, i));
            CandidateOperation candidate{};
            candidate.available = proj_coordoperation_is_instantiable(m_ctx, op.get()) != 0;
            double accuracy = proj_coordoperation_get_accuracy(m_ctx, op.get());
            candidate.accuracy = accuracy >= 0 ? accuracy : HUGE_VAL;
            double west = -180, south = -90, east = 180, north = 90;
            proj_get_area_of_use(m_ctx, op.get(), &west, &south, &east, &north, nullptr);
            if (west < -180 || east > 180 || west == -1000)
                west = -180, south = -90, east = 180, north = 90;
            if (!toSource) {
                candidate.minX = west, candidate.minY = south;
                candidate.maxX = east, candidate.maxY = north;
            } else if (!proj_trans_bounds(m_ctx, toSource.get(), PJ_FWD, west, south, east, north,
                                          &candidate.minX, &candidate.minY, &candidate.maxX,
                                          &candidate.maxY, 21)) {
                continue;
            }
            anyMissing = anyMissing || !candidate.available;
            candidates.push_back(candidate);
        }
        proj_list_destroy(list);
        if (!anyMissing)
            candidates.clear();
        return candidates;
    }

    // From longitude and latitude on the source's own datum to the source
    // system; null for a geographic source.
    PjPtr LonLatToSource(const PJ *a_from) {
        if (proj_get_type(a_from) != PJ_TYPE_PROJECTED_CRS)
            return nullptr;
        PjPtr geographic(proj_crs_get_geodetic_crs(m_ctx, a_from));
        PjPtr operation(
            proj_create_crs_to_crs_from_pj(m_ctx, geographic.get(), a_from, nullptr, nullptr));
        return operation ? PjPtr(proj_normalize_for_visualization(m_ctx, operation.get()))
                         : nullptr;
    }

    PJ_CONTEXT *m_ctx;
    std::map<std::string, std::unique_ptr<Transformation>> m_transforms;
};

EngineThread &Engine() {
    thread_local EngineThread engine;
    return engine;
}

std::mutex g_currentMutex;
GmProjection g_current;

std::string Hemisphere(int a_degrees, char a_negative, char a_positive) {
    return std::to_string(std::abs(a_degrees)) + (a_degrees < 0 ? a_negative : a_positive);
}

std::vector<GmNamedCode> UtmZones() {
    std::vector<GmNamedCode> zones;
    for (int zone = -60; zone <= 60; ++zone) {
        if (zone == 0)
            continue;
        int west = -180 + 6 * (std::abs(zone) - 1);
        std::string name = "Zone " + std::to_string(zone) + " (" + Hemisphere(west, 'W', 'E') +
                           " to " + Hemisphere(west + 6, 'W', 'E') +
                           (zone < 0 ? ", Southern Hemisphere)" : ")");
        zones.push_back({static_cast<double>(zone), name});
    }
    return zones;
}

// "Alabama East - 0101" as "Alabama - East (FIPS 101)".
std::string StatePlaneZoneName(int a_fips, const std::string &a_text) {
    static const char *const states[] = {"District of Columbia",
                                         "New Hampshire",
                                         "New Jersey",
                                         "New Mexico",
                                         "New York",
                                         "North Carolina",
                                         "North Dakota",
                                         "Rhode Island",
                                         "South Carolina",
                                         "South Dakota",
                                         "West Virginia",
                                         "Puerto Rice / Virgin Islands",
                                         "St. Croix",
                                         "American Samoa",
                                         "Guam Island"};
    std::string place = a_text.substr(0, a_text.rfind(" - "));
    std::string state = place.substr(0, place.find(' '));
    for (const char *multiWord : states)
        if (place.rfind(multiWord, 0) == 0)
            state = multiWord;
    std::string zone = place.size() > state.size() ? place.substr(state.size() + 1) : "";
    return state + (zone.empty() ? "" : " - " + zone) + " (FIPS " + std::to_string(a_fips) + ")";
}

std::vector<GmNamedCode> StatePlaneZones() {
    std::map<int, std::string> names;
    for (const auto *list : {&zyl::latlon::Nad83ZoneNames(), &zyl::latlon::Nad27ZoneNames()})
        for (const auto &[fips, text] : *list)
            names.emplace(fips, StatePlaneZoneName(fips, text));
    std::vector<GmNamedCode> zones;
    for (const auto &[fips, name] : names)
        zones.push_back({static_cast<double>(fips), name});
    return zones;
}

std::vector<GmProjectionInfo> MakeProjectionList() {
    std::vector<GmNamedCode> datums;
    for (const zyl::latlon::DatumDefinition &datum : zyl::latlon::DatumDefinitions())
        datums.push_back({static_cast<double>(datum.code), datum.name});
    std::vector<GmNamedCode> linearUnits;
    for (const zyl::latlon::LinearUnitDefinition &unit : zyl::latlon::LinearUnitDefinitions())
        linearUnits.push_back({static_cast<double>(unit.code), unit.name});
    std::vector<GmNamedCode> zoneAttr = {{GM_ATTR_ZONE, "ZONE"}};
    std::vector<GmNamedCode> degrees = {{GM_PRJ_UNIT_ARC_DEGREES, "arc degrees"}};
    std::vector<GmNamedCode> allUnits = degrees;
    allUnits.insert(allUnits.end(), linearUnits.begin(), linearUnits.end());
    std::vector<GmNamedCode> wktKeyAttrs;
    for (int part = 0; part < GM_WKT_KEY_PARTS; ++part)
        wktKeyAttrs.push_back(
            {double(GM_ATTR_WKT_KEY + part), "WKT KEY " + std::to_string(part + 1)});
    std::vector<GmProjectionInfo> list = {
        {GM_PRJ_GEO, "Geographic (Latitude/Longitude)", datums, degrees, {}, {}},
        {GM_PRJ_UTM, "UTM", datums, linearUnits, UtmZones(), zoneAttr},
        {GM_PRJ_STATE_PLANE,
         "State Plane Coordinate System (NAD27)",
         {{GM_DATUM_NAD27, "NAD27"}, {GM_DATUM_NAD83, "NAD83"}},
         linearUnits,
         StatePlaneZones(),
         {{GM_ATTR_ZONE, "ZONE"}, {GM_ATTR_STATE_PLANE, "STATE PLANE SYSTEM"}}},
    };
    for (const zyl::latlon::ProjectionMethod &method : zyl::latlon::ProjectionMethods()) {
        GmProjectionInfo info{method.projSys, method.name, datums, linearUnits, {}, {}};
        for (const auto &[zone, name] : method.zones)
            info.mZones.push_back({static_cast<double>(zone), name});
        for (const auto &[code, name] : method.attrs)
            info.mAttrs.push_back({static_cast<double>(code), name});
        list.push_back(std::move(info));
    }
    list.push_back({GM_PRJ_EPSG, "EPSG", {}, {}, {}, {{GM_ATTR_EPSG_CODE, "EPSG CODE"}}});
    list.push_back({GM_PRJ_WKT, "Custom (WKT)", datums, allUnits, {}, wktKeyAttrs});
    return list;
}

bool AllFinite(const double *a_values, size_t a_count) {
    for (size_t i = 0; i < a_count; ++i)
        if (!std::isfinite(a_values[i]) || a_values[i] == HUGE_VAL)
            return false;
    return true;
}

// The points in place through one operation; false, reported, when one
// fails.
bool Apply(PJ *a_operation, PJ_DIRECTION a_direction, double *a_xyPairs, uint32_t a_count) {
    proj_errno_reset(a_operation);
    const size_t stride = 2 * sizeof(double);
    proj_trans_generic(a_operation, a_direction, a_xyPairs, stride, a_count, a_xyPairs + 1, stride,
                       a_count, nullptr, 0, 0, nullptr, 0, 0);
    if (proj_errno(a_operation) != 0 || !AllFinite(a_xyPairs, 2 * size_t{a_count})) {
        Report(std::string("point out of the projection's range: ") +
               proj_context_errno_string(Engine().Context(), proj_errno(a_operation)));
        proj_errno_reset(a_operation);
        return false;
    }
    return true;
}

} // namespace

int GM_ProjectPoint(double a_x, double a_y, double *a_outX, double *a_outY,
                    const GmProjection *a_source, const GmProjection *a_target) {
    double pair[2] = {a_x, a_y};
    int result = GM_ProjectPointList(pair, 1, 0, a_source, a_target);
    if (result == 0) {
        *a_outX = pair[0];
        *a_outY = pair[1];
    }
    return result;
}

int GM_ProjectPointList(double *a_xyPairs, uint32_t a_count, uint32_t, const GmProjection *a_source,
                        const GmProjection *a_target) {
    if (!a_source || !a_target || (!a_xyPairs && a_count))
        return 1;
    const Transformation *transformation = Engine().Find(*a_source, *a_target);
    if (!transformation)
        return 1;
    if (a_count == 0)
        return 0;
    if (transformation->sourceStep &&
        !Apply(transformation->sourceStep.get(), PJ_INV, a_xyPairs, a_count))
        return 1;
    for (uint32_t i = 0; i < a_count && !transformation->candidates.empty(); ++i)
        if (transformation->NeedsMissingGrid(a_xyPairs[2 * i], a_xyPairs[2 * i + 1])) {
            Report("the datum shift grid for a point is not installed");
            return 1;
        }
    return Apply(transformation->operation.get(), PJ_FWD, a_xyPairs, a_count) &&
                   (!transformation->targetStep ||
                    Apply(transformation->targetStep.get(), PJ_FWD, a_xyPairs, a_count))
               ? 0
               : 1;
}

int GM_SetProjection(const GmProjection *a_projection) {
    if (!a_projection)
        return 1;
    std::lock_guard lock(g_currentMutex);
    g_current = *a_projection;
    return 0;
}

int GM_GetProjection(GmProjection *a_projection) {
    if (!a_projection)
        return 1;
    std::lock_guard lock(g_currentMutex);
    *a_projection = g_current;
    return 0;
}

int GM_LoadProjectionText(const std::string &a_wkt, GmProjection *a_projection) {
    if (!a_projection)
        return 1;
    PJ_CONTEXT *ctx = Engine().Context();
    PROJ_STRING_LIST warnings = nullptr;
    PROJ_STRING_LIST errors = nullptr;
    // The program's own vertical part is no WKT PROJ reads.
    std::string horizontal = zyl::LaHorizontalPartOfPrj(a_wkt);
    PjPtr crs(proj_create_from_wkt(ctx, horizontal.c_str(), nullptr, &warnings, &errors));
    proj_string_list_destroy(warnings);
    proj_string_list_destroy(errors);
    GmProjection record;
    if (!crs || !zyl::latlon::RecordOfCrs(ctx, crs.get(), record)) {
        Report("unknown projection text");
        return 1;
    }
    *a_projection = record;
    return 0;
}

int GM_LoadProjectionFile(const char *a_path, GmProjection *a_projection) {
    std::ifstream file(a_path ? a_path : "", std::ios::binary);
    if (!file)
        return 1;
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return GM_LoadProjectionText(text, a_projection);
}

namespace {

bool EsriWkt(const GmProjection &a_projection, std::string &a_wkt) {
    PJ_CONTEXT *ctx = Engine().Context();
    PjPtr crs = zyl::latlon::CreateCrsOfRecord(ctx, a_projection);
    const char *const options[] = {"MULTILINE=NO", nullptr};
    const char *wkt = crs ? proj_as_wkt(ctx, crs.get(), PJ_WKT1_ESRI, options) : nullptr;
    if (!wkt)
        return false;
    a_wkt = wkt;
    return true;
}

} // namespace

int GM_SaveProjectionToFile(const char *a_path, const GmProjection *a_projection, uint32_t) {
    std::string wkt;
    if (!a_path || !a_projection || !EsriWkt(*a_projection, wkt))
        return 1;
    // A failed write leaves the old projection file whole.
    zyl_filesystem::AtomicFileWrite write;
    std::FILE *file = write.Open(a_path);
    const bool written = file && std::fwrite(wkt.data(), 1, wkt.size(), file) == wkt.size();
    return written && write.Commit() ? 0 : 1;
}

int GM_SaveProjectionToString(const GmProjection *a_projection, char *a_buffer,
                              uint32_t a_bufferSize, uint32_t) {
    std::string wkt;
    if (!a_projection || !a_buffer || !EsriWkt(*a_projection, wkt) || wkt.size() >= a_bufferSize)
        return 1;
    std::memcpy(a_buffer, wkt.c_str(), wkt.size() + 1);
    return 0;
}

const std::vector<GmProjectionInfo> &GM_GetAvailableProjectionList() {
    static const std::vector<GmProjectionInfo> list = MakeProjectionList();
    return list;
}

GM_SelectProjectionFunc &GM_SelectProjectionSlot() {
    static GM_SelectProjectionFunc chooser;
    return chooser;
}

int GM_SelectProjectionEx(GmProjection *a_chosen, const GmProjection *a_initial, void *, uint32_t,
                          uint32_t) {
    constexpr int kGmCancelled = 18;
    if (!a_chosen)
        return kGmCancelled;
    const GmProjection initial = a_initial ? *a_initial : LaEmptyRecord();
    const GM_SelectProjectionFunc &chooser = GM_SelectProjectionSlot();
    const int result = chooser ? chooser(*a_chosen, initial) : kGmCancelled;
    if (result == kGmCancelled)
        a_chosen->mProjSys = GM_PRJ_NONE;
    return result;
}

void GM_SetMessageCallback(GM_MessageCallbackFunc a_callback) { g_messageCallback = a_callback; }
