#pragma once

#include <string>

namespace zyl::sys_utils {

// Moves the file over the destination. An existing destination stays when
// asked to keep it (false), and is otherwise replaced by a rename over it, so
// a failed move never loses it.
bool MoveFileReplace(const std::string &a_source, const std::string &a_destination,
                     bool a_keepExisting);

// The registry of the older program lives in the application profile, one
// section per root key and subkey ("HKEY_CURRENT_USER\Software\..."). The
// user's short date and time formats ("sShortDate", "sTimeFormat" of
// "Control Panel\International") come from the locale. A read that finds the
// value fills the text and gives true; a write gives false.
enum class RegistryRoot { CurrentUser, LocalMachine };
bool RegistryString(RegistryRoot a_root, const std::string &a_subkey, const std::string &a_value,
                    std::string &a_text, bool a_read);

// The platform code of the older program's table: 2, "any other platform".
int GetWindowsVersion();

} // namespace zyl::sys_utils
