#include "Shared1/dataio/RelativePaths.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

std::string Relative(const std::string &base, std::string path) {
    daComputeRelativePath(base, path);
    CString text(path);
    return path;
}

std::string Resolved(const std::string &base, std::string path, bool *inside = nullptr) {
    CString text(path);
    const bool cstringInside = daResolveRelativePath(base.c_str(), text);
    const bool stdInside = daResolveRelativePath(base, path);
    EXPECT_EQ(text.View(), path);
    EXPECT_EQ(cstringInside, stdInside);
    if (inside)
        *inside = stdInside;
    return path;
}

} // namespace

TEST(RelativePaths, ComputeRelative) {
    struct Case {
        const char *base;
        const char *path;
        const char *relative;
    };
    const Case cases[] = {
        {"C:\\temp", "C:\\temp\\filename.txt", "filename.txt"},
        {"C:\\temp", "C:\\temp\\model\\filename.txt", "model\\filename.txt"},
        {"C:\\temp", "D:\\temp\\filename.txt", "D:\\temp\\filename.txt"},
        {"C:\\temp\\model", "C:\\temp\\filename.txt", "..\\filename.txt"},
        {"C:\\temp\\", "c:\\TEMP\\Model\\filename.txt", "Model\\filename.txt"},
        {"\\\\server\\share\\model", "\\\\server\\share\\filename.txt", "..\\filename.txt"},
        {"\\\\server\\share", "\\\\other\\share\\filename.txt", "\\\\other\\share\\filename.txt"},
        {"C:\\temp", "\\\\server\\share\\filename.txt", "\\\\server\\share\\filename.txt"},
        {"/home/user/project", "/home/user/project/data/grid.asc", "data\\grid.asc"},
        {"/home/user/project", "/home/user/other/grid.asc", "..\\other\\grid.asc"},
        {"/home/user/project", "C:\\data\\grid.asc", "C:\\data\\grid.asc"},
        {"C:\\temp", "filename.txt", "filename.txt"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Relative(c.base, c.path), c.relative) << c.base << " | " << c.path;
        CString text(c.path);
        daComputeRelativePath(c.base, text);
        EXPECT_EQ(text, c.relative);
    }
}

TEST(RelativePaths, ResolveRelative) {
    struct Case {
        const char *base;
        const char *path;
        const char *full;
        bool inside;
    };
    const Case cases[] = {
        {"C:\\temp", "filename.txt", "C:\\temp\\filename.txt", true},
        {"C:\\temp", ".\\model\\filename.txt", "C:\\temp\\model\\filename.txt", true},
        {"C:\\temp", "D:\\temp\\filename.txt", "D:\\temp\\filename.txt", true},
        {"C:\\temp\\model", "..\\filename.txt", "C:\\temp\\filename.txt", false},
        {"\\\\server\\share\\model", "..\\filename.txt", "\\\\server\\share\\filename.txt", false},
        {"C:\\folder/sub/", ".\\dir\\file.txt", "C:\\folder\\sub\\dir\\file.txt", true},
        {"C:\\temp", "\\\\server\\x.txt", "\\\\server\\x.txt", true},
        {"/home/user/project", "data\\grid.asc", "\\home\\user\\project\\data\\grid.asc", true},
        {"/home/user/project", "/etc/passwd", "/etc/passwd", true},
        // Climbing above the base resolves on the text, never above the root, and is flagged.
        {"C:\\temp", "..\\..\\..\\x.txt", "C:\\x.txt", false},
        {"/home/user", "../../../../etc/x", "\\etc\\x", false},
        {"C:\\temp", "model\\..\\..\\x.txt", "C:\\x.txt", false},
        {"C:\\temp", "model\\..\\x.txt", "C:\\temp\\x.txt", true},
    };
    for (const Case &c : cases) {
        bool inside = !c.inside;
        EXPECT_EQ(Resolved(c.base, c.path, &inside), c.full) << c.base << " | " << c.path;
        EXPECT_EQ(inside, c.inside) << c.base << " | " << c.path;
    }
}

TEST(RelativePaths, SplitAndExtensions) {
    std::vector<CString> parts;
    daiSplitPath("\\a//b\\", parts);
    ASSERT_EQ(parts.size(), 5u);
    EXPECT_EQ(parts[0], "");
    EXPECT_EQ(parts[1], "a");
    EXPECT_EQ(parts[2], "");
    EXPECT_EQ(parts[3], "b");
    EXPECT_EQ(parts[4], "");
    daiSplitPath("", parts);
    EXPECT_EQ(parts.size(), 5u);

    const struct {
        const char *path;
        const char *cut;
    } cases[] = {
        {"C:\\data\\grid.tar.gz", "C:\\data\\grid.tar"},
        {"C:\\data.d\\grid", "C:\\data.d\\grid"},
        {"/home/u.v/grid", "/home/u.v/grid"},
        {".ext", ""},
        {"noext", "noext"},
    };
    for (const auto &c : cases) {
        CString path(c.path);
        daRemoveExtension(path);
        EXPECT_EQ(path, c.cut) << c.path;
        char buffer[64];
        std::strcpy(buffer, c.path);
        daRemoveExtensionChars(buffer);
        EXPECT_STREQ(buffer, c.cut) << c.path;
    }
}
