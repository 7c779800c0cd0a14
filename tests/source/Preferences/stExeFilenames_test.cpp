#include "source/Preferences/stExeFilenames.h"

#include "shared/feature/GeneralFileUtilities.h"
#include "support/CapturedMessages.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

namespace {

class ExeFilenamesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gnSetAppFolder(m_folder.Path().string());
        stSetDefaultExeFilenames();
    }
    void TearDown() override {
        gnSetAppFolder("");
        stSetDefaultExeFilenames();
    }
    yvd_test::ScratchFolder m_folder;
};

TEST_F(ExeFilenamesTest, DefaultsLieInTheProgramFolderUnlessTheyAreFullPaths) {
    const std::string folder = m_folder.Path().string() + "/";
    EXPECT_EQ(stGetExeFilename(50, false), folder + "scstabs.xys");
    EXPECT_EQ(stGetExeFilename(23, false), folder + "gssha\\gssha.exe");
    EXPECT_EQ(stGetExeFilename(31, false), "C:\\xps\\xpswmm\\xpswmm32.exe");
    // Neither program folder exists here, so the second candidate is taken.
    EXPECT_EQ(stGetExeFilename(32, false), "C:\\Program Files\\EPA SWMM 5.1\\EpaSwmm5.exe");
    EXPECT_EQ(stGetExeTitle(37), "TauDEM PitRemove");
    stSetExeFilename(41, "/opt/tr20/tr20");
    EXPECT_EQ(stGetExeFilename(41, false), "/opt/tr20/tr20");
}

TEST_F(ExeFilenamesTest, TypesOutsideTheTableAndMissingFilesAreReported) {
    yvd_test::CapturedMessages messages;
    EXPECT_EQ(stGetExeFilename(0, false), "");
    EXPECT_EQ(stGetExeTitle(56), "");
    stSetExeFilename(-3, "x");
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"Error in stGetExeFilename", "Error in stGetExeTitle",
                                        "Error in stSetExeFilename"}));

    EXPECT_EQ(stGetExeFilename(41, true), "");
    EXPECT_EQ(messages.Texts().back(), "YVD cannot find the location of TR-20(tr20.exe).  Please "
                                       "indicate the location of the file.");
    const std::string present = m_folder.Write("tr20.exe", "").string();
    EXPECT_EQ(stGetExeFilename(41, true), present);
}

} // namespace
