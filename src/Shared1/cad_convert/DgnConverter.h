#pragma once
// DGN drawings become DWG drawings through the outside converter
// "dgn/DgnOma.exe" installed beside the program.

#include <chrono>
#include <filesystem>
#include <string>

namespace zyl {

// The converter's exit code, 0 on success; 1 when it is missing, cannot be
// started or does not end within the time-out (it is then stopped). Why it
// failed to run goes onto the error stack.
int RunDgnConverter(const std::string &a_dgnPath, const std::string &a_outPath);
int RunDgnConverter(const std::string &a_dgnPath, const std::string &a_outPath,
                    const std::filesystem::path &a_programFolder,
                    std::chrono::milliseconds a_timeout);

} // namespace zyl
