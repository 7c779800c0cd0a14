#pragma once

#include <array>
#include <string>

// The process-wide sets with which the line token readers take a line apart:
// the white space between tokens and the quote characters (delimiters) that
// enclose a token holding white space.
class ETextParse {
  public:
    static ETextParse &Instance();

    const std::string &GetWhiteSpace() const { return m_whiteSpace; }
    void SetWhiteSpace(const std::string &whiteSpace);
    const std::string &GetDelimiter() const { return m_delimiter; }
    void SetDelimiter(const std::string &delimiter);

    bool CharIsDelimiter(char c) const { return m_isDelimiter[static_cast<unsigned char>(c)]; }
    bool CharIsWhiteSpace(char c) const { return m_isWhiteSpace[static_cast<unsigned char>(c)]; }

  private:
    ETextParse();

    std::string m_whiteSpace;
    std::string m_delimiter;
    // Lookup tables of the two sets, so that scanning a long line costs one
    // load per character.
    std::array<bool, 256> m_isWhiteSpace{};
    std::array<bool, 256> m_isDelimiter{};
};

// Installs a white-space set for the length of a scope.
class TempTxtWhiteSpaceChanger {
  public:
    explicit TempTxtWhiteSpaceChanger(const std::string &whiteSpace);
    ~TempTxtWhiteSpaceChanger();
    TempTxtWhiteSpaceChanger(const TempTxtWhiteSpaceChanger &) = delete;
    TempTxtWhiteSpaceChanger &operator=(const TempTxtWhiteSpaceChanger &) = delete;

  private:
    std::string m_saved;
};

// Installs a set of quote characters for the length of a scope.
class TempTxtDelimiterChanger {
  public:
    explicit TempTxtDelimiterChanger(const std::string &delimiter);
    ~TempTxtDelimiterChanger();
    TempTxtDelimiterChanger(const TempTxtDelimiterChanger &) = delete;
    TempTxtDelimiterChanger &operator=(const TempTxtDelimiterChanger &) = delete;

  private:
    std::string m_saved;
};
