#include "Shared1/filesystem/PathParts.h"

#include <gtest/gtest.h>

#include <string>

using namespace zyl_filesystem;

TEST(PathParts, SinglePathFunctions) {
    struct Case {
        std::string path, filename, basename, extension, withoutExtension;
    };
    const Case cases[] = {
        {"c:\\quick\\smack.hpp", "smack.hpp", "smack", "hpp", "c:\\quick\\smack"},
        {"c:\\quick\\smack.me.hpp", "smack.me.hpp", "smack.me", "hpp", "c:\\quick\\smack.me"},
        {"c:\\quick\\smack/me.hpp", "me.hpp", "me", "hpp", "c:\\quick\\smack/me"},
        {"c:\\quick/smack\\me.hpp", "me.hpp", "me", "hpp", "c:\\quick/smack\\me"},
        {"c:\\quick/dont.smack.me.hpp", "dont.smack.me.hpp", "dont.smack.me", "hpp",
         "c:\\quick/dont.smack.me"},
        {"dont.smack.me.hpp", "dont.smack.me.hpp", "dont.smack.me", "hpp", "dont.smack.me"},
        {"dont_smack_me.", "dont_smack_me.", "dont_smack_me", "", "dont_smack_me"},
        {"dont_smack_me", "dont_smack_me", "dont_smack_me", "", "dont_smack_me"},
        {"c:\\.dont_smack_me", ".dont_smack_me", "", "dont_smack_me", "c:\\"},
        {"c:\\dont.smack.me\\", "", "", "", "c:\\dont.smack.me\\"},
        {"c:file.txt", "c:file.txt", "c:file", "txt", "c:file"},
        {"", "", "", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FilenameFromPath(c.path), c.filename);
        EXPECT_EQ(BasenameFromPath(c.path), c.basename);
        EXPECT_EQ(Extension(c.path), c.extension);
        EXPECT_EQ(RemoveExtension(c.path), c.withoutExtension);
    }
}

TEST(PathParts, FolderPartInEachSeparatorMode) {
    struct Case {
        std::string path, keep, backslash, slash;
    };
    const Case cases[] = {
        {"c:\\quick\\smack.hpp", "c:\\quick\\", "c:\\quick\\", "c:/quick/"},
        {"c:\\quick\\smack.me.hpp", "c:\\quick\\", "c:\\quick\\", "c:/quick/"},
        {"c:\\quick\\smack/me.hpp", "c:\\quick\\smack/", "c:\\quick\\smack\\", "c:/quick/smack/"},
        {"c:\\quick/smack\\me.hpp", "c:\\quick/smack\\", "c:\\quick\\smack\\", "c:/quick/smack/"},
        {"c:\\quick/dont.smack.me.hpp", "c:\\quick/", "c:\\quick\\", "c:/quick/"},
        {"dont.smack.me.hpp", "", "", ""},
        {"dont_smack_me.", "", "", ""},
        {"dont_smack_me", "", "", ""},
        {"c:\\.dont_smack_me", "c:\\", "c:\\", "c:/"},
        {"c:\\dont.smack.me\\", "c:\\dont.smack.me\\", "c:\\dont.smack.me\\", "c:/dont.smack.me/"},
        {"", "", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(PathFromFilename(c.path, PATH_SEP_KEEP), c.keep);
        EXPECT_EQ(PathFromFilename(c.path, PATH_SEP_BACKSLASH), c.backslash);
        EXPECT_EQ(PathFromFilename(c.path, PATH_SEP_SLASH), c.slash);
        EXPECT_EQ(PathFromFilename(c.path, 3), "");
        EXPECT_EQ(PathFromFilename(c.path, -1), "");
    }
}

TEST(PathParts, IsBelowComparesLeadingFolders) {
    struct Case {
        std::string candidate, folder;
        bool below;
    };
    const Case cases[] = {
        {"C:\\temp\\sub\\", "C:\\temp\\", true},
        {"C:\\temp\\", "C:\\temp\\sub\\", false},
        {"C:\\temp\\", "C:\\temp\\", false},
        {"C:\\temp\\sub\\", "file.txt", true},
        {"C:\\temp\\sub\\", "", true},
        {"file.txt", "", false},
        {"c:\\temp\\sub\\", "C:\\temp\\", false},
        {"C:/temp/sub/", "C:\\temp\\", false},
        {"C:\\temp\\sub\\file.txt", "C:\\temp\\", true},
        {"C:\\temp\\sub", "C:\\temp\\", false},
        // The folder must lead the candidate, not merely occur inside it.
        {"D:\\old\\C:\\temp\\sub\\", "C:\\temp\\", false},
        {"C:\\other\\temp\\sub\\", "temp\\", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.candidate + " below " + c.folder);
        EXPECT_EQ(IsBelow(c.candidate, c.folder), c.below);
    }
}
