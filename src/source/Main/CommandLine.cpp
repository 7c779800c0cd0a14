#include "source/Main/CommandLine.h"

#include "BuildTexts.h"
#include "Shared1/util/string.h"
#include "shared/feature/GeneralFileUtilities.h"
#include "shared/general/gen_messages.h"

#include <array>
#include <cstdio>
#include <memory>
#include <new>

namespace {

constexpr const char *kSeparatorLine =
    "-------------------------------------------------------------------\n";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool StartsWithDash(const std::string &argument) { return !argument.empty() && argument[0] == '-'; }

// Collects the arguments after position `index` up to the next option;
// leaves `index` on the last one taken.
std::vector<std::string> TakeFileList(const std::vector<std::string> &arguments, size_t &index) {
    std::vector<std::string> files;
    while (index + 1 < arguments.size() && !StartsWithDash(arguments[index + 1]))
        files.push_back(arguments[++index]);
    return files;
}

// Reads one line of at most `limit` characters; the rest of a longer line is
// dropped. Accepts LF, CRLF and CR endings. False at end of file.
bool ReadCutLine(std::FILE *file, size_t limit, std::string &line) {
    line.clear();
    int c = std::fgetc(file);
    if (c == EOF)
        return false;
    while (c != EOF && c != '\n' && c != '\r') {
        if (line.size() < limit)
            line.push_back(static_cast<char>(c));
        c = std::fgetc(file);
    }
    if (c == '\r') {
        int next = std::fgetc(file);
        if (next != '\n' && next != EOF)
            std::ungetc(next, file);
    }
    return true;
}

} // namespace

CommandLineRequests &frameCommandLineRequests() {
    static CommandLineRequests requests;
    return requests;
}

int cmdLineOptionCode(const std::string &argument) {
    size_t begin = 0;
    while (begin < argument.size() && IsBlank(argument[begin]))
        ++begin;
    size_t end = begin;
    while (end < argument.size() && !IsBlank(argument[end]) && end - begin < 1023)
        ++end;
    const std::string word = zus::to_lower_copy(argument.substr(begin, end - begin));

    static const std::array<std::pair<const char *, int>, 7> options = {{
        {"-help", kOptionHelp},
        {"-about", kOptionAbout},
        {"-dm", kOptionDefaultModule},
        {"-f", kOptionFiles},
        {"-gsshakmz", kOptionGsshaKmz},
        {"-av", kOptionSuperFiles},
        {"-launch_tests", kOptionLaunchTests},
    }};
    for (const auto &[text, code] : options)
        if (word == text)
            return code;
    return kOptionOther;
}

int cmdLineModuleNumber(const std::string &name) {
    static const std::array<const char *, 8> modules = {"data",  "drain", "map",    "tree",
                                                        "river", "gis",   "2dgrid", "2dscat"};
    const std::string lowered = zus::to_lower_copy(name);
    for (size_t i = 0; i < modules.size(); ++i)
        if (lowered == modules[i])
            return static_cast<int>(i);
    return -1;
}

bool frameParseCommandLine(const std::vector<std::string> &arguments) {
    CommandLineRequests &requests = frameCommandLineRequests();
    bool end = false;
    for (size_t i = 1; i < arguments.size() && !end; ++i) {
        switch (cmdLineOptionCode(arguments[i])) {
        case kOptionHelp:
            cmdLinePrintUsage();
            end = true;
            break;
        case kOptionAbout:
            cmdLinePrintBanner();
            cmdLinePrintVendorInfo();
            end = true;
            break;
        case kOptionDefaultModule: {
            const int module =
                i + 1 < arguments.size() ? cmdLineModuleNumber(arguments[i + 1]) : -1;
            if (module < 0) {
                cmdLinePrintUsage();
                end = true;
            } else {
                requests.startModule = module;
                ++i;
            }
            break;
        }
        case kOptionFiles:
        case kOptionSuperFiles: {
            auto &list = cmdLineOptionCode(arguments[i]) == kOptionFiles ? requests.openFiles
                                                                         : requests.superFiles;
            list = TakeFileList(arguments, i);
            if (list.empty()) {
                cmdLinePrintUsage();
                end = true;
            }
            break;
        }
        case kOptionLaunchTests:
            // The developers' self-check run is not part of this program;
            // its argument is consumed all the same.
            if (i + 1 < arguments.size())
                ++i;
            break;
        case kOptionGsshaKmz:
            if (i + 1 < arguments.size())
                requests.gsshaProjectName = arguments[++i];
            if (!gnFileReadable(requests.gsshaProjectName)) {
                cmdLinePrintUsage();
                end = true;
            }
            break;
        default:
            if (gnFileReadable(arguments[i])) {
                requests.openFiles.push_back(arguments[i]);
            } else {
                cmdLinePrintUsage();
                end = true;
            }
            break;
        }
    }
    std::fflush(stdout);
    return end;
}

void cmdLinePrintUsage() {
    static const char *const texts[] = {
        "\nThe following commands are available in YVD:\n\n",
        "-help\n",
        "\tThe help command displays usage information for YVD commands.\n\t",
        "Usage:  yvd -help\n\n",
        "-about\n",
        "\tThe about command displays YVD copyright and vendor information.\n",
        "\tUsage:  yvd -about\n\n",
        "-dm <module>\n",
        "\tThe default module command is used to specify the default module.\n",
        "\tPossible values include:  data, drain, map, gis, tree, river, 2dgrid, and 2dscat.\n\t",
        "Usage:  yvd -dm gis\n\n",
        "-f <file file file...>\n",
        "\tThe file command is used to specify a file to open by YVD at startup.  \n\t",
        "Usage:  yvd -f models\\model.yvd\n\n",
        "-gsshakmz <file>\n",
        "\tThe GSSHA KMZ command is used to open a GSSHA project file and solution and write a "
        "KMZ animation from the solution.  \n\t",
        "Usage:  yvd -gsshakmz \"c:\\models\\GsshaModel.prj\"\n\n",
        "-av <file file file...>\n",
        "\tThe file command is used to specify an ArcView/YVD Super file to open by YVD at "
        "startup.  \n\t",
        "Usage:  yvd -f yvdav1\\yvdav1.sup\n\n",
    };
    for (const char *text : texts)
        std::fputs(text, stdout);
}

void cmdLinePrintBanner() {
    std::fputs(kSeparatorLine, stdout);
    std::fputs("   YVD\n\n", stdout);
    std::fputs(yvd_build::kLegalNotices, stdout);
    std::fputs(kSeparatorLine, stdout);
}

void cmdLinePrintVendorInfo() {
    constexpr size_t kMaxLines = 6;
    constexpr size_t kMaxLineLength = 60;

    std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(std::fopen("vendor.txt", "r"),
                                                          &std::fclose);
    if (file) {
        std::vector<std::string> lines;
        try {
            std::string line;
            while (lines.size() < kMaxLines && ReadCutLine(file.get(), kMaxLineLength, line))
                lines.push_back(line);
        } catch (const std::bad_alloc &) {
            gnReportOutOfMemory("wsiEchoVendorInformation");
            return;
        }
        if (!lines.empty()) {
            std::fputs("   For further questions or information reguarding this software,\n",
                       stdout);
            std::fputs("   please contact: \n", stdout);
            for (const std::string &line : lines)
                std::printf("   \t%s\n", line.c_str());
        }
    } else {
        std::fputs("   For more information about this software and related products,\n", stdout);
        std::fputs(yvd_build::kMakerWebSiteLine, stdout);
    }
    std::fputs(kSeparatorLine, stdout);
}
