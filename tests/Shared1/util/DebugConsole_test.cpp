#include "Shared1/util/DebugConsole.h"

#include "support/ScratchProfile.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

TEST(DebugConsole, OpensOnceWhenTheMarkerIsThere) {
    yvd_test::ScratchProfile profile;
    int opened = 0;
    zyl::mfc::DebugConsoleWindowOpener() = [&opened] { ++opened; };
    // The marker is looked for on the first call only.
    const char *home = std::getenv("XDG_CONFIG_HOME");
    ASSERT_TRUE(home);
    std::filesystem::create_directories(std::string(home) + "/JUVL/debug");
    std::ofstream(std::string(home) + "/JUVL/debug/debug_zyl_debug.dbg");
    zyl::mfc::OpenDebugConsole();
    zyl::mfc::OpenDebugConsole();
    EXPECT_EQ(opened, 1);
    zyl::mfc::DebugConsoleWindowOpener() = nullptr;
}

} // namespace
