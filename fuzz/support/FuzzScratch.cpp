#include "FuzzTarget.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>

namespace yvd_fuzz {

namespace {

class ScratchFolder {
  public:
    ScratchFolder() {
        const char *base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/yvd-fuzz-" +
                              program_invocation_short_name + "-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            std::perror("yvd fuzz: cannot create a scratch folder");
            std::abort();
        }
        m_path = pattern + "/";
        setenv("XDG_CONFIG_HOME", pattern.c_str(), 1);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

    std::string m_path;
};

} // namespace

const std::string &Scratch() {
    static const ScratchFolder folder;
    return folder.m_path;
}

std::string WriteScratchFile(const std::string &name, const uint8_t *data, size_t size) {
    const std::string path = Scratch() + name;
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (!file || (size && std::fwrite(data, 1, size, file) != size) || std::fclose(file) != 0) {
        std::perror(("yvd fuzz: cannot write " + path).c_str());
        std::abort();
    }
    return path;
}

void Fail(const char *what) {
    std::fprintf(stderr, "yvd fuzz: %s\n", what);
    std::abort();
}

} // namespace yvd_fuzz
