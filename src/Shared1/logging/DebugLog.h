#pragma once

#include <string>

namespace zyl {

// Writes "name = value" for diagnostics, only where the debug switches say:
//  - "zyl_debug": to standard output;
//  - "zyl_log": to the file DebugLog.txt in the debug folder;
//  - "zyl_debug_thread_files": one such file per thread, DebugLog_<id>.txt.
// A switch is on when its marker file "debug_<switch>.dbg" exists in the
// debug folder (the settings folder's "debug/", private to the user) or when
// the environment variable YVD_DEBUG lists the switch (names separated by
// blanks or commas). Switches are read once per process. The first file
// opened in a process is emptied; later lines are appended. Any thread may
// call it; lines never interleave.
void DebugLog(std::string name, std::string value);

// Whether a debug switch is on, as DebugLog reads it (not cached).
bool DebugSwitchIsOn(const std::string &name);
// The debug folder, ending with "/"; empty when there is no settings folder.
std::string DebugFolder();

} // namespace zyl
