#include "source/Preferences/stSettingsFile.h"

#include "Shared1/settings/SettingsAccess.h"
#include "Shared1/settings/SettingsFile.h"
#include "shared/contours/cnContourOptions.h"
#include "support/ScratchProfile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(SettingsFile, WrittenSettingsAreReadBackOnTheNextRun) {
    yvd_test::ScratchProfile profile;
    stClearModules(false);
    std::string path;
    EXPECT_FALSE(stReadSettingsFile(path, "", "YVD101.INI")) << "a first run has no file";
    EXPECT_EQ(std::filesystem::path(path).filename(), "YVD101.INI");
    EXPECT_FALSE(std::filesystem::exists(path));

    ASSERT_TRUE(stSetIntSetting("TINS", "confirmdeletions", 0));
    cnGetGlobalContourOptions()->numinterval = 7;
    cnGetGlobalContourOptions()->legend.sciNotes = true;
    ASSERT_TRUE(stWriteSettingsFile());
    cnSetGlobalContourOptions(nullptr);
    EXPECT_TRUE(std::filesystem::exists(path));

    stClearModules(false);
    std::string pathRead;
    ASSERT_TRUE(stReadSettingsFile(pathRead, "", "YVD101.INI"));
    EXPECT_EQ(pathRead, path);
    int confirm = 1;
    EXPECT_TRUE(stGetIntSetting("TINS", "confirmdeletions", confirm, false, false));
    EXPECT_EQ(confirm, 0);
    EXPECT_EQ(cnGetGlobalContourOptions()->numinterval, 7) << "the DEM contour options travel too";
    EXPECT_TRUE(cnGetGlobalContourOptions()->legend.sciNotes) << "and their legend";
    cnSetGlobalContourOptions(nullptr);
    stClearModules(false);
}

} // namespace
