#include "Shared1/dataio/LineTokenReaders.h"
#include "shared/general/gnUniqueNames.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> kNames = {"a",       "a)",   "(a)",   "()a", "a(b)",
                                         "a(-3.6)", "a(4)", "a (2)", "a()"};

// Runs the three forms on the same collection and checks they agree.
std::string Unique(const std::vector<std::string> &names, const std::string &name,
                   bool expected = true) {
    std::vector<CString> cnames(names.begin(), names.end());
    std::set<CString> set(cnames.begin(), cnames.end());
    CString fromSet(name);
    CString fromVector(name);
    std::string fromStd = name;
    EXPECT_EQ(gnMakeUniqueName(set, fromSet), expected) << name;
    EXPECT_EQ(gnMakeUniqueName(cnames, fromVector), expected) << name;
    EXPECT_EQ(gnMakeUniqueName(names, fromStd), expected) << name;
    EXPECT_EQ(fromSet.ToStdString(), fromStd);
    EXPECT_EQ(fromVector.ToStdString(), fromStd);
    return fromStd;
}

TEST(gnMakeUniqueName, NumberingChains) {
    EXPECT_EQ(Unique(kNames, "a"), "a (3)");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a(4)", "a(5)"},   {"a(-3.6)", "a(-2)"}, {"a(b)", "a(b) (2)"}, {"a)", "a) (2)"},
        {"(a)", "(a) (2)"}, {"()a", "()a (2)"},   {"a()", "a() (2)"},   {"a (2)", "a (3)"}};
    for (const auto &[name, result] : cases)
        EXPECT_EQ(Unique(kNames, name), result) << name;
}

TEST(gnMakeUniqueName, StrictReadersDoNotMatter) {
    daThrowExceptions = 1;
    EXPECT_EQ(Unique({"a(b)"}, "a(b)"), "a(b) (2)");
    EXPECT_EQ(daThrowExceptions, 1);
    daThrowExceptions = 0;
}

TEST(gnMakeUniqueName, FreeNamesStay) {
    EXPECT_EQ(Unique({"ab", "abc"}, "a", false), "a");
    EXPECT_EQ(Unique({"a"}, "A", false), "A");
    EXPECT_EQ(Unique({}, "x", false), "x");
}

TEST(gnMakeUniqueFileName, NumbersTheBaseAndKeepsTheExtension) {
    yvd_test::ScratchFolder folder;
    for (const char *name : {"out.avi", "out (2).avi", "run(7).txt", "a.b.txt", "locked.kmz"})
        folder.Write(name, "x");
    std::filesystem::permissions(folder.Path() / "locked.kmz", std::filesystem::perms::none);
    const std::string prefix = folder.Path().string() + "/";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"out.avi", "out (3).avi"},
        {"run(7).txt", "run(8).txt"},
        {"a.b.txt", "a.b (2).txt"},
        {"locked.kmz", "locked (2).kmz"}};
    for (const auto &[name, result] : cases) {
        std::string file = name;
        EXPECT_TRUE(gnMakeUniqueFileName(prefix, file)) << name;
        EXPECT_EQ(file, result);
        CString cfile(name);
        EXPECT_TRUE(gnMakeUniqueFileName(CString(prefix), cfile));
        EXPECT_EQ(cfile, result.c_str());
    }
    std::string absent = "new.avi";
    EXPECT_FALSE(gnMakeUniqueFileName(prefix, absent));
    EXPECT_EQ(absent, "new.avi");
}

} // namespace
