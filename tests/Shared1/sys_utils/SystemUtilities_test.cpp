#include "Shared1/sys_utils/SystemUtilities.h"

#include "Shared1/sys_utils/SysInfoFileName.h"
#include "support/ScratchProfile.h"
#include "support/TestFiles.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

using namespace zyl::sys_utils;

std::string Contents(const std::filesystem::path &a_path) {
    std::ifstream file(a_path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(SystemUtilities, MovingKeepsOrReplacesTheDestination) {
    yvd_test::ScratchFolder folder;
    const auto source = folder.Write("new.dat", "new");
    const auto destination = folder.Write("old.dat", "old");
    EXPECT_FALSE(MoveFileReplace(source.string(), destination.string(), true));
    EXPECT_EQ(Contents(source), "new");
    EXPECT_EQ(Contents(destination), "old");

    EXPECT_TRUE(MoveFileReplace(source.string(), destination.string(), false));
    EXPECT_FALSE(std::filesystem::exists(source));
    EXPECT_EQ(Contents(destination), "new");

    // A move that fails leaves the destination as it was.
    EXPECT_FALSE(
        MoveFileReplace((folder.Path() / "absent.dat").string(), destination.string(), false));
    EXPECT_EQ(Contents(destination), "new");
}

TEST(SystemUtilities, MovingAcrossFileSystemsReplacesByRename) {
    if (!std::filesystem::is_directory("/dev/shm"))
        GTEST_SKIP() << "no second file system to move across";
    yvd_test::ScratchFolder folder;
    const std::filesystem::path source = "/dev/shm/yvd-move-" + std::to_string(getpid()) + ".dat";
    std::ofstream(source) << "moved";
    const auto destination = folder.Write("target.dat", "old");
    EXPECT_TRUE(MoveFileReplace(source.string(), destination.string(), false));
    EXPECT_EQ(Contents(destination), "moved");
    EXPECT_FALSE(std::filesystem::exists(source));
    EXPECT_FALSE(std::filesystem::exists(destination.string() + ".moving"));
}

TEST(SystemUtilities, RegistryValuesLiveInTheProfile) {
    yvd_test::ScratchProfile profile;
    std::string text = "unchanged";
    EXPECT_FALSE(
        RegistryString(RegistryRoot::CurrentUser, "Software\\JUVL\\YVD", "Path", text, true));
    EXPECT_EQ(text, "unchanged");
    std::string written = "/opt/models";
    EXPECT_FALSE(
        RegistryString(RegistryRoot::CurrentUser, "Software\\JUVL\\YVD", "Path", written, false))
        << "a write reports nothing";
    EXPECT_TRUE(
        RegistryString(RegistryRoot::CurrentUser, "Software\\JUVL\\YVD", "Path", text, true));
    EXPECT_EQ(text, "/opt/models");
    EXPECT_FALSE(
        RegistryString(RegistryRoot::LocalMachine, "Software\\JUVL\\YVD", "Path", text, true))
        << "each root has its own values";

    const QLocale former;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_TRUE(RegistryString(RegistryRoot::CurrentUser, "Control Panel\\International",
                               "sShortDate", text, true));
    EXPECT_EQ(text, "M/d/yy");
    QLocale::setDefault(former);
}

TEST(SystemUtilities, PlatformCodeAndSystemInformationFile) {
    EXPECT_EQ(GetWindowsVersion(), 2);
    const std::string name = GetSysInfoFileName(3);
    const std::string ending = "sysinfo_" + std::to_string(getpid()) + "_3.txt";
    ASSERT_GE(name.size(), ending.size());
    EXPECT_EQ(name.substr(name.size() - ending.size()), ending);
}

} // namespace
