#include "shared/feature/CoverageStorage.h"

#include "shared/feature/CoverageArcOps.h"
#include "shared/feature/CoverageBuilder.h"
#include "shared/feature/coveragerec.h"
#include "shared/general/gen_messages.h"
#include "support/TestFiles.h"
#include "support/ToolRun.h"
#include "zydf/ZyWrapFiles.h"
#include "zydf/ZyWrapGroups.h"
#include "zydf/ZyWrapProperties.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

// A triangle with a two-arc hole as polygon 1, free points given out of id
// order, and arc 1 in two groups.
zyl::coveragerec *SampleCoverage() {
    CoverageBuilder builder;
    CoverageBuilder::PointArrays a;
    a.pointIds = {9, 7};
    a.points = {{50, 50, 1}, {60, 60, 2}};
    a.nodeIds = {1, 2, 3, 4, 5};
    a.nodes = {{0, 0, 0}, {10, 0, 0}, {5, 10, 0}, {4, 2, 0}, {6, 2, 0}};
    a.arcIds = {1, 2, 3, 4, 5};
    a.firstNodeIds = {1, 2, 3, 4, 5};
    a.secondNodeIds = {2, 3, 1, 5, 4};
    a.vertexArcIds = {2, 2, 5};
    a.vertices = {{9, 3, 0}, {7, 7, 0}, {5, 4, 0}};
    a.arcGroupIds = {1, 1, 2};
    a.arcGroupArcIds = {1, 2, 1};
    a.polygonIds = {1, 1, 1, 1, 1};
    a.polygonArcIds = {1, 2, 3, 4, 5};
    a.innerLoops = {0, 0, 0, 1, 1};
    a.materials = {3};
    zyl::coveragerec *coverage = builder.Build(a);
    coverage->SetName("basins");
    return coverage;
}

std::string DumpOf(const std::string &a_file, const std::string &a_path) {
    return yvd_test::RunTool({"h5dump", "-d", a_path, a_file}).output;
}

// The numbers of an h5dump DATA block.
std::string DumpedData(const std::string &a_dump) {
    const size_t start = a_dump.find("DATA {");
    if (start == std::string::npos)
        return "none";
    std::string data = a_dump.substr(start, a_dump.find('}', start) - start);
    data = std::regex_replace(data, std::regex(R"(\(\d+\):)"), "");
    data = std::regex_replace(data, std::regex(R"(DATA \{|\s)"), "");
    return data;
}

template <typename T> std::vector<T> ReadArray(zf_hid_t a_group, const char *a_name) {
    std::vector<T> values;
    bool exists = false;
    zwPropertyExists(a_group, a_name, &exists);
    if (!exists)
        return values;
    if constexpr (std::is_same_v<T, int>)
        zwReadPropertyIntVector(a_group, a_name, values);
    else
        zwReadPropertyDoubleVector(a_group, a_name, values);
    return values;
}

struct StoredTopology {
    std::vector<std::vector<int>> arcs;  // id, node ids, then vertex count
    std::vector<std::vector<int>> loops; // polygon id, then arc ids per loop
    int points = 0;
    bool operator==(const StoredTopology &) const = default;
};

StoredTopology StoredTopologyOf(const zyl::coveragerec &a_coverage) {
    StoredTopology topology;
    for (const farcrec *arc = a_coverage.arclist.list; arc; arc = arc->next)
        topology.arcs.push_back(
            {arc->id, arc->node[0]->node->id, arc->node[1]->node->id, arc->NumVertices()});
    for (const fpolyrec *poly = a_coverage.polylist.list; poly; poly = poly->next) {
        std::vector<int> loop{poly->id};
        for (const farcsiderec *side = poly->outer; side; side = side->next)
            loop.push_back(side->farc->id);
        for (const fpolylooprec *hole = poly->inner; hole; hole = hole->next) {
            loop.push_back(-1);
            for (const farcsiderec *side = hole->sides; side; side = side->next)
                loop.push_back(side->farc->id);
        }
        topology.loops.push_back(loop);
    }
    topology.points = a_coverage.pointlist.numfpoints;
    return topology;
}

} // namespace

TEST(CoverageStorage, LayoutWrittenThroughTheWrapper) {
    yvd_test::ScratchFolder scratch;
    const std::string path = (scratch.Path() / "project.h5").string();
    zyl::coveragerec *coverage = SampleCoverage();
    zyl::coveragerec *empty = feNewFeatureCoverage(nullptr, false, nullptr, false, "empty", -1);
    coverage->next = empty;
    zyl::coveragelisttype list{coverage, 2};
    zf_hid_t file = -1;
    zwCreateFile(path, &file, true);
    EXPECT_EQ(0, feWriteCoverages(file, &list, 0));
    zwCloseFile(file);

    const std::string polygons = "/Map Data/Coverage1/Polygons/";
    const std::string innerPoly = DumpedData(DumpOf(path, polygons + "Inner Poly"));
    // Polygon 0 holds the triangle as its hole first.
    EXPECT_EQ("1,1,1,0,0,0,1,1", innerPoly);
    EXPECT_EQ("0,0,0,1,1,1,1,1", DumpedData(DumpOf(path, polygons + "Id")));
    EXPECT_EQ("7,9", DumpedData(DumpOf(path, "/Map Data/Coverage1/Points/Id")));
    EXPECT_EQ("2,2,5", DumpedData(DumpOf(path, "/Map Data/Coverage1/Arcs/Vertices/Arc Id")));
    EXPECT_EQ("1,2,1", DumpedData(DumpOf(path, "/Map Data/Coverage1/Arc Groups/Arc Id")));
    EXPECT_EQ("none", DumpedData(DumpOf(path, "/Map Data/Coverage2/Nodes/Id")));
    const std::string groups =
        "\n" + yvd_test::RunTool({"h5ls", "-r", path + "/Map Data/Coverage2"}).output;
    // Every kind has its group, none of them an array.
    for (const char *group :
         {"Points", "Nodes", "Arcs", "Arcs/Vertices", "Arc\\ Groups", "Polygons"}) {
        EXPECT_NE(std::string::npos, groups.find(std::string("\n/") + group + " ")) << group;
        EXPECT_EQ(std::string::npos, groups.find(std::string("\n/") + group + "/Id")) << group;
    }
    EXPECT_EQ("basins", [&] {
        const std::string dump = DumpOf(path, "/Map Data/Coverage1/Name");
        std::smatch match;
        return std::regex_search(dump, match, std::regex(R"re("(basins)")re")) ? match[1].str()
                                                                               : dump;
    }());
    feDeleteCoverage(coverage, nullptr);
    feDeleteCoverage(empty, nullptr);
}

TEST(CoverageStorage, RoundTripRebuildsTheSameStoredTopology) {
    yvd_test::ScratchFolder scratch;
    const std::string path = (scratch.Path() / "round.h5").string();
    zyl::coveragerec *original = SampleCoverage();
    zf_hid_t file = -1;
    zwCreateFile(path, &file, true);
    ASSERT_EQ(0, feWriteCoverage(file, original, "Coverage", 1, true));
    zwCloseFile(file);

    zwOpenFile(path.c_str(), &file, true);
    zf_hid_t group = -1;
    CoverageBuilder::XyzArrays a;
    const auto read = [&](const char *a_group, auto &&a_fill) {
        zwOpenGroup(file, std::string("Coverage/") + a_group, &group);
        a_fill(group);
        zwCloseGroup(group);
    };
    read("Points", [&](zf_hid_t g) {
        a.pointIds = ReadArray<int>(g, "Id");
        a.pointX = ReadArray<double>(g, "X Locations");
        a.pointY = ReadArray<double>(g, "Y Locations");
        a.pointZ = ReadArray<double>(g, "Z Locations");
    });
    read("Nodes", [&](zf_hid_t g) {
        a.nodeIds = ReadArray<int>(g, "Id");
        a.nodeX = ReadArray<double>(g, "X Locations");
        a.nodeY = ReadArray<double>(g, "Y Locations");
        a.nodeZ = ReadArray<double>(g, "Z Locations");
    });
    read("Arcs", [&](zf_hid_t g) {
        a.arcIds = ReadArray<int>(g, "Id");
        a.firstNodeIds = ReadArray<int>(g, "Node1 Id");
        a.secondNodeIds = ReadArray<int>(g, "Node2 Id");
    });
    read("Arcs/Vertices", [&](zf_hid_t g) {
        a.vertexArcIds = ReadArray<int>(g, "Arc Id");
        a.vertexX = ReadArray<double>(g, "X Locations");
        a.vertexY = ReadArray<double>(g, "Y Locations");
        a.vertexZ = ReadArray<double>(g, "Z Locations");
    });
    read("Arc Groups", [&](zf_hid_t g) {
        a.arcGroupIds = ReadArray<int>(g, "Id");
        a.arcGroupArcIds = ReadArray<int>(g, "Arc Id");
    });
    read("Polygons", [&](zf_hid_t g) {
        a.polygonIds = ReadArray<int>(g, "Id");
        a.polygonArcIds = ReadArray<int>(g, "Arc Id");
        a.innerLoops = ReadArray<int>(g, "Inner Poly");
        a.materials = ReadArray<int>(g, "Material");
    });
    zwCloseFile(file);
    EXPECT_EQ((std::vector<int>{0, 3}), a.materials);

    CoverageBuilder builder;
    zyl::coveragerec *rebuilt = builder.Build(a);
    EXPECT_EQ(StoredTopologyOf(*original), StoredTopologyOf(*rebuilt));
    feDeleteCoverage(original, nullptr);
    feDeleteCoverage(rebuilt, nullptr);
}

TEST(CoverageStorage, FailedCoverageIsShownAndAnswered) {
    std::vector<std::string> shown;
    gnGetMessageHooks().showMessage = [&shown](int kind, const std::string &text) {
        shown.push_back(std::to_string(kind) + " " + text);
    };
    yvd_test::ScratchFolder scratch;
    const std::string path = (scratch.Path() / "twice.h5").string();
    zyl::coveragerec *coverage = SampleCoverage();
    zf_hid_t file = -1, taken = -1;
    zwCreateFile(path, &file, true);
    // A group where the coverage's "Id" array goes.
    zwCreateGenericGroup(file, "Coverage/Id", &taken);
    zwCloseGroup(taken);
    // The failure abandons the file.
    EXPECT_EQ(-1, feWriteCoverage(file, coverage, "Coverage", 0, false));
    gnGetMessageHooks() = gnMessageHooks();
    EXPECT_EQ(std::vector<std::string>{"2 Error writing a map coverage"}, shown);
    feDeleteCoverage(coverage, nullptr);
}
