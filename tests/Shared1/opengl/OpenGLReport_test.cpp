#include "Shared1/opengl/OpenGLReport.h"

#include "shared/graphics/OpenGLInfo.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

namespace {

using zyl::opengl::OpenGLInfo;

TEST(OpenGLReport, TheMachinesOpenGLPassesTheSupportCheck) {
    yvd_test::ScratchFolder folder;
    const std::string path = (folder.Path() / "report.txt").string();
    std::string problem;
    ASSERT_TRUE(zyl::opengl::WriteOpenGLReport(path, problem)) << problem;
    OpenGLInfo info;
    EXPECT_TRUE(info.ParseOpenGLInfo(path));
    for (const auto &extension : info.RequiredExtensions())
        EXPECT_TRUE(extension.found) << extension.name;
}

TEST(OpenGLReport, OurSystemInformationProgramWritesIt) {
    OpenGLInfo info;
    info.SetProgramFolder(YVD_SYS_INFO_FOLDER);
    EXPECT_TRUE(info.CheckOpenGLSupport());
}

TEST(OpenGLReport, AnUnwritablePathIsReported) {
    std::string problem;
    EXPECT_FALSE(zyl::opengl::WriteOpenGLReport("/nonexistent-folder/report.txt", problem));
    EXPECT_NE(problem.find("/nonexistent-folder/report.txt"), std::string::npos);
}

} // namespace
