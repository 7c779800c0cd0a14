#include "source/Main/frameStartupSteps.h"

#include "shared/xyseries/xySeriesText.h"
#include "source/Main/CommandLine.h"
#include "source/Main/frameModules.h"
#include "source/Main/frameShowCoverageType.h"
#include "source/Preferences/stExeFilenames.h"
#include "source/display/flRunFilmLoop.h"
#include "source/gssha/gsReadGsshaProject.h"
#include "source/projectfiles/daOpenFileOrReport.h"
#include "source/projectfiles/daProjectFiles.h"

#include <filesystem>

namespace {
constexpr int kRainfallDistributionsExeType = 50;
constexpr int kGsshaModule = 6;
constexpr int kGsshaCoverageType = 3;
} // namespace

void frameLoadRainfallDistributions() {
    const std::string path = stGetExeFilename(kRainfallDistributionsExeType, false);
    for (const char *curveSet : {"hecrainfall", "trrainfall", "gssharainfall"})
        if (const daFilePtr file = daOpenFileOrReport(path, true))
            xyReadXYSeriesData(file.get(), curveSet, false, false);
}

void frameRunGsshaAnimationRequest(CommandLineRequests &a_requests) {
    if (a_requests.gsshaProjectName.empty())
        return;
    const std::string project = a_requests.gsshaProjectName;
    const int formerModule = frameModuleState();
    frameSetCurrentModule(kGsshaModule);
    const std::filesystem::path projectPath(project);
    std::error_code error;
    if (projectPath.has_parent_path())
        std::filesystem::current_path(projectPath.parent_path(), error);
    daReadFile(project);
    gsReadGsshaProject(project);
    frameShowCoverageType(kGsshaCoverageType);
    flRunFilmLoop();
    frameSetCurrentModule(formerModule);
}
