#include "Shared1/iso8211/sdtsModulePrefix.h"

std::string sdtsModulePrefix(const std::string &a_modulePath) {
    return a_modulePath.size() > 8 ? a_modulePath.substr(0, a_modulePath.size() - 8)
                                   : std::string();
}
