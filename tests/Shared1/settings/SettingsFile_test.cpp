#include "Shared1/settings/SettingsFile.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/resource.h>
#include <utility>
#include <vector>

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

void Store(const std::string &module, const std::string &variable, const std::string &value) {
    stFindVariable(stFindModule(module, true), variable, true)->value = value;
}

std::string Value(const std::string &module, const std::string &variable) {
    const stvariablerec *found = stLookupVariable(module, variable);
    return found ? found->value : "<none>";
}

// Every module and variable of the store, in store order.
Rows Contents() {
    Rows rows;
    for (const stmodulerec &module : stModules().Modules()) {
        rows.emplace_back("[" + module.name + "]", "");
        for (const stvariablerec &variable : module.variables)
            rows.emplace_back(variable.name, variable.value);
    }
    return rows;
}

std::string WriteStore(const yvd_test::ScratchFolder &folder, const std::string &name) {
    const std::string path = (folder.Path() / name).string();
    EXPECT_NE(stOpenFileForWrite(path), nullptr);
    EXPECT_TRUE(stCloseFile());
    return yvd_test::ReadWholeFile(path);
}

// The child of the crash test: writes the store with the files it may write
// limited to the given size.
void WriteUnderSizeLimit(const std::string &path, rlim_t size) {
    const rlimit limit{size, size};
    setrlimit(RLIMIT_FSIZE, &limit);
    if (stOpenFileForWrite(path))
        stCloseFile();
    std::_Exit(0);
}

class SettingsFile : public ::testing::Test {
  protected:
    void SetUp() override { stClearModules(false); }
    void TearDown() override { stClearModules(false); }
    yvd_test::ScratchFolder folder;
};

TEST_F(SettingsFile, StoreSequenceReadsBackThroughTheModuleArray) {
    Store("Module-1", "Variable-1", "Value-1");
    Store("Module-1", "Variable-2", "");
    Store("Module-1", "Variable-3", "Value-3");
    Store("Module-2", "Variable-4", "Value-4");
    Store("Module-2", "Variable-5", "Value-5");
    Store("Module-2", "Variable-6", "Value-6");
    Store("Module-1", "Variable-7", "Value-7");
    Store("Module-1", "Variable-8", "Value-8");
    EXPECT_EQ(Value("Module-1", "Variable-1"), "Value-1");
    EXPECT_EQ(Value("Module-1", "Variable-2"), "");
    EXPECT_EQ(Value("Module-2", "Variable-6"), "Value-6");
    EXPECT_EQ(Value("Module-1", "Variable-8"), "Value-8");
    const Rows before = Contents();

    stBuildModuleArray(true);
    ASSERT_EQ(stModuleNames.size(), stModuleValues.size());
    EXPECT_EQ(stModuleNames[0], "Module-1");
    EXPECT_EQ(stModuleValues[0], "");
    EXPECT_EQ(stModuleNames[2], "Variable-2");
    EXPECT_EQ(stModuleValues[2], "12D651B9-9B68-4a7a-B370-2739DD6751E9");

    stClearModules(false);
    stReadModuleArray();
    EXPECT_EQ(Contents(), before);
    EXPECT_EQ(Value("Module-1", "Variable-2"), "");
}

TEST_F(SettingsFile, WritesModulesAndVariablesSorted) {
    Store("b", "k", "1");
    Store("A", "z", "2");
    Store("A", "y", "3");
    Store("AModule-1", "v", "");
    EXPECT_EQ(WriteStore(folder, "sorted.ini"), "[A]\ny=3\nz=2\n\n[AModule-1]\nv=\n\n[b]\nk=1\n\n");
}

TEST_F(SettingsFile, ReadsTheLineSyntax) {
    struct Case {
        std::string file;
        Rows store;
    };
    const std::vector<Case> cases = {
        {"x=1\n[A]\nb=2\n\nc=3\n[B]\nd\n", {{"[A]", ""}, {"b", "2"}, {"[B]", ""}, {"d", ""}}},
        {"[A]\n[B]\nk=v\n", {{"[A]", ""}, {"[B]", ""}, {"k", "v"}}},
        {"[A]\n name = value \n", {{"[A]", ""}, {" name ", " value "}}},
        {"[A]\r\nk=1\rk=2\n[A]\nj=a=b\n=e\n;c\n",
         {{"[A]", ""}, {"", "e"}, {";c", ""}, {"j", "a=b"}, {"k", "2"}}},
        {"[[Double]]\n[Blank] \n", {{"[Blank] ]", ""}, {"[Double]", ""}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(stLoadFile(folder.Write("in.ini", c.file).string()));
        EXPECT_EQ(Contents(), c.store);
    }
}

TEST_F(SettingsFile, FailedLoadKeepsTheStore) {
    Store("Kept", "k", "v");
    EXPECT_FALSE(stLoadFile(""));
    EXPECT_FALSE(stLoadFile((folder.Path() / "missing.ini").string()));
    EXPECT_FALSE(stLoadFile(folder.Path().string())); // a folder reads with an error
    EXPECT_EQ(Value("Kept", "k"), "v");
}

TEST_F(SettingsFile, LookupCreatesNothing) {
    EXPECT_EQ(stLookupVariable("M", "v"), nullptr);
    Store("M", "v", "1");
    EXPECT_EQ(stLookupVariable("Other", "v"), nullptr);
    EXPECT_EQ(stLookupVariable("M", "w"), nullptr);
    EXPECT_EQ(stFindModule("Other", false), -1);
    EXPECT_EQ(stFindVariable(5, "v", true), nullptr);
    EXPECT_EQ(Contents(), (Rows{{"[M]", ""}, {"v", "1"}}));
}

TEST_F(SettingsFile, LineBreaksCannotAddLines) {
    Store("M", "v", "1\n[Injected]\nw=2\r");
    Store("M", "x\ny", "3");
    EXPECT_EQ(WriteStore(folder, "s.ini"), "[M]\nv=1 [Injected] w=2 \nx y=3\n\n");
}

TEST_F(SettingsFile, WrittenFileReadsBackIdentically) {
    Store("Miscellaneous", "SystemTempDirectory", "/tmp/x/");
    Store("Preferences", "Blank", "");
    Store("Preferences", "Colour", "255 0 128");
    Store("Z", "a b", " spaced ");
    const Rows before = Contents();
    const std::string path = (folder.Path() / "YVD101.INI").string();
    std::FILE *file = stOpenFileForWrite(path);
    ASSERT_NE(file, nullptr);
    std::fputs("; written by the test\n", file);
    ASSERT_TRUE(stCloseFile());
    EXPECT_EQ(stWriteFile(), nullptr);
    EXPECT_FALSE(stCloseFile());
    stClearModules(false);
    ASSERT_TRUE(stLoadFile(path));
    EXPECT_EQ(Contents(), before);
}

TEST_F(SettingsFile, CrashDuringTheWriteLeavesTheOldFile) {
    Store("Old", "k", "old value");
    const std::string path = (folder.Path() / "YVD101.INI").string();
    WriteStore(folder, "YVD101.INI");
    const Rows before = Contents();
    const std::string oldText = yvd_test::ReadWholeFile(path);

    // The store grows past the file-size limit, so the kernel kills the
    // writer in the middle of writing it out.
    for (int i = 0; i < 2000; ++i)
        Store("New", "Variable-" + std::to_string(i), std::string(40, 'x'));
    EXPECT_EXIT(WriteUnderSizeLimit(path, 4096), ::testing::KilledBySignal(SIGXFSZ), "");

    EXPECT_EQ(yvd_test::ReadWholeFile(path), oldText);
    stClearModules(false);
    ASSERT_TRUE(stLoadFile(path));
    EXPECT_EQ(Contents(), before);
}

TEST_F(SettingsFile, FailedCreateWritesNothing) {
    EXPECT_EQ(stOpenFileForWrite((folder.Path() / "no" / "such" / "x.ini").string()), nullptr);
    EXPECT_EQ(stWriteFile(), nullptr);
    EXPECT_FALSE(stCloseFile());
}

TEST_F(SettingsFile, SettingsFolderKeepsItsSeparator) {
    stSetSettingsPath("C:\\Program\\YVD101.INI");
    EXPECT_EQ(stGetSettingsFolder(), "C:\\Program\\");
    stSetSettingsPath("YVD101.INI");
    EXPECT_EQ(stGetSettingsFolder(), "");
}

} // namespace
