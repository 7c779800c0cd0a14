#include "shared/feature/CoverageStorage.h"

#include "Shared1/latlon/CovCoordSys.h"
#include "Shared1/util/EGuidManager.h"
#include "Shared1/util/ZYexception.h"
#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/coveragerec.h"
#include "shared/feature/flineutl.h"
#include "shared/general/gen_messages.h"
#include "zydf/ZyWrapCoordinates.h"
#include "zydf/ZyWrapGroups.h"
#include "zydf/ZyWrapProperties.h"

#include <string>
#include <vector>

namespace {

constexpr const char *kCoverageWriteError = "Error writing a map coverage";

// One group's parallel arrays; an empty array is not written.
struct StoredArrays {
    explicit StoredArrays(int a_compression) : compression(a_compression) {}

    void Ints(zf_hid_t a_group, const char *a_name, const std::vector<int> &a_values) const {
        if (!a_values.empty())
            zwWritePropertyInt(a_group, a_name, static_cast<int>(a_values.size()), a_values.data(),
                               compression);
    }
    void Doubles(zf_hid_t a_group, const char *a_name, const std::vector<double> &a_values) const {
        if (!a_values.empty())
            zwWritePropertyDouble(a_group, a_name, static_cast<int>(a_values.size()),
                                  a_values.data(), compression);
    }
    void Locations(zf_hid_t a_group, const std::vector<Pt3d> &a_points) const {
        std::vector<double> x, y, z;
        for (const Pt3d &p : a_points) {
            x.push_back(p.x);
            y.push_back(p.y);
            z.push_back(p.z);
        }
        Doubles(a_group, "X Locations", x);
        Doubles(a_group, "Y Locations", y);
        Doubles(a_group, "Z Locations", z);
    }

    int compression;
};

// Free points or nodes, in list order after sorting.
void WritePointGroup(zf_hid_t a_coverageGroup, const char *a_name, fpointlisttype &a_list,
                     const StoredArrays &a_store) {
    zf_hid_t group = -1;
    zwCreateGenericGroup(a_coverageGroup, a_name, &group);
    feSortFeaturePoints(&a_list);
    std::vector<int> ids;
    std::vector<Pt3d> locations;
    for (const fpointrec *point = a_list.list; point; point = point->next) {
        if (!point->node)
            continue;
        ids.push_back(point->node->id);
        locations.push_back(point->location);
    }
    a_store.Ints(group, "Id", ids);
    a_store.Locations(group, locations);
    zwCloseGroup(group);
}

void WriteArcGroups(zf_hid_t a_coverageGroup, const zyl::coveragerec &a_coverage,
                    const StoredArrays &a_store) {
    zf_hid_t arcs = -1, vertices = -1;
    zwCreateGenericGroup(a_coverageGroup, "Arcs", &arcs);
    zwCreateGenericGroup(arcs, "Vertices", &vertices);
    std::vector<int> ids, first, second, vertexArcs;
    std::vector<Pt3d> vertexLocations;
    for (const farcrec *arc = a_coverage.arclist.list; arc; arc = arc->next) {
        ids.push_back(arc->id);
        first.push_back(arc->node[0] && arc->node[0]->node ? arc->node[0]->node->id : -1);
        second.push_back(arc->node[1] && arc->node[1]->node ? arc->node[1]->node->id : -1);
        for (const fpointptrrec *entry = arc->points; entry; entry = entry->next) {
            vertexArcs.push_back(arc->id);
            vertexLocations.push_back(entry->fpoint->location);
        }
    }
    a_store.Ints(arcs, "Id", ids);
    a_store.Ints(arcs, "Node1 Id", first);
    a_store.Ints(arcs, "Node2 Id", second);
    a_store.Ints(vertices, "Arc Id", vertexArcs);
    a_store.Locations(vertices, vertexLocations);
    zwCloseGroup(vertices);
    zwCloseGroup(arcs);

    zf_hid_t groups = -1;
    zwCreateGenericGroup(a_coverageGroup, "Arc Groups", &groups);
    std::vector<int> groupIds, groupArcs;
    for (const farcgrouprec *group = a_coverage.arcgrouplist.list; group; group = group->next) {
        for (const farcptrrec *entry = group->arcs; entry; entry = entry->next) {
            groupIds.push_back(group->id);
            groupArcs.push_back(entry->farc->id);
        }
    }
    a_store.Ints(groups, "Id", groupIds);
    a_store.Ints(groups, "Arc Id", groupArcs);
    zwCloseGroup(groups);
}

void WritePolygonGroup(zf_hid_t a_coverageGroup, const zyl::coveragerec &a_coverage,
                       const StoredArrays &a_store, bool a_writeMaterial) {
    zf_hid_t group = -1;
    zwCreateGenericGroup(a_coverageGroup, "Polygons", &group);
    std::vector<int> ids, arcs, loops, materials;
    for (const fpolyrec *poly = a_coverage.polylist.list; poly; poly = poly->next) {
        const auto addLoop = [&](const farcsiderec *a_side, int a_loop) {
            for (; a_side; a_side = a_side->next) {
                ids.push_back(poly->id);
                arcs.push_back(a_side->farc ? a_side->farc->id : -1);
                loops.push_back(a_loop);
            }
        };
        addLoop(poly->outer, 0);
        int loop = 1;
        for (const fpolylooprec *hole = poly->inner; hole; hole = hole->next)
            addLoop(hole->sides, loop++);
        if (a_writeMaterial)
            materials.push_back(poly->atts ? poly->atts->material : 0);
    }
    a_store.Ints(group, "Id", ids);
    a_store.Ints(group, "Arc Id", arcs);
    a_store.Ints(group, "Inner Poly", loops);
    a_store.Ints(group, "Material", materials);
    zwCloseGroup(group);
}

} // namespace

int feWriteCoverageFeatures(zf_hid_t a_parent, zyl::coveragerec *a_coverage,
                            const char *a_groupName, int a_compression, zf_hid_t a_coverageGroup,
                            bool a_writeMaterial) {
    try {
        zf_hid_t group = a_coverageGroup;
        if (group < 0)
            zwCreateGenericGroup(a_parent, a_groupName, &group);
        const StoredArrays store(a_compression);
        WritePointGroup(group, "Points", a_coverage->pointlist, store);
        WritePointGroup(group, "Nodes", a_coverage->nodelist, store);
        WriteArcGroups(group, *a_coverage, store);
        WritePolygonGroup(group, *a_coverage, store, a_writeMaterial);
        zwCloseGroup(group);
    } catch (const zyl::ZYFileError &) {
        gnShowMessage(gnMessageWarning, kCoverageWriteError, false);
        return -1;
    }
    return 0;
}

int feWriteCoverage(zf_hid_t a_parent, zyl::coveragerec *a_coverage, const char *a_groupName,
                    int a_compression, bool a_writeMaterial) {
    // The coverage's own coordinates, not the displayed ones, are stored.
    zyl::NativeCoordinatesScope native(a_coverage->coordsys);
    zf_hid_t group = -1;
    try {
        zwCreateGenericGroup(a_parent, a_groupName, &group);
        if (a_coverage->coordsys && a_coverage->coordsys->CoordSys())
            zwWriteCoordinateSystem(*a_coverage->coordsys->CoordSys(), group);
        zwWritePropertyString(group, std::string("Name"), a_coverage->name);
        zwWritePropertyString(group, std::string("ReadAs"), std::string("Coverage"));
        if (a_coverage->guid)
            zwWriteGuid(group, a_coverage->guid->GetGuid());
        const double elevation = a_coverage->elevation;
        zwWritePropertyDouble(group, "DefaultElev", 1, &elevation, a_compression);
        const int id = a_coverage->covid;
        zwWritePropertyInt(group, "Id", 1, &id, a_compression);
        const int visible = a_coverage->visible ? 1 : 0;
        zwWritePropertyInt(group, "Visible", 1, &visible, a_compression);
    } catch (const zyl::ZYFileError &) {
        gnShowMessage(gnMessageWarning, kCoverageWriteError, false);
        return -1;
    }
    return feWriteCoverageFeatures(a_parent, a_coverage, a_groupName, a_compression, group,
                                   a_writeMaterial);
}

int feWriteCoverages(zf_hid_t a_file, zyl::coveragelisttype *a_list, int a_compression) {
    if (!a_list || !a_list->list)
        return 0;
    int result = 0;
    try {
        zf_hid_t group = -1;
        zwCreateGenericGroup(a_file, "Map Data", &group);
        zwWritePropertyInt(group, "Number", 1, &a_list->count, a_compression);
        int number = 1;
        for (zyl::coveragerec *coverage = a_list->list; coverage; coverage = coverage->next) {
            const std::string name = "Coverage" + std::to_string(number++);
            if (feWriteCoverage(group, coverage, name.c_str(), a_compression, false) != 0)
                result = -1;
        }
        zwCloseGroup(group);
    } catch (const zyl::ZYFileError &) {
        return -1;
    }
    return result;
}
