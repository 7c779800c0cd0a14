#include "Shared1/filesystem/TempDirectory.h"
#include "Shared1/graphics/ui/StartupHooks.h"
#include "Shared1/mfc/controls/MessageRoutines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zyl::mfc::MessageBoxRequest;

TEST(StartupHooks, LogMessagesShowByKind) {
    std::vector<MessageBoxRequest> shown;
    zyl::mfc::MessageBoxFunctionSlot() = [&shown](MessageBoxRequest &request) {
        shown.push_back(request);
        return 1;
    };
    ShowLogMessage("Done.", "", 4);
    ShowLogMessage("Careful.", "three files", 3);
    ShowLogMessage("Failed.", "a detail", 7);
    zyl::mfc::MessageBoxFunctionSlot() = nullptr;
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text, "Done.");
    EXPECT_EQ(shown[0].type, zyl::mfc::MessageIconStyle(0));
    EXPECT_EQ(shown[1].text, "Careful.\n\nthree files");
    EXPECT_EQ(shown[1].type, zyl::mfc::MessageIconStyle(2));
    EXPECT_EQ(shown[2].type, zyl::mfc::MessageIconStyle(3));
    EXPECT_NE(shown[0].type, shown[2].type);
}

TEST(StartupHooks, TheLogFileLiesInTheTemporaryFolder) {
    EXPECT_EQ(LogFilePath(), zyl_filesystem::TempDirectoryStd() + "debug.log");
    EXPECT_EQ(zyl_filesystem::TempDirectoryStd().back(), '/');
}

} // namespace
