#pragma once

#include "Shared1/dataio/EAsciiReader.h"

#include <cstdio>
#include <string>
#include <vector>

namespace zyl {

// An ASCII reader on a file, opened by path or taken over as a C stream.
class EAsciiFileReader : public EAsciiReader {
  public:
    explicit EAsciiFileReader(const char *path = nullptr);
    ~EAsciiFileReader() override;

    // Stores the path (closing any file held) and, when asked, opens it.
    bool Open(const char *path, bool openNow = true);
    bool OpenStd(const std::string &path, bool openNow = true);
    // Opens the stored path for reading and measures its size.
    bool OpenFile();
    // Reads from `file` from now on; the reader closes it unless it is released.
    void SetFile(FILE *file);
    // Gives the file back to the caller without closing it.
    FILE *ReleaseFile();
    void Close();
    bool IsOpen() const override { return m_file != nullptr; }

  protected:
    std::string_view ReadChunk() override;
    void RewindSource() override;
    void Seek(std::int64_t offset, int origin) override;
    std::int64_t Tell() override;

  private:
    void Reset();

    FILE *m_file = nullptr;
    CString m_path;
    std::vector<char> m_chunk;
};

} // namespace zyl
