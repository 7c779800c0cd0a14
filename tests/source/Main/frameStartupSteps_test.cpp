#include "source/Main/frameStartupSteps.h"

#include "shared/feature/GeneralFileUtilities.h"
#include "shared/xyseries/xySeries.h"
#include "source/Main/CommandLine.h"
#include "source/Main/frameModules.h"
#include "source/Main/frameShowCoverageType.h"
#include "source/Preferences/stExeFilenames.h"
#include "source/display/flRunFilmLoop.h"
#include "source/gssha/gsReadGsshaProject.h"
#include "source/projectfiles/daProjectFiles.h"
#include "support/CapturedMessages.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

class FrameStartupStepsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gnSetAppFolder(m_folder.Path().string() + "/");
        stSetDefaultExeFilenames();
        xyDeleteAllCurves();
    }
    void TearDown() override {
        gnSetAppFolder("");
        stSetDefaultExeFilenames();
        xyDeleteAllCurves();
    }
    yvd_test::ScratchFolder m_folder;
};

// The distributions the program ships: four 24-hour curves rising from 0 to 1.
std::string ShippedDistributions() {
    const std::filesystem::path data = std::getenv("YVD_TEST_DATA_DIR");
    std::ifstream file(data / ".." / ".." / "resources" / "scstabs.xys");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST_F(FrameStartupStepsTest, RainfallDistributionsFillTheThreeModelCurveSets) {
    m_folder.Write("scstabs.xys", ShippedDistributions());
    frameLoadRainfallDistributions();
    for (const char *curveSet : {"hecrainfall", "trrainfall", "gssharainfall"}) {
        std::vector<int> ids;
        xyGetCrvsInList(curveSet, ids);
        ASSERT_EQ(ids.size(), 4u) << curveSet;
        EXPECT_EQ(xyCurveName(ids[2]), "Type II");
        for (int id : ids) {
            const int last = xyNumPoints(id) - 1;
            EXPECT_EQ(xyGetX(id, 0), 0.0);
            EXPECT_EQ(xyGetY(id, 0), 0.0);
            EXPECT_EQ(xyGetX(id, last), 24.0);
            EXPECT_EQ(xyGetY(id, last), 1.0);
        }
    }
    EXPECT_NEAR(xyGetYAtX(xyGetFirstCrvInList("trrainfall") + 2, 12.0), 0.663, 1e-12);
}

TEST_F(FrameStartupStepsTest, AMissingDistributionFileIsReportedForEachCurveSet) {
    yvd_test::CapturedMessages messages;
    frameLoadRainfallDistributions();
    ASSERT_EQ(messages.Texts().size(), 3u);
    EXPECT_EQ(messages.Texts()[0].rfind("Error: Could not open the file " +
                                            m_folder.Path().string() + "/scstabs.xys for reading. ",
                                        0),
              0u);
    std::vector<int> ids;
    xyGetAllCrvs(ids);
    EXPECT_TRUE(ids.empty());
}

TEST_F(FrameStartupStepsTest, GsshaAnimationRunsInTheGsshaModuleAndRestoresTheModule) {
    std::vector<std::string> calls;
    daReadFileListHook() = [&](const std::vector<std::string> &files) {
        calls.push_back("open " + files.at(0) + " in " + std::to_string(frameModuleState()));
    };
    gsReadGsshaProjectHook() = [&](const std::string &file) {
        calls.push_back("project " + file);
        return true;
    };
    frameShowCoverageTypeHook() = [&](int type) {
        calls.push_back("show " + std::to_string(type));
    };
    flRunFilmLoopHook() = [&](const std::string &name) { calls.push_back("film " + name); };
    const std::filesystem::path before = std::filesystem::current_path();
    frameSetCurrentModule(2);

    CommandLineRequests requests;
    frameRunGsshaAnimationRequest(requests);
    EXPECT_TRUE(calls.empty()) << "no project, nothing runs";
    requests.gsshaProjectName = m_folder.Write("model.prj", "GSSHAPROJECT\n").string();
    frameRunGsshaAnimationRequest(requests);
    EXPECT_EQ(calls, (std::vector<std::string>{"open " + requests.gsshaProjectName + " in 6",
                                               "project " + requests.gsshaProjectName, "show 3",
                                               "film yvd.avi"}));
    EXPECT_EQ(frameModuleState(), 2);
    EXPECT_EQ(std::filesystem::current_path(), m_folder.Path());

    std::filesystem::current_path(before);
    daReadFileListHook() = nullptr;
    gsReadGsshaProjectHook() = nullptr;
    frameShowCoverageTypeHook() = nullptr;
    flRunFilmLoopHook() = nullptr;
    frameSetCurrentModule(0);
}

TEST_F(FrameStartupStepsTest, DeletingAllDataEmptiesTheXySeries) {
    const double x[] = {0}, y[] = {1};
    xyAddSeries("hecrainfall", x, y, 1, "Type II");
    daDeleteAllData(0);
    EXPECT_EQ(xyGetMaxCrvID(), 0);
}

} // namespace
