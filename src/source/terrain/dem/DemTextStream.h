#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

// Buffered reading of the numbers of a text raster, much faster than
// line-by-line token readers on grids of hundreds of megabytes.
class DemTextStream {
  public:
    enum class Number { kRead, kEnd, kNotANumber };

    explicit DemTextStream(std::FILE *a_file);

    // The next line without its end (LF, CR LF or CR); false at the end.
    bool ReadLine(std::string &a_line);
    // The next number after white space, as "%lf" reads it.
    Number NextNumber(double &a_value);

  private:
    // Keeps at least a_wanted unread bytes in the buffer unless the file ends.
    void Ensure(std::size_t a_wanted);

    std::FILE *m_file;
    std::vector<char> m_buffer;
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
    bool m_fileEnded = false;
};
