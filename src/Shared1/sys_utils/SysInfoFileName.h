#pragma once

#include <string>

namespace zyl::sys_utils {

// The report file of the system-information program for a query counter:
// "sysinfo_<process id>_<counter>.txt" in the process's temporary folder.
// Empty when there is no usable temporary folder.
std::string GetSysInfoFileName(int counter);

} // namespace zyl::sys_utils
