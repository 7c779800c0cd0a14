#include "shared/general/gnAppendFile.h"

#include "Shared1/filesystem/NativePath.h"

#include <cstdio>
#include <memory>

bool gnAppendFile(const char *destination, const char *source) {
    std::filesystem::path from;
    std::filesystem::path to;
    if (!destination || !source || !zyl_filesystem::NativePath(source, from) ||
        !zyl_filesystem::NativePath(destination, to))
        return false;
    using File = std::unique_ptr<std::FILE, int (*)(std::FILE *)>;
    File in(std::fopen(from.c_str(), "rb"), &std::fclose);
    if (!in)
        return false;
    File out(std::fopen(to.c_str(), "ab"), &std::fclose);
    if (!out)
        return false;
    char buffer[8192];
    std::size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, in.get())) > 0)
        if (std::fwrite(buffer, 1, count, out.get()) != count)
            return false;
    const bool read = !std::ferror(in.get());
    return read && std::fclose(out.release()) == 0;
}
