#pragma once

#include "Shared1/dataio/EAsciiReader.h"

#include <istream>
#include <string>

namespace zyl {

// An ASCII reader on a standard input stream, which it does not own.
class EAsciiStreamReader : public EAsciiReader {
  public:
    explicit EAsciiStreamReader(std::istream &stream) : m_stream(stream) {}
    bool IsOpen() const override { return true; }

  protected:
    std::string_view ReadChunk() override;
    void RewindSource() override;

  private:
    std::istream &m_stream;
    std::string m_chunk;
};

} // namespace zyl
