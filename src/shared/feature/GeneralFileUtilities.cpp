#include "shared/feature/GeneralFileUtilities.h"

#include "shared/general/gen_messages.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <sys/stat.h>

bool gnFileReadable(const char *path) {
    if (!path)
        return false;
    std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(std::fopen(path, "r"), &std::fclose);
    if (!file)
        return false;
    // A folder opens for reading here, unlike on the system the files come from.
    struct stat status {};
    return fstat(fileno(file.get()), &status) == 0 && !S_ISDIR(status.st_mode);
}

bool gnFileReadable(const std::string &path) { return gnFileReadable(path.c_str()); }

void gnReportNoSpaceLeft(std::FILE *file) {
    if (errno != ENOSPC && errno != EFBIG)
        return;
    gnShowMessage(gnMessageWarning, "Error: No space left on device!", false);
    errno = 0;
    if (file)
        std::clearerr(file);
}
