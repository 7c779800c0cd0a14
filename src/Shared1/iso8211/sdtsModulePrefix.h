#pragma once

#include <string>

// The prefix that the modules of an SDTS transfer share: a module's path
// without its four-letter module name and ".DDF".
std::string sdtsModulePrefix(const std::string &a_modulePath);
