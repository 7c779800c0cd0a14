#include "shared/containers/MappedTempFile.h"

#include "Shared1/dataio/TempFileNames.h"
#include "Shared1/util/CustomMessageException.h"

#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

namespace zyl {

namespace {

// The length a new file is cut to before it is mapped.
constexpr std::uint64_t kInitialFileBytes = 1000;

} // namespace

MappedTempFile::MappedTempFile(MappedTempFile &&other) noexcept
    : m_path(std::exchange(other.m_path, {})), m_descriptor(std::exchange(other.m_descriptor, -1)),
      m_view(std::exchange(other.m_view, nullptr)),
      m_viewBytes(std::exchange(other.m_viewBytes, 0)) {}

MappedTempFile &MappedTempFile::operator=(MappedTempFile &&other) noexcept {
    if (this != &other) {
        Release();
        m_path = std::exchange(other.m_path, {});
        m_descriptor = std::exchange(other.m_descriptor, -1);
        m_view = std::exchange(other.m_view, nullptr);
        m_viewBytes = std::exchange(other.m_viewBytes, 0);
    }
    return *this;
}

void MappedTempFile::Create(std::uint64_t bytes) {
    Release();
    std::string path;
    daGetTempFileName(nullptr, path, nullptr);
    const int descriptor =
        path.empty() ? -1 : ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0)
        throw CustomMessageException("Unable to create file for mapping.");
    m_path = path;
    m_descriptor = descriptor;

    auto fail = [this](const char *message) {
        Release();
        throw CustomMessageException(message);
    };
    // The blocks are reserved, not just the length set: pages of a sparse
    // file that find no room on a full disk kill the program at their first
    // write.
    if (::posix_fallocate(m_descriptor, 0, static_cast<off_t>(kInitialFileBytes)) != 0)
        fail("Unable to setup file mapping -- Set End of File");
    const std::uint64_t viewBytes = bytes == 0 ? kInitialFileBytes : bytes;
    if (viewBytes > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max()) ||
        viewBytes > std::numeric_limits<std::size_t>::max())
        fail("Unable to setup file mapping -- CreateFileMapping");
    if (viewBytes > kInitialFileBytes &&
        ::posix_fallocate(m_descriptor, 0, static_cast<off_t>(viewBytes)) != 0)
        fail("Unable to setup file mapping -- CreateFileMapping");
    void *view = ::mmap(nullptr, static_cast<std::size_t>(viewBytes), PROT_READ | PROT_WRITE,
                        MAP_SHARED, m_descriptor, 0);
    if (view == MAP_FAILED)
        fail("Unable to setup file mapping -- MapViewOfFile");
    m_view = view;
    m_viewBytes = viewBytes;
}

void MappedTempFile::Release() {
    if (m_view)
        ::munmap(m_view, static_cast<std::size_t>(m_viewBytes));
    m_view = nullptr;
    m_viewBytes = 0;
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
    if (!m_path.empty())
        std::remove(m_path.c_str());
    m_path.clear();
}

} // namespace zyl
