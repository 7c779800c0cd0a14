#include "Shared1/filesystem/FileInfo.h"

#include <gtest/gtest.h>

#include <string>

using zyl_filesystem::FileInfo;

TEST(FileInfo, PartsOfOnePath) {
    struct Case {
        const char *path;
        std::string basename, extension, filename, folder;
    };
    const Case cases[] = {
        {"c:\\quick\\smack.hpp", "smack", "hpp", "smack.hpp", "c:\\quick\\"},
        {"c:\\quick/smack.hpp", "smack", "hpp", "smack.hpp", "c:\\quick/"},
        {"c:\\dont.smack.me\\", "", "", "", "c:\\dont.smack.me\\"},
        {"c:\\.dont_smack_me", "", "dont_smack_me", ".dont_smack_me", "c:\\"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        const FileInfo info(c.path, zyl_filesystem::PATH_SEP_KEEP);
        EXPECT_EQ(info.Basename(), c.basename);
        EXPECT_EQ(info.Extension(), c.extension);
        EXPECT_EQ(info.Filename(), c.filename);
        EXPECT_EQ(info.Path(), c.folder);
        EXPECT_EQ(info.HasBasename(), !c.basename.empty());
        EXPECT_EQ(info.HasExtension(), !c.extension.empty());
        EXPECT_EQ(info.HasFilename(), !c.filename.empty());
        EXPECT_EQ(info.HasPath(), !c.folder.empty());
        EXPECT_EQ(info.FullPath(), c.path);
    }
}

TEST(FileInfo, SetReplacesEveryPartAndModeSpellsTheFolder) {
    FileInfo info;
    EXPECT_FALSE(info.HasBasename() || info.HasExtension() || info.HasFilename() || info.HasPath());
    info.Set("c:\\quick/smack.hpp", zyl_filesystem::PATH_SEP_SLASH);
    EXPECT_EQ(info.Path(), "c:/quick/");
    info.Set("plain", zyl_filesystem::PATH_SEP_KEEP);
    EXPECT_EQ(info.Basename(), "plain");
    EXPECT_EQ(info.Extension(), "");
    EXPECT_EQ(info.Path(), "");
    info.Set(nullptr, zyl_filesystem::PATH_SEP_KEEP);
    EXPECT_FALSE(info.HasFilename());
}
