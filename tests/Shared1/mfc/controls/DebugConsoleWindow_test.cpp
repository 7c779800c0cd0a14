#include "Shared1/mfc/controls/DebugConsoleWindow.h"

#include <QTest>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

TEST(DebugConsoleWindow, ShowsWhatIsWrittenAndPassesItOn) {
    int input[2];
    int echo[2];
    ASSERT_EQ(::pipe(input), 0);
    ASSERT_EQ(::pipe(echo), 0);
    bool restored = false;
    {
        zyl::CDebugConsoleWindow window(input[0], echo[1], [&restored] { restored = true; });
        const std::string first = "reading dem.tif\n";
        ASSERT_EQ(::write(input[1], first.data(), first.size()), ssize_t(first.size()));
        QTRY_COMPARE(window.toPlainText(), QString("reading dem.tif\n"));
        // What is still waiting when the window goes is passed on too.
        const std::string second = "done";
        ASSERT_EQ(::write(input[1], second.data(), second.size()), ssize_t(second.size()));
    }
    EXPECT_TRUE(restored);
    ::close(input[1]);
    char buffer[64] = {};
    const ssize_t count = ::read(echo[0], buffer, sizeof buffer - 1);
    EXPECT_EQ(std::string(buffer, count > 0 ? count : 0), "reading dem.tif\ndone");
    ::close(echo[0]);
}

} // namespace
