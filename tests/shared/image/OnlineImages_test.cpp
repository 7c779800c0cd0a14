#include "shared/image/OnlineImages.h"

#include "Shared1/latlon/LaCoordinateSystem.h"
#include "Shared1/latlon/LaLatlon.h"
#include "shared/etree/ETreeItem.h"
#include "shared/etree/FindImageTreeItem.h"
#include "shared/image/EImage.h"
#include "shared/image/OnlineSources.h"
#include "support/CapturedMessages.h"
#include "support/LocalTileServer.h"
#include "support/ProjectionRecords.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Points the online sources at the local server and puts the images, the
// explorer lookup and the display system back afterwards.
class OnlineImagesTest : public ::testing::Test {
  protected:
    OnlineImagesTest() : m_savedSystem(zyl::LaLatlon::CurrentCoordSys()) {
        zyl::Image2::OnlineSourceFilePath() =
            folder.Write("sources.xml", server.Definitions({"World Street Map", "World Imagery"}))
                .string();
        LaGetLatlon().SetCurrentCoordSys(zyl::LaCoordinateSystem());
    }
    ~OnlineImagesTest() override {
        std::vector<int> ids;
        zyl::GetImageIds(ids);
        for (const int id : ids)
            zyl::RemoveImage(id);
        FindImageTreeItemHook() = nullptr;
        LaGetLatlon().SetCurrentCoordSys(m_savedSystem);
    }

    static zyl::Image2::OnlineImageRequest DialogRequest(const std::string &name, int keep) {
        return {name, std::make_shared<zyl::LaCoordinateSystem>(zyl::LaLatlon::CurrentCoordSys()),
                keep};
    }

    yvd_test::ScratchFolder folder;
    yvd_test::LocalTileServer server;

  private:
    zyl::LaCoordinateSystem m_savedSystem;
};

TEST_F(OnlineImagesTest, ASourceFromTheServerBecomesAPlacedImageWithItsItemChecked) {
    zyl::ETreeItem item(zyl::ETreeItem::TIFOLDER, 0);
    zyl::ETreeItem *child = item.AddChild(std::make_unique<zyl::ETreeItem>(0, 0), false);
    item.SetChecked(0, true, true);
    FindImageTreeItemHook() = [&item](int) { return &item; };
    zyl::Image2::OnlineImageRequest request = DialogRequest("world street map", 0);

    ASSERT_TRUE(zyl::Image2::LoadOnlineImage(request));

    const std::shared_ptr<zyl::EImage> image = zyl::FindImageById(request.imageId);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetName(), "world street map");
    EXPECT_TRUE(image->isOnlineLayer);
    EXPECT_EQ(image->treeItem, &item);
    EXPECT_TRUE(item.IsChecked());
    EXPECT_TRUE(child->IsChecked());
    const std::vector<std::string> requests = server.Requests();
    EXPECT_NE(std::find(requests.begin(), requests.end(), "/0/0/0.png"), requests.end());
    // The display took the layer's projection, in which the image spans the
    // whole web-mercator square.
    EXPECT_TRUE(zyl::LaLatlon::CurrentCoordSys().IsGlobalProjection());
    EXPECT_TRUE(request.system->IsGlobalProjection());
    Pt3d min, max;
    ASSERT_TRUE(image->GetBounds(min, max, false));
    EXPECT_NEAR(min.x, -20037508.34, 1e-3);
    EXPECT_NEAR(max.y, 20037508.34, 1e-3);
}

TEST_F(OnlineImagesTest, AProjectRequestKeepsTheGlobalDisplayAndItsCheckState) {
    LaGetLatlon().SetCurrentCoordSys(yvd_test::Global(yvd_test::kUtm12));
    zyl::ETreeItem item(zyl::ETreeItem::TIFOLDER, 0);
    FindImageTreeItemHook() = [&item](int) { return &item; };
    zyl::Image2::OnlineImageRequest request("World Imagery", false);

    ASSERT_TRUE(zyl::Image2::LoadOnlineImage(request));

    EXPECT_FALSE(item.IsChecked());
    EXPECT_TRUE(zyl::LaLatlon::CurrentCoordSys() == yvd_test::Global(yvd_test::kUtm12));
}

TEST_F(OnlineImagesTest, AFailedOrRepeatedSourceAddsNoImage) {
    zyl::Image2::OnlineImageRequest first = DialogRequest("World Imagery", 0);
    ASSERT_TRUE(zyl::Image2::LoadOnlineImage(first));
    const std::string problem = "There was a problem loading the online image.  More information: ";
    struct Case {
        const char *name;
        int keepProjection;
        bool serverFails;
        std::string message; // the start of the one message shown, or none
    } cases[] = {
        {"WORLD IMAGERY", 0, false, ""},
        {"", 0, false, ""},
        {"World Topo Map", 0, false,
         problem + "This online image service is no longer available: World Topo Map The error "
                   "ID is: "},
        {"World Street Map", 0, true,
         problem + "This online image service is no longer available: World Street Map The "
                   "error ID is: "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.SetFailing(c.serverFails);
        yvd_test::CapturedMessages messages;
        zyl::Image2::OnlineImageRequest request = DialogRequest(c.name, c.keepProjection);
        EXPECT_FALSE(zyl::Image2::LoadOnlineImage(request));
        EXPECT_EQ(request.imageId, -1);
        std::vector<int> ids;
        zyl::GetImageIds(ids);
        EXPECT_EQ(ids, std::vector<int>{first.imageId});
        const std::vector<std::string> shown = messages.Texts();
        if (c.message.empty()) {
            EXPECT_TRUE(shown.empty());
        } else {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].substr(0, c.message.size()), c.message);
        }
    }
}

TEST_F(OnlineImagesTest, KeepingALocalDisplaySystemIsRefused) {
    yvd_test::CapturedMessages messages;
    zyl::Image2::OnlineImageRequest request = DialogRequest("World Imagery", 1);

    EXPECT_FALSE(zyl::Image2::LoadOnlineImage(request));

    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{
                  "There was a problem loading the online image.  More information: Online maps "
                  "need a global display coordinate system."});
    EXPECT_TRUE(zyl::ImageList().empty());
}

TEST(OnlineSources, OnlyDefinedSourcesAreListedAndAMissingFileListsNone) {
    yvd_test::ScratchFolder folder;
    const std::string saved = zyl::Image2::OnlineSourceFilePath();
    zyl::Image2::OnlineSourceFilePath() =
        folder
            .Write("sources.xml", "<OnlineMapSources><Source name=\"A\"><GDAL_WMS/></Source>"
                                  "<Source name=\"No definition\"/><Source><GDAL_WMS/></Source>"
                                  "<Source name=\"B\"><GDAL_WMS><X/></GDAL_WMS></Source>"
                                  "</OnlineMapSources>")
            .string();
    EXPECT_EQ(zyl::Image2::GetAvailableOnlineSourceList(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(zyl::Image2::OnlineSourceDefinition("b"), "<GDAL_WMS>\n  <X />\n</GDAL_WMS>\n");
    EXPECT_EQ(zyl::Image2::OnlineSourceDefinition("No definition"), "");
    zyl::Image2::OnlineSourceFilePath() = (folder.Path() / "missing.xml").string();
    EXPECT_TRUE(zyl::Image2::GetAvailableOnlineSourceList().empty());
    zyl::Image2::OnlineSourceFilePath() = saved;
}

} // namespace
