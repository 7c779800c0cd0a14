#include "Shared1/dataio/SmallFile.h"

#include <sys/types.h>

namespace zyl {

void SmallFile::Open(const std::string &path, const std::string &mode) {
    Open(path.c_str(), mode.c_str());
}

void SmallFile::Open(const char *path, const char *mode) {
    Close();
    m_file = std::fopen(path, mode);
    if (!m_file)
        return;
    if (fseeko(m_file, 0, SEEK_END) == 0) {
        const off_t size = ftello(m_file);
        m_size = size < 0 ? -1 : static_cast<std::int64_t>(size);
    }
    fseeko(m_file, 0, SEEK_SET);
}

int SmallFile::Close() {
    int result = 0;
    if (m_file)
        result = std::fclose(m_file);
    m_file = nullptr;
    m_size = -1;
    return result;
}

} // namespace zyl
