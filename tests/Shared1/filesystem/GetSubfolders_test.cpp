#include "Shared1/filesystem/GetSubfolders.h"
#include "support/TestFiles.h"

#include <QString>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

namespace fs = std::filesystem;

// Paths are UTF-8, whatever the process's locale.
std::wstring Wide(const fs::path &a_path) {
    return QString::fromStdString(a_path.string()).toStdWString();
}

TEST(GetSubfolders, ListsFoldersDepthFirstAfterWhatWasThere) {
    const yvd_test::ScratchFolder scratch;
    const fs::path top = scratch.Path() / "top";
    fs::create_directories(top / "a" / "a1" / "deep");
    fs::create_directories(top / "b");
    fs::create_directories(top / "empty-parent" / "ü");
    scratch.Write("top/file.txt", "x");
    scratch.Write("top/a/file.txt", "x");
    fs::create_directory_symlink(top / "b", top / "link-to-b");

    std::vector<std::wstring> flat = {L"kept"};
    GetSubfolders(Wide(top), flat, false);
    ASSERT_EQ(flat.size(), 5u);
    EXPECT_EQ(flat.front(), L"kept");
    std::vector<std::wstring> sorted(flat.begin() + 1, flat.end());
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted,
              (std::vector<std::wstring>{Wide(top / "a"), Wide(top / "b"),
                                         Wide(top / "empty-parent"), Wide(top / "link-to-b")}));

    std::vector<std::wstring> all;
    GetSubfolders(Wide(top), all, true);
    ASSERT_EQ(all.size(), 7u);
    // Each folder comes before its own subfolders, and they follow it at once.
    const auto at = [&all](const fs::path &a_path) {
        return std::find(all.begin(), all.end(), Wide(a_path)) - all.begin();
    };
    EXPECT_EQ(at(top / "a" / "a1"), at(top / "a") + 1);
    EXPECT_EQ(at(top / "a" / "a1" / "deep"), at(top / "a") + 2);
    EXPECT_EQ(at(top / "empty-parent" / "ü"), at(top / "empty-parent") + 1);

    std::vector<std::wstring> none;
    GetSubfolders(Wide(top / "b"), none, true);
    GetSubfolders(Wide(top / "missing"), none, true);
    EXPECT_TRUE(none.empty());
    EXPECT_THROW(GetSubfolders(Wide(top / "file.txt"), none, true), fs::filesystem_error);
}

TEST(GetSubfolders, ALinkBackUpTheTreeIsListedButNotEntered) {
    const yvd_test::ScratchFolder scratch;
    const fs::path top = scratch.Path() / "top";
    fs::create_directories(top / "a" / "b");
    fs::create_directory_symlink(top, top / "a" / "b" / "up");
    std::vector<std::wstring> folders;
    GetSubfolders(Wide(top), folders, true);
    EXPECT_EQ(folders, (std::vector<std::wstring>{Wide(top / "a"), Wide(top / "a" / "b"),
                                                  Wide(top / "a" / "b" / "up")}));
}

} // namespace
