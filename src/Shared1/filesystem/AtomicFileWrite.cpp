#include "Shared1/filesystem/AtomicFileWrite.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zyl_filesystem {

AtomicFileWrite::~AtomicFileWrite() { Abandon(); }

namespace {

// The file a chain of symbolic links ends at, so that a linked file is
// rewritten where it lives and the link stays a link. A path that is no
// link is its own target.
std::filesystem::path FinalLinkTarget(std::filesystem::path path) {
    // The kernel's own limit on links followed in one lookup.
    constexpr int kMaxLinks = 40;
    for (int followed = 0; followed < kMaxLinks; ++followed) {
        std::error_code error;
        if (!std::filesystem::is_symlink(path, error))
            return path;
        const std::filesystem::path link = std::filesystem::read_symlink(path, error);
        if (error)
            return path;
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    errno = ELOOP;
    return {};
}

} // namespace

std::FILE *AtomicFileWrite::Open(const std::filesystem::path &requested) {
    Abandon();
    const std::filesystem::path target = FinalLinkTarget(requested);
    if (target.empty())
        return nullptr;
    std::filesystem::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    // Close-on-exec, so no child started meanwhile inherits the new file.
    const int descriptor = mkostemp(pattern.data(), O_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    const auto fail = [&pattern, descriptor]() -> std::FILE * {
        const int error = errno;
        close(descriptor);
        unlink(pattern.c_str());
        errno = error;
        return nullptr;
    };
    // A new file is private (mkostemp's 0600); a rewritten one keeps its
    // mode, and its owner where we may give it away.
    struct stat old {};
    if (stat(target.c_str(), &old) == 0) {
        if (fchown(descriptor, old.st_uid, old.st_gid) != 0 && errno != EPERM)
            return fail();
        if (fchmod(descriptor, old.st_mode & 07777) != 0)
            return fail();
    }
    m_file = fdopen(descriptor, "wb");
    if (!m_file)
        return fail();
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
