#include "Shared1/cad_convert/KmzConverter.h"

#include "Shared1/filesystem/TempDirectory.h"
#include "Shared1/latlon/LaLatlon.h"
#include "Shared1/opendwg/EOpenDWG.h"
#include "shared/general/gen_messages.h"
#include "shared/opendwg/cadCurrentDrawing.h"
#include "shared/view/vwProjectionKind.h"
#include "support/DrawingFiles.h"
#include "support/ProjectionRecords.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

using namespace zyl;

namespace {

using Message = std::pair<int, std::string>;

class KmzConverter : public ::testing::Test {
  protected:
    void SetUp() override {
        zyl_filesystem::SetUserTempDirectory(temp.Path().c_str());
        ASSERT_TRUE(zyl_filesystem::TempDirectory(tempFolder));
        gnGetMessageHooks().showMessage = [this](int kind, const std::string &text) {
            messages.emplace_back(kind, text);
        };
        LaGetLatlon().SetCurrentCoordSys(yvd_test::Global(yvd_test::kUtm12));
    }
    void TearDown() override {
        gnGetMessageHooks().showMessage = nullptr;
        vwSetProjectionKindProvider(nullptr);
        cadSetCurrent(nullptr);
        zyl_filesystem::SetUserTempDirectory("__NOT_DEFINED__");
    }

    std::string Path(const std::string &name) const { return (folder.Path() / name).string(); }
    std::string DrawingFile() const {
        return folder.Write("source.dxf", yvd_test::Utm12DrawingDxf()).string();
    }
    // A drawing read from the file, made the current one.
    std::shared_ptr<EOpenDWG> CurrentDrawing() const {
        auto drawing = std::make_shared<EOpenDWG>();
        EXPECT_TRUE(drawing->ReadDatabase(DrawingFile().c_str()));
        cadSetCurrent(drawing);
        return drawing;
    }
    std::vector<std::string> TempFiles() const {
        std::vector<std::string> names;
        for (const auto &entry : std::filesystem::directory_iterator(tempFolder))
            names.push_back(entry.path().filename().string());
        return names;
    }
    static void ExpectLonLatKmz(const std::string &kmz) {
        const auto starts = yvd_test::ReadFeatureStarts(kmz);
        ASSERT_EQ(starts.size(), 3u);
        for (const yvd_test::FeatureStart &start : starts) {
            EXPECT_NEAR(start.x, yvd_test::kUtm12StartLongitude, 1e-7);
            EXPECT_NEAR(start.y, yvd_test::kUtm12StartLatitude, 1e-7);
        }
    }

    yvd_test::ScratchFolder folder;
    yvd_test::ScratchFolder temp;
    std::string tempFolder;
    std::vector<Message> messages;
};

} // namespace

TEST_F(KmzConverter, DrawingFileBecomesAKmzInLongitudesAndLatitudes) {
    const std::string kmz = Path("drawing.kmz");
    ASSERT_TRUE(ConvertDrawingFileToKmz(DrawingFile(), kmz));
    EXPECT_EQ(yvd_test::ReadWholeFile(kmz).substr(0, 2), "PK"); // zipped
    ExpectLonLatKmz(kmz);
}

TEST_F(KmzConverter, MissingOrBrokenDrawingFileFails) {
    const std::string kmz = Path("out.kmz");
    EXPECT_FALSE(ConvertDrawingFileToKmz(Path("none.dxf"), kmz));
    const std::string broken = folder.Write("broken.dxf", "not a drawing").string();
    EXPECT_FALSE(ConvertDrawingFileToKmz(broken, kmz));
    EXPECT_FALSE(std::filesystem::exists(kmz));
}

TEST_F(KmzConverter, ExportWritesTheDrawingToTheTemporaryFolderAndConvertsIt) {
    const std::string kmz = Path("export.kmz");
    EXPECT_TRUE(ExportDrawingToKmz(CurrentDrawing(), kmz, true));
    ExpectLonLatKmz(kmz);
    EXPECT_EQ(TempFiles(), std::vector<std::string>{"dxfToKmz.dxf"});
    EXPECT_EQ(cadGetCurrent(), nullptr);
    EXPECT_TRUE(messages.empty());
}

TEST_F(KmzConverter, TakenTemporaryNameIsNumbered) {
    const std::string taken = tempFolder + "dxfToKmz.dxf";
    std::ofstream(taken) << "taken";
    const std::shared_ptr<EOpenDWG> drawing = CurrentDrawing();
    const std::string kmz = Path("export.kmz");
    EXPECT_TRUE(ExportDrawingToKmz(drawing, kmz, false));
    EXPECT_EQ(yvd_test::ReadWholeFile(taken), "taken");
    EXPECT_EQ(yvd_test::ReadFeatureStarts(tempFolder + "dxfToKmz (2).dxf").size(), 3u);
    ExpectLonLatKmz(kmz);
    EXPECT_EQ(cadGetCurrent(), drawing); // not released
}

TEST_F(KmzConverter, ExportOnlyInPlanViewWithAGlobalSystem) {
    zyl::LaCoordinateSystem local;
    local.SetLocal(GM_PRJ_UNIT_METERS);
    const struct {
        int viewKind;
        bool global;
        std::string message;
    } cases[] = {
        {1, true, "You must be in plan view to export a Google Earth© KMZ File."},
        {3, false, "You must be in plan view to export a Google Earth© KMZ File."},
        {2, false, "You must use a Global Projection to export a Google Earth© KMZ File."},
    };
    for (const auto &c : cases) {
        messages.clear();
        vwSetProjectionKindProvider([&c] { return c.viewKind; });
        LaGetLatlon().SetCurrentCoordSys(c.global ? yvd_test::Global(yvd_test::kUtm12) : local);
        const std::string kmz = Path("refused.kmz");
        // Released whatever the outcome.
        EXPECT_FALSE(ExportDrawingToKmz(CurrentDrawing(), kmz, true));
        EXPECT_EQ(cadGetCurrent(), nullptr);
        EXPECT_EQ(messages, (std::vector<Message>{{3, c.message}}));
        EXPECT_TRUE(TempFiles().empty());
        EXPECT_FALSE(std::filesystem::exists(kmz));
    }
}
