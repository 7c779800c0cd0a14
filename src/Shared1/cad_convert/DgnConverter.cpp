#include "Shared1/cad_convert/DgnConverter.h"

#include "Shared1/errorstack/ErrorStack.h"
#include "Shared1/feedback/BusySignal.h"
#include "Shared1/filesystem/ExecutableFolder.h"
#include "Shared1/filesystem/NativePath.h"
#include "Shared1/sys_utils/RunProcess.h"

#include <unistd.h>
#include <vector>

namespace zyl {

namespace {

// Ten minutes: far beyond any drawing's conversion, short of hanging forever.
constexpr std::chrono::minutes kDefaultTimeout{10};

// A path text in the system's form, native when it can be converted.
std::string Native(const std::string &a_path) {
    std::filesystem::path native;
    return zyl_filesystem::NativePath(a_path, native) ? native.string() : a_path;
}

} // namespace

int RunDgnConverter(const std::string &a_dgnPath, const std::string &a_outPath) {
    return RunDgnConverter(a_dgnPath, a_outPath, zyl_filesystem::ExecutableFolder(),
                           kDefaultTimeout);
}

int RunDgnConverter(const std::string &a_dgnPath, const std::string &a_outPath,
                    const std::filesystem::path &a_programFolder,
                    std::chrono::milliseconds a_timeout) {
    const std::filesystem::path converter = a_programFolder / "dgn" / "DgnOma.exe";
    if (access(converter.c_str(), X_OK) != 0) {
        ErrorStack::Instance().AddError(("The DGN converter " + converter.string() +
                                         " is not installed, so DGN files cannot be opened.")
                                            .c_str());
        return 1;
    }
    const std::vector<std::string> arguments{converter.string(), Native(a_dgnPath),
                                             "/s" + Native(a_outPath), "/exit"};
    const feedback::BusyScope busy(feedback::GetBusySignal());
    int exitCode = 1;
    switch (sys_utils::RunProcess(arguments, a_programFolder.string(), a_timeout, exitCode)) {
    case sys_utils::RunOutcome::NotStarted:
        ErrorStack::Instance().AddError(
            ("The DGN converter " + converter.string() + " could not be started.").c_str());
        return 1;
    case sys_utils::RunOutcome::TimedOut:
        ErrorStack::Instance().AddError(("The DGN converter did not finish converting " +
                                         a_dgnPath + " in time and was stopped.")
                                            .c_str());
        return 1;
    case sys_utils::RunOutcome::Ended:
        break;
    }
    return exitCode;
}

} // namespace zyl
