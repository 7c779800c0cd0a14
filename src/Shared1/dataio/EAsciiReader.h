#pragma once

#include "platform/mfc/CString.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zyl {

// Reads a text source line by line and hands out the tokens, characters,
// numbers and fixed columns of the current line. Every line of the source is
// returned, blank ones included; a line ends at LF, CR LF, or a lone CR (a
// run of carriage returns before a line feed is one line end). Failing reads
// return false, or throw the text-input exceptions while the throw flag is set.
class EAsciiReader {
  public:
    virtual ~EAsciiReader() = default;
    EAsciiReader(const EAsciiReader &) = delete;
    EAsciiReader &operator=(const EAsciiReader &) = delete;

    virtual bool IsOpen() const = 0;

    // Returns the previous value.
    bool SetThrowOnError(bool throwOnError);
    // Puts the previous delimiter set into `previous`.
    void SetDelimiters(CString &previous, const char *delimiters);

    // Loads the next line; false at the end of the source or with no source.
    bool ReadLine(CString *out = nullptr);
    void Rewind();
    // The share of the source read so far, for progress bars; 0 when unknown.
    double FractionRead();
    int LineCount() const { return m_lineCount; }

    // Token readers: they skip delimiters first and work from the cursor on.
    bool ReadInt(int &value);
    bool ReadUnsigned(std::uint32_t &value); // a minus sign is no unsigned number
    bool ReadDouble(double &value);
    bool ReadBool(bool &value);
    bool ReadByte(unsigned char &value);
    // A plain or quoted ("..." or '...') token; with `peek` only whether one follows.
    bool ReadString(CString &out, bool peek = false);
    bool ReadStdString(std::string &out);
    bool ReadChar(char &out);
    // The rest of the line split at the delimiter text, fields trimmed of
    // blanks and one pair of double quotes; the cursor stays.
    bool ReadAllStrings(std::vector<std::string> &out);

    // Column readers: zero-based columns from the cursor, both ends included.
    bool ReadStringInColumns(int first, int last, CString &out);
    bool ReadStdStringInColumns(int first, int last, std::string &out);
    bool ReadIntInColumns(int first, int last, int &value);
    bool ReadDoubleInColumns(int first, int last, double &value);

  protected:
    EAsciiReader();

    // The next piece of the source, of any length and with any boundaries;
    // empty at its end.
    virtual std::string_view ReadChunk() = 0;
    virtual void RewindSource() = 0;
    virtual void Seek(std::int64_t offset, int origin);
    virtual std::int64_t Tell();

    // Forgets the current line and what was read ahead of it.
    void DropLine();
    void DropReadAhead();
    // Bytes read from the source but not yet handed out as lines.
    std::size_t ReadAheadSize() const { return m_input.size() - m_inputPos; }

    double m_fileSize = 0.0;
    int m_lineCount = 0;

  private:
    bool Fill();
    bool FailNotANumber();
    // An integer within the range, read at the cursor; the cursor stays put
    // when there is none.
    bool ReadIntegerInRange(std::int64_t &number, std::int64_t minimum, std::int64_t maximum,
                            bool allowMinus);
    bool SkipDelimiters();
    const char *Cursor() const { return m_line.data() + m_cursor; }
    const char *LineEnd() const { return m_line.data() + m_line.size(); }
    bool IsDelimiter(char c) const { return m_isDelimiter[static_cast<unsigned char>(c)]; }

    bool m_throwOnError = false;
    std::string m_delimiters = " ,\t\r\n";
    std::array<bool, 256> m_isDelimiter{};

    std::string m_input;        // read ahead from the source
    std::size_t m_inputPos = 0; // first byte not yet handed out
    bool m_sourceEnded = false;

    bool m_lineLoaded = false;
    std::string m_line;   // the current line without its line end
    int m_lineLength = 0; // with its line end, as it came from the source
    std::size_t m_cursor = 0;
};

} // namespace zyl
