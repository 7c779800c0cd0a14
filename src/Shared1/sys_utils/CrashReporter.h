#pragma once

#include <string>

namespace zyl::sys_utils {

// The per-user folder that crash reports and the application log go to:
// $XDG_STATE_HOME/JUVL/ (else ~/.local/state/JUVL/), ending with "/".
std::string CrashReportFolder();

// Makes fatal signals, std::terminate and uncaught exceptions write a report
// (the header text, the signal and a backtrace) to a new file in the folder
// before the process ends as it would have. Nothing is sent anywhere.
// Answers false when the folder cannot be made.
bool InstallCrashReporter(const std::string &folder, const std::string &header);

// Writes the report for a failure caught by the program's own guards (an
// exception escaping an event handler), then ends the process.
[[noreturn]] void ReportFatalException(const char *what);

} // namespace zyl::sys_utils

// "YVD", a blank, the full product version and " (64-bit)".
std::string GetProductNameAndVersion();
// "Built: " with the build date and time, "2018-06-04,13:05:09".
std::string CrashReportBuildText();
// Installs the reporter on the per-user folder with the program's name and
// build text.
bool appInstallCrashReporter();
