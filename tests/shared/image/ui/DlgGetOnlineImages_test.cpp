#include "shared/image/ui/DlgGetOnlineImages.h"

#include "Shared1/latlon/LaCoordinateSystem.h"
#include "Shared1/latlon/LaLatlon.h"
#include "Shared1/mfc/controls/BitmapResource.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "shared/etree/ETreeItem.h"
#include "shared/etree/FindImageTreeItem.h"
#include "shared/image/EImage.h"
#include "shared/image/OnlineSources.h"
#include "source/display/dpFrameImage.h"
#include "support/LocalTileServer.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QEvent>
#include <QInputDialog>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The dialog over the local tile server, in a local display system with no
// image; framing the view is recorded with the images loaded by then.
class DlgGetOnlineImagesTest : public ::testing::Test {
  protected:
    DlgGetOnlineImagesTest() : m_savedSystem(zyl::LaLatlon::CurrentCoordSys()) {
        zyl::Image2::OnlineSourceFilePath() =
            folder
                .Write("sources.xml", server.Definitions({"OpenStreetMap.org Global Street Maps",
                                                          "Not Listed", "world street map"}))
                .string();
        LaGetLatlon().SetCurrentCoordSys(zyl::LaCoordinateSystem());
        dpFrameImageHook() = [this](int, int, int) {
            framedWith.push_back(int(zyl::ImageList().size()));
        };
    }
    ~DlgGetOnlineImagesTest() override {
        zyl::mfc::ModalDialogScript() = nullptr;
        dpFrameImageHook() = nullptr;
        FindImageTreeItemHook() = nullptr;
        std::vector<int> ids;
        zyl::GetImageIds(ids);
        for (const int id : ids)
            zyl::RemoveImage(id);
        LaGetLatlon().SetCurrentCoordSys(m_savedSystem);
    }

    static QListWidget &Sources(QDialog &shown) {
        return *static_cast<zyl::Image2::CDlgGetOnlineImages &>(shown).SourceList();
    }
    static std::vector<std::string> Names(const QListWidget &list) {
        std::vector<std::string> names;
        for (int row = 0; row < list.count(); ++row)
            names.push_back(list.item(row)->text().toStdString());
        return names;
    }
    static void Click(QDialog &shown, int id) {
        QTest::mouseClick(static_cast<zyl::Image2::CDlgGetOnlineImages &>(shown).GetDlgItem(id),
                          Qt::LeftButton);
    }

    yvd_test::ScratchFolder folder;
    yvd_test::LocalTileServer server;
    std::vector<int> framedWith;

  private:
    zyl::LaCoordinateSystem m_savedSystem;
};

TEST_F(DlgGetOnlineImagesTest, ChosenSourcesBecomeCheckedImagesFramedOnceAfterAll) {
    zyl::ETreeItem item(zyl::ETreeItem::TIFOLDER, 0);
    item.SetChecked(0, false, true);
    FindImageTreeItemHook() = [&item](int) { return &item; };
    std::vector<std::string> listed;
    zyl::mfc::ModalDialogScript() = [&](QDialog &shown) {
        QListWidget &list = Sources(shown);
        listed = Names(list);
        for (int row = 0; row < list.count(); ++row)
            list.item(row)->setSelected(true);
        Click(shown, zyl::mfc::IDOK);
    };

    EXPECT_TRUE(zyl::Image2::ShowGetOnlineImagesDialog(false));

    // Only defined sources, in the dialog's own order and spelling.
    EXPECT_EQ(listed, (std::vector<std::string>{"World Street Map",
                                                "OpenStreetMap.org Global Street Maps"}));
    std::vector<std::string> loaded;
    for (const auto &image : zyl::ImageList())
        loaded.push_back(image->GetName());
    EXPECT_EQ(loaded, listed);
    EXPECT_EQ(framedWith, std::vector<int>{2});
    EXPECT_TRUE(item.IsChecked());
}

TEST_F(DlgGetOnlineImagesTest, NothingChosenOrOfferedLoadsNothing) {
    for (const bool offered : {true, false}) {
        SCOPED_TRACE(offered);
        if (!offered)
            zyl::Image2::OnlineSourceFilePath() = (folder.Path() / "none.xml").string();
        std::size_t listed = 0;
        zyl::mfc::ModalDialogScript() = [&](QDialog &shown) {
            listed = std::size_t(Sources(shown).count());
            Click(shown, zyl::mfc::IDOK);
        };
        EXPECT_TRUE(zyl::Image2::ShowGetOnlineImagesDialog(false));
        EXPECT_EQ(listed, offered ? 2u : 0u);
        EXPECT_TRUE(zyl::ImageList().empty());
        EXPECT_TRUE(framedWith.empty());
    }
}

TEST_F(DlgGetOnlineImagesTest, AdvancedLoadsThePickedSourceOrStaysOpenWhenCancelled) {
    for (const bool pick : {false, true}) {
        SCOPED_TRACE(pick);
        bool openAfterAdvanced = false;
        zyl::mfc::ModalDialogScript() = [&](QDialog &shown) {
            if (auto *chooser = dynamic_cast<QInputDialog *>(&shown)) {
                if (pick) {
                    chooser->setTextValue("Not Listed");
                    chooser->accept();
                }
                return;
            }
            Click(shown, zyl::Image2::CDlgGetOnlineImages::kAdvancedId);
            openAfterAdvanced = shown.result() == 0 && shown.isVisible();
        };
        const bool ok = zyl::Image2::ShowGetOnlineImagesDialog(false);
        EXPECT_EQ(ok, pick);
        EXPECT_EQ(openAfterAdvanced, !pick);
        EXPECT_EQ(zyl::ImageList().size(), pick ? 1u : 0u);
        EXPECT_EQ(framedWith, pick ? std::vector<int>{1} : std::vector<int>{});
    }
}

TEST_F(DlgGetOnlineImagesTest, SourcesShowTheirThumbnailsUnderlineTheHotItemAndActivateOnOneClick) {
    const QImage strip = zyl::mfc::LoadBitmapResource(43003);
    ASSERT_EQ(strip.size(), QSize(11 * 160, 160));
    zyl::mfc::ModalDialogScript() = [&](QDialog &shown) {
        QListWidget &list = Sources(shown);
        ASSERT_EQ(list.count(), 2);
        // Each source shows its own picture of the strip, clear where it is magenta.
        const std::pair<QListWidgetItem *, int> thumbnails[] = {{list.item(0), 1},
                                                                {list.item(1), 9}};
        for (const auto &[item, index] : thumbnails) {
            SCOPED_TRACE(item->text().toStdString());
            const QImage icon = item->icon().pixmap(160, 160).toImage();
            ASSERT_EQ(icon.size(), QSize(160, 160));
            EXPECT_EQ(icon.pixel(80, 80), strip.pixel(index * 160 + 80, 80));
            EXPECT_EQ(strip.pixel(index * 160, 0), qRgb(255, 0, 255));
            EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
        }
        const auto underlined = [&](int row) { return list.item(row)->font().underline(); };
        const auto hand = [&] {
            return list.viewport()->cursor().shape() == Qt::PointingHandCursor;
        };
        for (const int row : {0, 1}) {
            list.scrollToItem(list.item(row));
            QTest::mouseMove(list.viewport(), list.visualItemRect(list.item(row)).center());
            EXPECT_EQ(underlined(0), row == 0);
            EXPECT_EQ(underlined(1), row == 1);
            EXPECT_TRUE(hand());
        }
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(list.viewport(), &leave);
        EXPECT_FALSE(underlined(0) || underlined(1));
        EXPECT_FALSE(hand());

        QSignalSpy activated(&list, &QListWidget::itemActivated);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualItemRect(list.item(1)).center());
        EXPECT_EQ(activated.count(), 1);
        EXPECT_TRUE(list.item(1)->isSelected());
        Click(shown, zyl::mfc::IDCANCEL);
    };

    EXPECT_FALSE(zyl::Image2::ShowGetOnlineImagesDialog(false));
    EXPECT_TRUE(zyl::ImageList().empty());
}

} // namespace
