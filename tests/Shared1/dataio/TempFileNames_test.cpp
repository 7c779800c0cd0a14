#include "Shared1/dataio/TempFileNames.h"

#include "Shared1/filesystem/PathParts.h"
#include "Shared1/filesystem/TempDirectory.h"

#include <gtest/gtest.h>

namespace {

// 36 lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
bool IsGuidText(const std::string &text) {
    if (text.size() != 36)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = text[i];
        if (hyphen ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

} // namespace

TEST(TempFileNames, NamesFromNewGuids) {
    CString name;
    daGetTempFileName("txt", name, "/some/folder/");
    const std::string text = name.ToStdString();
    ASSERT_EQ(text.size(), std::string("/some/folder/").size() + 36 + 4);
    EXPECT_EQ(text.substr(0, 13), "/some/folder/");
    EXPECT_TRUE(IsGuidText(text.substr(13, 36))) << text;
    EXPECT_EQ(text.substr(49), ".txt");

    std::string withDot;
    daGetTempFileName(".dat", withDot, "f/");
    EXPECT_EQ(withDot.substr(withDot.size() - 4), ".dat");
    EXPECT_EQ(withDot.find(".."), std::string::npos);

    CString first;
    CString second;
    daGetTempFileNameNoExt(first);
    daGetTempFileNameNoExt(second);
    EXPECT_NE(first, second);
    std::string folder;
    ASSERT_TRUE(zyl_filesystem::TempDirectory(folder));
    EXPECT_EQ(first.ToStdString().substr(0, folder.size()), folder);
    EXPECT_TRUE(IsGuidText(first.ToStdString().substr(folder.size())));
}

TEST(TempFileNames, StandardStringForm) {
    const std::string plain = daGetTempFileNameStd();
    EXPECT_EQ(zyl_filesystem::Extension(plain), "");
    EXPECT_EQ(zyl_filesystem::Extension(daGetTempFileNameStd("abc")), "abc");
    EXPECT_EQ(zyl_filesystem::Extension(daGetTempFileNameStd(".abc")), "abc");
    EXPECT_NE(daGetTempFileNameStd(), daGetTempFileNameStd());
    EXPECT_EQ(plain.substr(0, zyl_filesystem::TempDirectoryStd().size()),
              zyl_filesystem::TempDirectoryStd());
}
