#include "Shared1/dataio/EAsciiFileReader.h"

#include "Shared1/dataio/EAsciiStreamReader.h"
#include "Shared1/dataio/ioexception.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

std::vector<std::string> AllLines(zyl::EAsciiReader &reader) {
    std::vector<std::string> lines;
    CString line;
    while (reader.ReadLine(&line))
        lines.push_back(line.ToStdString());
    return lines;
}

std::vector<std::string> FileLines(const std::string &contents) {
    yvd_test::ScratchFolder folder;
    zyl::EAsciiFileReader reader;
    EXPECT_TRUE(reader.OpenStd(folder.Write("lines.txt", contents).string()));
    return AllLines(reader);
}

using Strings = std::vector<std::string>;

// The two-line example, read through any reader.
void ExpectTwoLines(zyl::EAsciiReader &reader) {
    for (const char *number : {"1", "2"}) {
        ASSERT_TRUE(reader.ReadLine());
        std::string token;
        ASSERT_TRUE(reader.ReadStdString(token));
        EXPECT_EQ(token, number);
        ASSERT_TRUE(reader.ReadStdString(token));
        EXPECT_EQ(token, "text");
        EXPECT_FALSE(reader.ReadStdString(token));
        EXPECT_EQ(token, "text");
    }
    EXPECT_FALSE(reader.ReadLine());
}

// A reader on one line of text.
class OneLine {
  public:
    explicit OneLine(const std::string &line) : m_stream(line), m_reader(m_stream) {
        m_reader.ReadLine();
    }
    zyl::EAsciiReader &operator*() { return m_reader; }
    zyl::EAsciiReader *operator->() { return &m_reader; }

  private:
    std::istringstream m_stream;
    zyl::EAsciiStreamReader m_reader;
};

} // namespace

TEST(EAsciiFileReader, TwoLineFileThroughFileAndStream) {
    yvd_test::ScratchFolder folder;
    for (const char *contents :
         {"1 text\n2 text\n", "1 text\r\r\n2 text\r\r\n", "1 text\r2 text"}) {
        const auto path = folder.Write("two.txt", contents);
        zyl::EAsciiFileReader file;
        ASSERT_TRUE(file.Open(path.c_str()));
        ExpectTwoLines(file);
        std::ifstream in(path, std::ios::binary);
        zyl::EAsciiStreamReader stream(in);
        ExpectTwoLines(stream);
    }
}

TEST(EAsciiFileReader, LineEnds) {
    EXPECT_EQ(FileLines("a\n\nb"), (Strings{"a", "", "b"}));
    EXPECT_EQ(FileLines("a\rb\r\rc\r\n"), (Strings{"a", "b", "", "c"}));
    EXPECT_EQ(FileLines("\xEF\xBB\xBFhead\n"), (Strings{"\xEF\xBB\xBFhead"}));
    EXPECT_EQ(FileLines(""), Strings{});
    const std::string longLine(200000, 'x');
    EXPECT_EQ(FileLines("short\n" + longLine + "\nend\n"), (Strings{"short", longLine, "end"}));
    const std::string upToBoundary(65535, 'y'); // its carriage return ends the first read
    EXPECT_EQ(FileLines(upToBoundary + "\r\nnext"), (Strings{upToBoundary, "next"}));
    EXPECT_EQ(FileLines(upToBoundary + "\rnext"), (Strings{upToBoundary, "next"}));
    EXPECT_EQ(FileLines(upToBoundary + "\r\r\nnext"), (Strings{upToBoundary, "next"}));
}

TEST(EAsciiFileReader, NumbersLeaveTheCursorOnFailure) {
    OneLine digits("12abc");
    int value = 0;
    ASSERT_TRUE(digits->ReadInt(value));
    EXPECT_EQ(value, 12);
    CString text;
    ASSERT_TRUE(digits->ReadString(text));
    EXPECT_EQ(text, "abc");

    OneLine word("  abc");
    double real = 5.0;
    EXPECT_FALSE(word->ReadInt(value));
    EXPECT_FALSE(word->ReadDouble(real));
    EXPECT_EQ(real, 5.0);
    char c = 0;
    ASSERT_TRUE(word->ReadChar(c)); // the skipped delimiters count as unread
    EXPECT_EQ(c, ' ');
    ASSERT_TRUE(word->ReadString(text));
    EXPECT_EQ(text, "abc");

    word->SetThrowOnError(true);
    EXPECT_THROW(word->ReadString(text), zyl::ioNoText);
    EXPECT_FALSE(word->ReadString(text, true));
}

TEST(EAsciiFileReader, NumberForms) {
    struct Case {
        const char *line;
        bool intOk;
        int intValue;
        bool unsignedOk;
        std::uint32_t unsignedValue;
        bool doubleOk;
        double doubleValue;
    };
    const Case cases[] = {
        {"-5", true, -5, false, 0, true, -5.0},
        {"+7", true, 7, true, 7, true, 7.0},
        {"4294967295", false, 0, true, 4294967295u, true, 4294967295.0},
        {"4294967296", false, 0, false, 0, true, 4294967296.0},
        {"-2147483648", true, -2147483648, false, 0, true, -2147483648.0},
        {"2.5e3x", true, 2, true, 2, true, 2500.0},
        {", ,\t.5", false, 0, false, 0, true, 0.5},
        {"1e999", true, 1, true, 1, false, 0.0},
        {"x1", false, 0, false, 0, false, 0.0},
    };
    for (const Case &c : cases) {
        int i = 0;
        std::uint32_t u = 0;
        double d = 0.0;
        EXPECT_EQ(OneLine(c.line)->ReadInt(i), c.intOk) << c.line;
        EXPECT_EQ(i, c.intValue) << c.line;
        EXPECT_EQ(OneLine(c.line)->ReadUnsigned(u), c.unsignedOk) << c.line;
        EXPECT_EQ(u, c.unsignedValue) << c.line;
        EXPECT_EQ(OneLine(c.line)->ReadDouble(d), c.doubleOk) << c.line;
        EXPECT_EQ(d, c.doubleValue) << c.line;
    }
    OneLine flags("0 257 -1");
    bool flag = true;
    unsigned char byte = 0;
    ASSERT_TRUE(flags->ReadBool(flag));
    EXPECT_FALSE(flag);
    ASSERT_TRUE(flags->ReadByte(byte));
    EXPECT_EQ(byte, 1);
    ASSERT_TRUE(flags->ReadByte(byte));
    EXPECT_EQ(byte, 255);

    OneLine word("word");
    word->SetThrowOnError(true);
    int value = 0;
    EXPECT_THROW(word->ReadInt(value), zyl::ioTextNotANumber);
}

TEST(EAsciiFileReader, QuotedStrings) {
    OneLine quoted("\"a b\" word 'it''s'");
    CString text;
    ASSERT_TRUE(quoted->ReadString(text, true));
    ASSERT_TRUE(quoted->ReadString(text));
    EXPECT_EQ(text, "a b");
    ASSERT_TRUE(quoted->ReadString(text));
    EXPECT_EQ(text, "word");
    ASSERT_TRUE(quoted->ReadString(text));
    EXPECT_EQ(text, "it");

    OneLine open("'x");
    ASSERT_TRUE(open->ReadString(text));
    EXPECT_EQ(text, "x");
    EXPECT_FALSE(open->ReadString(text));

    OneLine openThrowing("'x");
    openThrowing->SetThrowOnError(true);
    EXPECT_THROW(openThrowing->ReadString(text), zyl::ioNoCloseQuote);
}

TEST(EAsciiFileReader, AllStringsSplitAtTheDelimiter) {
    OneLine line("\"A\"|\"B\"||  C  |");
    CString previous;
    line->SetDelimiters(previous, "|");
    EXPECT_EQ(previous, " ,\t\r\n");
    std::vector<std::string> fields;
    ASSERT_TRUE(line->ReadAllStrings(fields));
    EXPECT_EQ(fields, (Strings{"A", "B", "", "C", ""}));

    OneLine blanks("   |\"|x");
    blanks->SetDelimiters(previous, "|");
    ASSERT_TRUE(blanks->ReadAllStrings(fields));
    EXPECT_EQ(fields, (Strings{"   ", "", "x"}));

    std::istringstream empty("");
    zyl::EAsciiStreamReader none(empty);
    EXPECT_FALSE(none.ReadAllStrings(fields));
}

TEST(EAsciiFileReader, Columns) {
    std::istringstream in("abc\n  42 7.5\n");
    zyl::EAsciiStreamReader reader(in);
    ASSERT_TRUE(reader.ReadLine());
    CString text("old");
    ASSERT_TRUE(reader.ReadStringInColumns(4, 3, text));
    EXPECT_EQ(text, "");
    int value = 0;
    EXPECT_FALSE(reader.ReadIntInColumns(3, 4, value));
    EXPECT_FALSE(reader.ReadStringInColumns(4, 9, text));
    std::string stdText = "old";
    EXPECT_FALSE(reader.ReadStdStringInColumns(4, 9, stdText));
    EXPECT_EQ(stdText, "");
    ASSERT_TRUE(reader.ReadStringInColumns(1, 100, text));
    EXPECT_EQ(text, "bc");

    ASSERT_TRUE(reader.ReadLine());
    ASSERT_TRUE(reader.ReadIntInColumns(0, 3, value));
    EXPECT_EQ(value, 42);
    double real = 0.0;
    ASSERT_TRUE(reader.ReadDoubleInColumns(5, 7, real));
    EXPECT_EQ(real, 7.5);
    reader.SetThrowOnError(true);
    EXPECT_THROW(reader.ReadIntInColumns(20, 30, value), zyl::ioNoText);
    EXPECT_THROW(reader.ReadIntInColumns(4, 4, value), zyl::ioTextNotANumber);
}

TEST(EAsciiFileReader, FractionReadAndSources) {
    yvd_test::ScratchFolder folder;
    std::string contents;
    for (int i = 0; i < 20000; ++i)
        contents += "line " + std::to_string(i) + "\n";
    const auto path = folder.Write("many.txt", contents);

    zyl::EAsciiFileReader reader;
    EXPECT_EQ(reader.FractionRead(), 0.0);
    EXPECT_FALSE(reader.ReadLine());
    ASSERT_TRUE(reader.Open(path.c_str()));
    double last = 0.0;
    int lines = 0;
    while (reader.ReadLine()) {
        const double fraction = reader.FractionRead();
        EXPECT_GE(fraction, last);
        EXPECT_LE(fraction, 1.0);
        last = fraction;
        ++lines;
    }
    EXPECT_EQ(lines, 20000);
    EXPECT_EQ(last, 1.0);

    reader.Rewind();
    CString first;
    ASSERT_TRUE(reader.ReadLine(&first));
    EXPECT_EQ(first, "line 0");
    EXPECT_EQ(reader.LineCount(), 1);

    reader.SetFile(std::fopen(path.c_str(), "r"));
    ASSERT_TRUE(reader.ReadLine());
    EXPECT_EQ(reader.FractionRead(), 0.0);
    FILE *file = reader.ReleaseFile();
    EXPECT_FALSE(reader.IsOpen());
    std::fclose(file);

    EXPECT_FALSE(reader.Open((folder.Path() / "missing").c_str()));
    EXPECT_FALSE(reader.IsOpen());
    EXPECT_TRUE(reader.Open((folder.Path() / "missing").c_str(), false));
}
