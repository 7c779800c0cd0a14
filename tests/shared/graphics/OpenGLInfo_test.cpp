#include "shared/graphics/OpenGLInfo.h"

#include "Shared1/sys_utils/CrashReportLogFiles.h"
#include "fakes/FakeProgram.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using zyl::opengl::OpenGLInfo;

const char *const kAllExtensions = "GL_ARB_multitexture GL_ARB_window_pos GL_ARB_vertex_shader "
                                   "GL_EXT_framebuffer_object GL_ARB_point_sprite";

TEST(OpenGLInfo, ReportNeedsVersionAndEveryExtensionInItsOpenGLSection) {
    const struct {
        const char *report;
        bool supported;
    } cases[] = {
        {"Display:\nVersion: 9.9\n", false},
        {"Extensions: GL_ARB_multitexture GL_ARB_window_pos\n", false},
        {"OpenGL:\nVersion: 1.5.0\n%s\n", true},
        {"OpenGL:\nVersion: 1.4.1\n%s\n", false},
        {"OpenGL:\nVersion: 2.1.0\n%s\nShading Language Version: 1.2\n", false},
        {"OpenGL:\nVersion: x.y\n%s\n", false},
        // Names match as substrings; lines before the section do not count.
        {"GL_ARB_point_sprite\nOpenGL:\nGL_ARB_multitextureXYZ GL_ARB_window_pos "
         "GL_ARB_vertex_shader GL_EXT_framebuffer_object GL_ARB_point_sprite\n",
         true},
        {"GL_ARB_point_sprite\nOpenGL:\nGL_ARB_multitexture GL_ARB_window_pos "
         "GL_ARB_vertex_shader GL_EXT_framebuffer_object\n",
         false},
    };
    yvd_test::ScratchFolder folder;
    for (const auto &c : cases) {
        std::string text = c.report;
        if (const std::size_t slot = text.find("%s"); slot != std::string::npos)
            text.replace(slot, 2, kAllExtensions);
        const std::string path = folder.Write("report.txt", text).string();
        OpenGLInfo info;
        EXPECT_EQ(info.ParseOpenGLInfo(path), c.supported) << c.report;
    }
    OpenGLInfo info;
    EXPECT_FALSE(info.ParseOpenGLInfo((folder.Path() / "missing.txt").string()));
}

std::string ReadLines(const std::filesystem::path &path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(OpenGLInfo, EachQueryWritesANewReportAndOnlyTheLastIsAttached) {
    yvd_test::ScratchFolder folder;
    const std::filesystem::path arguments = folder.Path() / "arguments.txt";
    yvd_test::FakeProgram(folder.Path(), OpenGLInfo::kSysInfoProgram)
        .RecordArguments(arguments)
        .Exit(0)
        .Create();
    OpenGLInfo info;
    info.SetProgramFolder(folder.Path().string() + "/");

    std::string first, second;
    ASSERT_TRUE(info.QueryOpenGLInfo(first));
    EXPECT_EQ(ReadLines(arguments), "batchmode\n" + first + "\n");
    ASSERT_TRUE(info.QueryOpenGLInfo(second));
    const std::size_t counterAt = first.rfind('_') + 1;
    const int firstCounter = std::stoi(first.substr(counterAt));
    EXPECT_EQ(second, first.substr(0, counterAt) + std::to_string(firstCounter + 1) + ".txt");
    EXPECT_EQ(BT_GetLogFiles(), std::vector<std::string>{second});
}

TEST(OpenGLInfo, AFailingOrMissingProgramFailsTheCheck) {
    yvd_test::ScratchFolder folder;
    OpenGLInfo info;
    info.SetProgramFolder(folder.Path().string() + "/");
    std::string report = "unchanged";
    EXPECT_FALSE(info.QueryOpenGLInfo(report));
    yvd_test::FakeProgram(folder.Path(), OpenGLInfo::kSysInfoProgram).Exit(1).Create();
    EXPECT_FALSE(info.CheckOpenGLSupport());
    EXPECT_FALSE(info.QueryOpenGLInfo(report));
    EXPECT_EQ(report, "unchanged");
}

} // namespace
