#include "Shared1/opendwg/EOpenDWG.h"

#include "shared/general/gen_messages.h"
#include "support/DrawingFiles.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

using zyl::EOpenDWG;

namespace {

using Message = std::pair<int, std::string>;

class EOpenDWGTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gnGetMessageHooks().showMessage = [this](int kind, const std::string &text) {
            messages.emplace_back(kind, text);
        };
    }
    void TearDown() override { gnGetMessageHooks().showMessage = nullptr; }

    std::string Path(const std::string &name) const { return (folder.Path() / name).string(); }
    std::string DrawingFile() const {
        return folder.Write("source.dxf", yvd_test::Utm12DrawingDxf()).string();
    }

    yvd_test::ScratchFolder folder;
    std::vector<Message> messages;
};

} // namespace

TEST_F(EOpenDWGTest, DrawingReadFromDxfIsWrittenAgainAsDxf) {
    EOpenDWG drawing;
    ASSERT_TRUE(drawing.ReadDatabase(DrawingFile().c_str()));
    const std::string copy = Path("copy.dxf");
    folder.Write("copy.dxf", "replaced");
    ASSERT_TRUE(drawing.Save(copy.c_str()));
    const auto starts = yvd_test::ReadFeatureStarts(copy);
    const OGRwkbGeometryType types[] = {wkbPoint, wkbLineString, wkbPolygon};
    ASSERT_EQ(starts.size(), 3u);
    for (size_t i = 0; i < starts.size(); ++i) {
        EXPECT_EQ(starts[i].type, types[i]);
        EXPECT_DOUBLE_EQ(starts[i].x, 440000);
        EXPECT_DOUBLE_EQ(starts[i].y, 4450000);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(EOpenDWGTest, OnlyDxfIsWritten) {
    EOpenDWG drawing;
    ASSERT_TRUE(drawing.ReadDatabase(DrawingFile().c_str()));
    const struct {
        const char *name;
        bool reported;
    } cases[] = {{"out.dwg", true},
                 {"out.dxb", true},
                 {"out.DXF", false},
                 {"out.txt", false},
                 {"out", false}};
    for (const auto &c : cases) {
        messages.clear();
        EXPECT_FALSE(drawing.Save(Path(c.name).c_str())) << c.name;
        EXPECT_EQ(messages.size(), c.reported ? 1u : 0u) << c.name;
        if (c.reported) {
            EXPECT_EQ(messages[0].first, 3);
        }
        EXPECT_FALSE(std::filesystem::exists(Path(c.name))) << c.name;
    }
}

TEST_F(EOpenDWGTest, FailedReadIsReportedAndKeepsTheDrawing) {
    EOpenDWG drawing;
    EXPECT_FALSE(drawing.Save(Path("empty.dxf").c_str())); // nothing to write yet
    EXPECT_FALSE(drawing.ReadDatabase(Path("none.dxf").c_str()));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, 0);
    EXPECT_EQ(messages[0].second.rfind("There was an error loading the CAD file", 0), 0u);

    ASSERT_TRUE(drawing.ReadDatabase(DrawingFile().c_str()));
    EXPECT_FALSE(drawing.ReadDatabase(folder.Write("broken.dxf", "not a drawing").c_str()));
    ASSERT_TRUE(drawing.Save(Path("kept.dxf").c_str()));
    EXPECT_EQ(yvd_test::ReadFeatureStarts(Path("kept.dxf")).size(), 3u);
}

TEST_F(EOpenDWGTest, ExtentsCoverEveryEntity) {
    EOpenDWG drawing;
    Pt3d low, high;
    EXPECT_FALSE(drawing.GetExtents(low, high)) << "nothing read";
    ASSERT_TRUE(drawing.ReadDatabase(DrawingFile().c_str()));
    ASSERT_TRUE(drawing.GetExtents(low, high));
    EXPECT_EQ(low, Pt3d(440000, 4450000, 0));
    EXPECT_EQ(high, Pt3d(441000, 4451000, 0));
}
