#include "Shared1/filesystem/NativePath.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace fs = std::filesystem;
using zyl_filesystem::NativePath;

namespace {

// Installs a drive mapping for one test and removes it at the end.
class MappingScope {
  public:
    explicit MappingScope(std::map<std::string, std::string> roots) {
        zyl_filesystem::SetDriveMapping(
            [roots](const std::string &root) -> std::optional<std::string> {
                const auto found = roots.find(root);
                if (found == roots.end())
                    return std::nullopt;
                return found->second;
            });
    }
    ~MappingScope() { zyl_filesystem::SetDriveMapping({}); }
};

fs::path Converted(const std::string &path) {
    fs::path native;
    std::string problem;
    EXPECT_TRUE(NativePath(path, native, &problem)) << problem;
    return native;
}

} // namespace

TEST(NativePath, SeparatorsAndRelativePartsBecomeNative) {
    yvd_test::ScratchFolder scratch;
    fs::create_directories(scratch.Path() / "project" / "data");
    scratch.Write("project/data/rain.dat", "1");
    const std::string base = scratch.Path().string();

    EXPECT_EQ(Converted(base + "\\project\\data\\rain.dat"),
              scratch.Path() / "project/data/rain.dat");
    EXPECT_EQ(Converted(base + "/project\\data/..\\data\\rain.dat"),
              scratch.Path() / "project/data/../data/rain.dat");
    EXPECT_EQ(Converted("..\\data\\rain.dat"), fs::path("../data/rain.dat"));
    EXPECT_EQ(Converted(""), fs::path());
}

TEST(NativePath, PartsNotFoundExactlyAreFoundWithoutCase) {
    yvd_test::ScratchFolder scratch;
    fs::create_directories(scratch.Path() / "Project" / "Data");
    scratch.Write("Project/Data/Rain.DAT", "1");
    scratch.Write("Project/Data/twin.txt", "1");
    scratch.Write("Project/Data/TWIN.txt", "1");
    const std::string base = scratch.Path().string();

    EXPECT_EQ(Converted(base + "\\PROJECT\\data\\rain.dat"),
              scratch.Path() / "Project/Data/Rain.DAT");
    // A new file in a folder spelled in another case lands in that folder.
    EXPECT_EQ(Converted(base + "\\project\\DATA\\new.out"),
              scratch.Path() / "Project/Data/new.out");
    // Exact names win; two names that differ only in case are not guessed between.
    EXPECT_EQ(Converted(base + "\\Project\\Data\\TWIN.txt"),
              scratch.Path() / "Project/Data/TWIN.txt");
    EXPECT_EQ(Converted(base + "\\Project\\Data\\Twin.txt"),
              scratch.Path() / "Project/Data/Twin.txt");
    EXPECT_EQ(Converted(base + "\\missing\\Data\\x"), scratch.Path() / "missing/Data/x");
}

TEST(NativePath, DrivesAndSharesGoThroughTheMapping) {
    yvd_test::ScratchFolder scratch;
    fs::create_directories(scratch.Path() / "cdrive" / "Models");
    scratch.Write("cdrive/Models/basin.hms", "1");
    const MappingScope mapping({{"C:", (scratch.Path() / "cdrive").string()},
                                {"\\\\server\\share", (scratch.Path() / "share").string()}});

    EXPECT_EQ(Converted("c:\\models\\BASIN.hms"), scratch.Path() / "cdrive/Models/basin.hms");
    EXPECT_EQ(Converted("C:/Models/basin.hms"), scratch.Path() / "cdrive/Models/basin.hms");
    EXPECT_EQ(Converted("\\\\server\\share\\x\\y.dat"), scratch.Path() / "share/x/y.dat");
    EXPECT_EQ(Converted("//server/share/x/y.dat"), scratch.Path() / "share/x/y.dat");

    struct Case {
        std::string path, named;
    };
    const Case unmapped[] = {
        {"D:\\models\\basin.hms", "\"D:\""},
        {"d:basin.hms", "\"D:\""},
        {"\\\\other\\share\\x.dat", "\"\\\\other\\share\""},
        {"\\\\server\\x.dat", "\"\\\\server\\x.dat\""},
    };
    for (const Case &c : unmapped) {
        SCOPED_TRACE(c.path);
        fs::path native = "untouched";
        std::string problem;
        EXPECT_FALSE(NativePath(c.path, native, &problem));
        EXPECT_EQ(native, fs::path("untouched"));
        EXPECT_NE(problem.find(c.named), std::string::npos) << problem;
        EXPECT_NE(problem.find(c.path), std::string::npos) << problem;
    }
}

TEST(NativePath, WithoutAMappingDrivesAreReportedNotGuessed) {
    fs::path native;
    std::string problem;
    EXPECT_FALSE(NativePath("C:\\temp\\a.txt", native, &problem));
    EXPECT_FALSE(problem.empty());
    EXPECT_FALSE(NativePath("C:\\temp\\a.txt", native));
}
