#pragma once

namespace zyl {

// Gives the reports of the general helpers (out of memory, files that cannot
// be opened, error lists, long texts, text prompts) their boxes and dialogs.
void InstallScreenReports();

} // namespace zyl
