#include "source/Main/frameAddRecentFile.h"

#include "shared/mfc/AppServices.h"

void frameAddRecentFile(const std::string &a_file, const std::string &a_prefix) {
    const std::string entry = a_file == a_prefix ? a_file : a_prefix + a_file;
    if (!entry.empty())
        appAddRecentFile(entry);
}
