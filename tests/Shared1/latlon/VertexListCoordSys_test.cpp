#include "Shared1/latlon/VertexListCoordSys.h"

#include "Shared1/latlon/LaLatlon.h"
#include "Shared1/latlon/LaProjectionFiles.h"
#include "source/terrain/tin/vertexset.h"
#include "support/ListTransforms.h"
#include "support/LocalDisplayTest.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A vertex list the test owns, head first, with the holder of its owner.
class TestTin : public zyl::latlon::VertexListCoordSys {
  public:
    explicit TestTin(const std::vector<Pt3d> &locations, int count = -1)
        : VertexListCoordSys(&m_set), m_records(locations.size()) {
        vertexrec **link = &m_set.head;
        for (size_t i = 0; i < locations.size(); ++i) {
            m_records[i].x = locations[i].x;
            m_records[i].y = locations[i].y;
            m_records[i].z = locations[i].z;
            *link = &m_records[i];
            link = &m_records[i].next;
        }
        m_set.count = count < 0 ? static_cast<int>(locations.size()) : count;
    }

    std::string Description() override { return "TIN"; }
    void CoordsChanged() override { ++changes; }

    std::vector<Pt3d> Locations() const {
        std::vector<Pt3d> locations;
        for (const vertexrec *vertex = m_set.head; vertex; vertex = vertex->next)
            locations.emplace_back(vertex->x, vertex->y, vertex->z);
        return locations;
    }

    int changes = 0;

  private:
    vertexset m_set;
    std::vector<vertexrec> m_records;
};

const std::vector<Pt3d> kVertices{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};

class VertexListCoordSysTest : public yvd_test::LocalDisplayTest {};

} // namespace

TEST_F(VertexListCoordSysTest, VerticesRunFromHeadToTail) {
    TestTin tin(kVertices);
    tin.SaveNativeCoords();
    std::vector<Pt3d> saved;
    tin.GetSavedCoords(saved);
    EXPECT_EQ(kVertices, saved);

    tin.TransformCoords(std::make_shared<yvd_test::ReversingTransform>());
    EXPECT_EQ(std::vector<Pt3d>(kVertices.rbegin(), kVertices.rend()), tin.Locations());

    for (size_t savedCount : {0, 1, 3, 4}) {
        SCOPED_TRACE(savedCount);
        std::vector<Pt3d> partial(savedCount, Pt3d(100, 0, 0));
        tin.SetSavedCoords(partial);
        const std::vector<Pt3d> before = tin.Locations();
        tin.RestoreNativeCoords();
        std::vector<Pt3d> expected = before;
        std::copy_n(partial.begin(), std::min(savedCount, before.size()), expected.begin());
        EXPECT_EQ(expected, tin.Locations());
    }
}

TEST_F(VertexListCoordSysTest, SavesNothingWhenTheCountIsZero) {
    struct Case {
        std::vector<Pt3d> vertices;
        int count;
        bool saves;
    };
    for (const Case &list :
         {Case{{}, 0, false}, Case{kVertices, 0, false}, Case{kVertices, 3, true}}) {
        TestTin tin(list.vertices, list.count);
        tin.SaveNativeCoords();
        EXPECT_EQ(list.saves, tin.HasSavedCoords()) << list.count;
    }
}

TEST_F(VertexListCoordSysTest, AFailedTransformLeavesTheVerticesAsTheyWere) {
    TestTin tin(kVertices);
    auto failing = std::make_shared<yvd_test::FailingTransform>();
    EXPECT_FALSE(tin.ApplyDisplayTransform(failing));
    EXPECT_FALSE(failing->m_failed);
    EXPECT_EQ(kVertices, tin.Locations());
}

TEST_F(VertexListCoordSysTest, SwitchingTheDisplayBackGivesTheExactNativeCoordinates) {
    const std::vector<Pt3d> native{{-111.660833, 40.244444, 1387}, {-111.5, 40.5, 1000}};
    TestTin tin(native);
    tin.ChangeCoordSys(zyl::csGeo());
    tin.changes = 0;

    LaGetLatlon().SetCurrentCoordSys(zyl::csUTM());
    const std::vector<Pt3d> inUtm = tin.Locations();
    EXPECT_NEAR(443793, inUtm[0].x, 1);
    LaGetLatlon().SetCurrentCoordSys(zyl::csSPCS());
    LaGetLatlon().SetCurrentCoordSys(zyl::csUTM());
    EXPECT_EQ(inUtm, tin.Locations());
    LaGetLatlon().SetCurrentCoordSys(zyl::csGeo());
    EXPECT_EQ(native, tin.Locations());
    EXPECT_FALSE(tin.HasSavedCoords());
    EXPECT_EQ(4, tin.changes);
    EXPECT_EQ("Unable to reproject TIN.", tin.ReprojectErrorText());
}
