#include "shared/image/ui/ImageRegistration.h"

#include "Shared1/filesystem/ui/FileChoosers.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "shared/image/EImage.h"
#include "shared/image/ui/DlgRegisterImg.h"
#include "support/TestFiles.h"

#include <QTest>
#include <gdal.h>
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

std::string WriteRegistrationImage(const yvd_test::ScratchFolder &folder) {
    GDALAllRegister();
    const std::string path = (folder.Path() / "scan.tif").string();
    GDALClose(
        GDALCreate(GDALGetDriverByName("GTiff"), path.c_str(), 100, 50, 1, GDT_Byte, nullptr));
    return path;
}

void TypeRegistration(QDialog &shown, const std::vector<std::vector<double>> &points) {
    auto &dialog = static_cast<zyl::CDlgRegisterImg &>(shown);
    for (int point = 0; point < 3; ++point) {
        static_cast<zyl::CEditJUVLInt *>(dialog.GetDlgItem(zyl::CDlgRegisterImg::ColumnId(point)))
            ->SetValue(int(points[point][0]));
        static_cast<zyl::CEditJUVLInt *>(dialog.GetDlgItem(zyl::CDlgRegisterImg::RowId(point)))
            ->SetValue(int(points[point][1]));
        static_cast<zyl::CEditJUVLFloat *>(dialog.GetDlgItem(zyl::CDlgRegisterImg::XId(point)))
            ->SetValue(points[point][2], 3);
        static_cast<zyl::CEditJUVLFloat *>(dialog.GetDlgItem(zyl::CDlgRegisterImg::YId(point)))
            ->SetValue(points[point][3], 3);
    }
}

class ImageRegistrationTest : public ::testing::Test {
  protected:
    ~ImageRegistrationTest() override { zyl::mfc::ModalDialogScript() = nullptr; }
};

TEST_F(ImageRegistrationTest, OkWritesTheWorldFileAfterBackingUpTheOldOne) {
    yvd_test::ScratchFolder folder;
    zyl::EImage image;
    ASSERT_TRUE(image.Open(WriteRegistrationImage(folder)));
    folder.Write("scan.wld", "old world\n");
    folder.Write("scan.old", "older world\n");
    zyl::mfc::ModalDialogScript() = [](QDialog &shown) {
        TypeRegistration(shown, {{10, 5, 119, 191}, {10, 45, 119, 111}, {90, 45, 279, 111}});
        QTest::mouseClick(static_cast<zyl::CDlgRegisterImg &>(shown).GetDlgItem(zyl::mfc::IDOK),
                          Qt::LeftButton);
    };
    ASSERT_TRUE(zyl::Image2::ReadOrCreateWorldFile(image));
    EXPECT_EQ(yvd_test::ReadWholeFile(folder.Path() / "scan(2).old"), "old world\n");
    EXPECT_EQ(yvd_test::ReadWholeFile(folder.Path() / "scan.old"), "older world\n");
    std::istringstream written(yvd_test::ReadWholeFile(folder.Path() / "scan.wld"));
    std::vector<double> values;
    for (double value; written >> value;)
        values.push_back(value);
    const std::vector<double> expected{2, 0, 0, -2, 100, 200};
    ASSERT_EQ(values.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(values[i], expected[i], 1e-9);
}

TEST_F(ImageRegistrationTest, CancelPutsTheGeoreferenceBackAndATemporarySidWorldFileGoes) {
    yvd_test::ScratchFolder folder;
    zyl::EImage image;
    image.SetPath((folder.Path() / "aerial.sid").string());
    image.SetProjection(LaGeographicWgs84Record());
    bool temporaryWhileShown = false;
    zyl::mfc::ModalDialogScript() = [&](QDialog &) {
        temporaryWhileShown = std::filesystem::exists(folder.Path() / "aerial.sdw");
    };
    EXPECT_FALSE(zyl::Image2::ReadOrCreateWorldFile(image));
    EXPECT_TRUE(temporaryWhileShown);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "aerial.sdw"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "aerial.wld"));
    EXPECT_TRUE(image.IsGeoreferenced());
    EXPECT_EQ(image.GetProjection().mProjSys, GM_PRJ_GEO);
}

TEST_F(ImageRegistrationTest, TheChosenFormatGivesTheCodeAndTheExtension) {
    zyl_filesystem::FileDialogFunctionSlot() = [](const zyl_filesystem::FileDialogRequest &request,
                                                  zyl_filesystem::FileDialogAnswer &answer) {
        *request.filterIndex = 13;
        answer.folder = "/tmp/";
        answer.names = {"grid.tif"};
        return 1;
    };
    std::string path = "/data/start.tif";
    int code = -1;
    ASSERT_TRUE(zyl::Image2::ChooseExportFile(path, code, true));
    EXPECT_EQ(path, "/tmp/grid.gmg");
    EXPECT_EQ(code, 0);

    zyl_filesystem::FileDialogFunctionSlot() = [](const zyl_filesystem::FileDialogRequest &,
                                                  zyl_filesystem::FileDialogAnswer &) { return 0; };
    EXPECT_FALSE(zyl::Image2::ChooseExportFile(path, code, false));
    EXPECT_EQ(path, "/tmp/grid.gmg");
    zyl_filesystem::FileDialogFunctionSlot() = nullptr;
}

} // namespace
