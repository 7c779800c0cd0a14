#include "Shared1/dataio/EAsciiFileReader.h"

#include <sys/types.h>

namespace zyl {

namespace {

constexpr std::size_t kChunkSize = 1 << 16;

} // namespace

EAsciiFileReader::EAsciiFileReader(const char *path) : m_path(path) {}

EAsciiFileReader::~EAsciiFileReader() { Reset(); }

void EAsciiFileReader::Reset() {
    DropLine();
    DropReadAhead();
    if (m_file)
        std::fclose(m_file);
    m_file = nullptr;
    m_lineCount = 0;
    m_fileSize = 0.0;
}

bool EAsciiFileReader::Open(const char *path, bool openNow) {
    Reset();
    m_path = path;
    return openNow ? OpenFile() : true;
}

bool EAsciiFileReader::OpenStd(const std::string &path, bool openNow) {
    return Open(path.c_str(), openNow);
}

bool EAsciiFileReader::OpenFile() {
    Reset();
    m_file = std::fopen(m_path.GetString(), "r");
    if (!m_file)
        return false;
    if (fseeko(m_file, 0, SEEK_END) == 0) {
        const off_t size = ftello(m_file);
        m_fileSize = size > 0 ? static_cast<double>(size) : 0.0;
    }
    fseeko(m_file, 0, SEEK_SET);
    return true;
}

void EAsciiFileReader::SetFile(FILE *file) {
    Reset();
    m_path.Empty();
    m_file = file;
}

FILE *EAsciiFileReader::ReleaseFile() {
    FILE *file = m_file;
    m_file = nullptr;
    Reset();
    return file;
}

void EAsciiFileReader::Close() { Reset(); }

std::string_view EAsciiFileReader::ReadChunk() {
    if (!m_file)
        return {};
    m_chunk.resize(kChunkSize);
    const std::size_t count = std::fread(m_chunk.data(), 1, m_chunk.size(), m_file);
    return std::string_view(m_chunk.data(), count);
}

void EAsciiFileReader::RewindSource() {
    if (m_file)
        std::rewind(m_file);
}

void EAsciiFileReader::Seek(std::int64_t offset, int origin) {
    if (!m_file)
        return;
    // What was read ahead is not part of the position the caller knows.
    if (origin == SEEK_CUR)
        offset -= static_cast<std::int64_t>(ReadAheadSize());
    DropReadAhead();
    fseeko(m_file, static_cast<off_t>(offset), origin);
}

std::int64_t EAsciiFileReader::Tell() {
    if (!m_file)
        return 0;
    const off_t position = ftello(m_file);
    return position < 0
               ? 0
               : static_cast<std::int64_t>(position) - static_cast<std::int64_t>(ReadAheadSize());
}

} // namespace zyl
