#pragma once

#include "platform/mfc/CString.h"

#include <set>
#include <string>
#include <vector>

// Names that nobody uses yet. A taken name is numbered: "a" becomes "a (2)",
// a name that ends in a number in parentheses counts on ("a(4)" becomes
// "a(5)"), until the name is free.

// True when the name was taken and has been changed into a free one; false,
// with the name unchanged, when it was free. Comparison is exact.
bool gnMakeUniqueName(const std::set<CString> &names, CString &name);
bool gnMakeUniqueName(const std::vector<CString> &names, CString &name);
bool gnMakeUniqueName(const std::vector<std::string> &names, std::string &name);

// The same for a file name in a folder (which ends with its separator); the
// extension stays and the base is numbered. A name counts as taken when
// anything of that name exists in the folder, readable or not.
bool gnMakeUniqueFileName(const CString &folder, CString &fileName);
bool gnMakeUniqueFileName(const std::string &folder, std::string &fileName);
