#include "source/terrain/tin/vrPointHash.h"

#include "source/terrain/tin/tinrecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// Locations on a coarse lattice, shaken by up to two millionths on each axis,
// so that many lie just within or just beyond the duplicate tolerance of
// another; now and then exactly on the tolerance.
std::vector<Pt3d> NearCoincidentLocations(int count) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> lattice(0, 40);
    std::uniform_int_distribution<int> shake(-4, 4);
    std::vector<Pt3d> locations;
    for (int i = 0; i < count; ++i) {
        const auto axis = [&] { return lattice(random) * 0.25 + shake(random) * 0.5e-6; };
        const double x = axis(), y = axis();
        locations.emplace_back(x, y, (i % 3) * 1e-6);
    }
    return locations;
}

// Adds the locations one by one, now and then a vertex without a location
// that is then moved, or a removal; answers which additions were made.
std::vector<bool> AddAll(vertexset &vertices, const std::vector<Pt3d> &locations) {
    std::vector<bool> made;
    for (std::size_t i = 0; i < locations.size(); ++i) {
        vertexrec *v = nullptr;
        if (i % 97 == 5) {
            vrNewVertex(vertices, v, nullptr, false, nullptr);
            v->x = locations[i].x + 1e-6;
            v->y = locations[i].y;
        } else if (i % 89 == 7 && vertices.head && vertices.head->next) {
            vertexrec *second = vertices.head->next;
            vrUnlinkVertex(vertices, second, nullptr, false);
        }
        vrNewVertex(vertices, v, nullptr, false, &locations[i]);
        made.push_back(v != nullptr);
    }
    return made;
}

} // namespace

TEST(VertexPointHash, AdditionsInAScopeRefuseExactlyWhatTheScanRefuses) {
    const std::vector<Pt3d> locations = NearCoincidentLocations(6000);
    vertexset scanned;
    const std::vector<bool> byScan = AddAll(scanned, locations);
    vertexset hashed;
    std::vector<bool> byHash;
    {
        vrPointHashScope scope(hashed);
        byHash = AddAll(hashed, locations);
    }
    EXPECT_EQ(byHash, byScan);
    EXPECT_EQ(hashed.count, scanned.count);
    // Both outcomes occur, so the comparison means something.
    EXPECT_GT(std::count(byScan.begin(), byScan.end(), false), 100);
    EXPECT_GT(std::count(byScan.begin(), byScan.end(), true), 1000);
    EXPECT_TRUE(hashed.pointHash.expired());
    vrClearVertices(scanned, nullptr);
    vrClearVertices(hashed, nullptr);
}
