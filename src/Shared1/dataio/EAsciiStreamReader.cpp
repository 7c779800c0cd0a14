#include "Shared1/dataio/EAsciiStreamReader.h"

namespace zyl {

std::string_view EAsciiStreamReader::ReadChunk() {
    if (m_stream.eof() || m_stream.bad())
        return {};
    // A line at a time, so an interactive stream is not asked for more than one line.
    if (!std::getline(m_stream, m_chunk))
        return {};
    if (!m_stream.eof())
        m_chunk.push_back('\n');
    return m_chunk;
}

void EAsciiStreamReader::RewindSource() {
    m_stream.clear();
    m_stream.seekg(0, std::ios::beg);
}

} // namespace zyl
