#include "Shared1/filesystem/AbbreviatePath.h"

#include <gtest/gtest.h>

namespace {

const std::string kPath = "C:\\data\\run1\\run2\\results\\out.txt";

TEST(AbbreviatePath, CharacterLimitsDropPartsStepByStep) {
    ASSERT_EQ(kPath.size(), 33u);
    struct Case {
        std::string path;
        int limit;
        std::string result;
    };
    const Case cases[] = {
        {kPath, 40, kPath},
        {kPath, 33, kPath},
        {kPath, 30, "C:\\data\\...\\results\\out.txt"},
        {kPath, 20, "C:\\data\\...\\out.txt"},
        {kPath, 10, "...\\out.txt"},
        {"", 0, ""},
        {kPath + "  \n ", 33, kPath + "  \n "},
        {"/home/user/a/b/c/file.txt", 20, "/home/.../c/file.txt"},
        {"/home/user/a/b/c/file.txt", 19, "/home/.../file.txt"},
        {"a\\b.txt", 3, "...\\b.txt"},
        {"plainname.txt", 5, "...plainname.txt"},
    };
    for (const Case &c : cases) {
        std::string result = "stale";
        zyl::AbbreviatePath(c.path, result, -1, c.limit);
        EXPECT_EQ(result, c.result) << c.path << " " << c.limit;
    }
    CString result;
    zyl::AbbreviatePath(CString(kPath), result, -1, 20);
    EXPECT_EQ(result.ToStdString(), "C:\\data\\...\\out.txt");
}

TEST(AbbreviatePath, WidthModeUsesTheMeasureHook) {
    auto &hook = zyl::PathTextWidthHook();
    const auto saved = hook;
    int calls = 0;
    // Three units a character: 33 characters are 99 wide.
    hook = [&calls](const std::string &a_text) {
        ++calls;
        return static_cast<int>(a_text.size()) * 3;
    };
    std::string result;
    zyl::AbbreviatePath(kPath, result, 99, -1);
    EXPECT_EQ(result, kPath);
    zyl::AbbreviatePath(kPath, result, 90, 1000);
    EXPECT_EQ(result, "C:\\data\\...\\results\\out.txt");
    zyl::AbbreviatePath(kPath, result, 60, 1000);
    EXPECT_EQ(result, "C:\\data\\...\\out.txt");
    EXPECT_EQ(calls, 1 + 2 + 3);
    hook = saved;
}

} // namespace
