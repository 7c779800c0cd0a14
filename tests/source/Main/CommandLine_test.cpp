#include "source/Main/CommandLine.h"

#include "BuildTexts.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

const std::string kUsage =
    "\nThe following commands are available in YVD:\n\n"
    "-help\n"
    "\tThe help command displays usage information for YVD commands.\n\tUsage:  yvd -help\n\n"
    "-about\n"
    "\tThe about command displays YVD copyright and vendor information.\n"
    "\tUsage:  yvd -about\n\n"
    "-dm <module>\n"
    "\tThe default module command is used to specify the default module.\n"
    "\tPossible values include:  data, drain, map, gis, tree, river, 2dgrid, and 2dscat.\n"
    "\tUsage:  yvd -dm gis\n\n"
    "-f <file file file...>\n"
    "\tThe file command is used to specify a file to open by YVD at startup.  \n"
    "\tUsage:  yvd -f models\\model.yvd\n\n"
    "-gsshakmz <file>\n"
    "\tThe GSSHA KMZ command is used to open a GSSHA project file and solution and write a KMZ "
    "animation from the solution.  \n"
    "\tUsage:  yvd -gsshakmz \"c:\\models\\GsshaModel.prj\"\n\n"
    "-av <file file file...>\n"
    "\tThe file command is used to specify an ArcView/YVD Super file to open by YVD at "
    "startup.  \n"
    "\tUsage:  yvd -f yvdav1\\yvdav1.sup\n\n";

const std::string kSeparator =
    "-------------------------------------------------------------------\n";

struct Parse {
    bool end;
    std::string printed;
};

Parse ParseArguments(std::vector<std::string> arguments) {
    frameCommandLineRequests() = {};
    arguments.insert(arguments.begin(), "/opt/yvd/yvd");
    testing::internal::CaptureStdout();
    const bool end = frameParseCommandLine(arguments);
    return {end, testing::internal::GetCapturedStdout()};
}

// Runs a test body with the current folder set to a scratch folder.
class InScratchFolder {
  public:
    InScratchFolder() : m_previous(std::filesystem::current_path()) {
        std::filesystem::current_path(m_scratch.Path());
    }
    ~InScratchFolder() { std::filesystem::current_path(m_previous); }
    const yvd_test::ScratchFolder &Scratch() const { return m_scratch; }

  private:
    yvd_test::ScratchFolder m_scratch;
    std::filesystem::path m_previous;
};

TEST(CommandLine, OptionCodes) {
    const std::pair<std::string, int> cases[] = {
        {"-help", 1},
        {"-HELP", 1},
        {" \t\r\n-about", 2},
        {"-dm", 3},
        {"-f", 4},
        {"-av", 5},
        {"-launch_tests", 6},
        {"-GssHaKmz", 7},
        {"-help trailing", 1},
        {"-fx", 99},
        {"-f2", 99},
        {"help", 99},
        {"", 99},
        {"model.yvd", 99},
        {"-", 99},
    };
    for (const auto &[argument, code] : cases)
        EXPECT_EQ(cmdLineOptionCode(argument), code) << '"' << argument << '"';
}

TEST(CommandLine, ModuleNumbers) {
    const std::pair<std::string, int> cases[] = {
        {"data", 0},   {"drain", 1},  {"map", 2},   {"tree", 3}, {"river", 4}, {"GIS", 5},
        {"2dgrid", 6}, {"2DScat", 7}, {"gis ", -1}, {"", -1},    {"grid", -1},
    };
    for (const auto &[name, number] : cases)
        EXPECT_EQ(cmdLineModuleNumber(name), number) << '"' << name << '"';
}

TEST(CommandLine, HelpPrintsTheUsageAndEnds) {
    const Parse parse = ParseArguments({"-help", "-dm", "gis"});
    EXPECT_TRUE(parse.end);
    EXPECT_EQ(parse.printed, kUsage);
    EXPECT_EQ(frameCommandLineRequests().startModule, -1) << "nothing after -help is parsed";
}

TEST(CommandLine, FileListsStopAtTheNextOption) {
    const Parse parse = ParseArguments({"-f", "a", "b", "-av", "c"});
    EXPECT_FALSE(parse.end);
    EXPECT_EQ(parse.printed, "");
    EXPECT_EQ(frameCommandLineRequests().openFiles, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(frameCommandLineRequests().superFiles, (std::vector<std::string>{"c"}));
}

TEST(CommandLine, UnusableOptionsPrintTheUsageAndEnd) {
    const std::vector<std::string> cases[] = {
        {"-f", "-av", "c"},
        {"-f"},
        {"-av"},
        {"-dm"},
        {"-dm", "terrain"},
        {"-gsshakmz"},
        {"-gsshakmz", "/nonexistent/model.prj"},
        {"/nonexistent/model.yvd"},
        {"-bogus"},
    };
    for (const auto &arguments : cases) {
        const Parse parse = ParseArguments(arguments);
        EXPECT_TRUE(parse.end) << arguments.front();
        EXPECT_EQ(parse.printed, kUsage) << arguments.front();
    }
}

TEST(CommandLine, RecordsModuleProjectAndBareFiles) {
    yvd_test::ScratchFolder scratch;
    const std::string project = scratch.Write("model.prj", "x").string();
    const std::string bare = scratch.Write("terrain.tin", "x").string();

    const Parse parse = ParseArguments(
        {"-DM", "GIS", bare, "-gsshakmz", project, "-launch_tests", "suite", "-f", "x.yvd"});
    EXPECT_FALSE(parse.end);
    EXPECT_EQ(parse.printed, "");
    const CommandLineRequests &requests = frameCommandLineRequests();
    EXPECT_EQ(requests.startModule, 5);
    EXPECT_EQ(requests.gsshaProjectName, project);
    // "-f" starts its list afresh; a bare file before it is dropped.
    EXPECT_EQ(requests.openFiles, (std::vector<std::string>{"x.yvd"}));

    ParseArguments({bare, "-dm", "river"});
    EXPECT_EQ(frameCommandLineRequests().openFiles, (std::vector<std::string>{bare}));
    EXPECT_EQ(frameCommandLineRequests().startModule, 4);
}

std::string Banner() { return kSeparator + "   YVD\n\n" + yvd_build::kLegalNotices + kSeparator; }

TEST(CommandLine, AboutPrintsTheVendorFileCutToSixtyCharacters) {
    InScratchFolder folder;
    const std::string longLine(80, 'v');
    folder.Scratch().Write("vendor.txt", "First Vendor Ltd\r\n" + longLine + "\nPhone 555\n");

    const Parse parse = ParseArguments({"-about"});
    EXPECT_TRUE(parse.end);
    EXPECT_EQ(parse.printed, Banner() +
                                 "   For further questions or information reguarding this "
                                 "software,\n   please contact: \n"
                                 "   \tFirst Vendor Ltd\n   \t" +
                                 longLine.substr(0, 60) + "\n   \tPhone 555\n" + kSeparator);
}

TEST(CommandLine, AboutReadsAtMostSixVendorLines) {
    InScratchFolder folder;
    folder.Scratch().Write("vendor.txt", "1\r2\r3\r4\r5\r6\r7\r");
    const Parse parse = ParseArguments({"-about"});
    EXPECT_NE(parse.printed.find("\t6\n"), std::string::npos);
    EXPECT_EQ(parse.printed.find("\t7\n"), std::string::npos);
}

TEST(CommandLine, AboutWithoutVendorFileNamesTheWebSite) {
    InScratchFolder folder;
    const Parse parse = ParseArguments({"-about"});
    EXPECT_TRUE(parse.end);
    EXPECT_EQ(parse.printed,
              Banner() + "   For more information about this software and related products,\n" +
                  yvd_build::kMakerWebSiteLine + kSeparator);
}

} // namespace
