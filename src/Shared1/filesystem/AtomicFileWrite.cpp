#include "Shared1/filesystem/AtomicFileWrite.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zyl_filesystem {

AtomicFileWrite::~AtomicFileWrite() { Abandon(); }

std::FILE *AtomicFileWrite::Open(const std::filesystem::path &target) {
    Abandon();
    std::filesystem::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int descriptor = mkstemp(pattern.data());
    if (descriptor < 0)
        return nullptr;
    // A new file is private (mkstemp's 0600); a rewritten one keeps its mode.
    struct stat old {};
    if (stat(target.c_str(), &old) == 0)
        fchmod(descriptor, old.st_mode & 07777);
    m_file = fdopen(descriptor, "wb");
    if (!m_file) {
        const int error = errno;
        close(descriptor);
        unlink(pattern.c_str());
        errno = error;
        return nullptr;
    }
    m_target = target;
    m_temporary = pattern;
    return m_file;
}

bool AtomicFileWrite::Commit() {
    if (!m_file)
        return false;
    bool written = std::fflush(m_file) == 0 && !std::ferror(m_file);
    written = written && fsync(fileno(m_file)) == 0;
    written = std::fclose(m_file) == 0 && written;
    m_file = nullptr;
    if (!written || std::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        unlink(m_temporary.c_str());
        m_temporary.clear();
        return false;
    }
    m_temporary.clear();
    // The rename itself lasts once the folder is synced.
    std::filesystem::path folder = m_target.parent_path();
    const int directory = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (directory >= 0) {
        fsync(directory);
        close(directory);
    }
    return true;
}

void AtomicFileWrite::Abandon() {
    if (m_file) {
        std::fclose(m_file);
        m_file = nullptr;
    }
    if (!m_temporary.empty()) {
        unlink(m_temporary.c_str());
        m_temporary.clear();
    }
}

} // namespace zyl_filesystem
