#include "Shared1/dataio/LineReaders.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

struct FileCloser {
    void operator()(FILE *f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

File StreamOf(const std::string &contents) {
    File f(std::tmpfile());
    std::fwrite(contents.data(), 1, contents.size(), f.get());
    std::rewind(f.get());
    return f;
}

enum class Reader { CString, StdString, Alloc, Max };

// Every line a reader returns, then a check that it stops.
std::vector<std::string> Lines(Reader reader, const std::string &contents, int size = 5) {
    File f = StreamOf(contents);
    std::vector<std::string> lines;
    int guard = 0;
    switch (reader) {
    case Reader::CString: {
        CString line;
        while (daReadLine(line, f.get()) && ++guard < 100)
            lines.push_back(line.ToStdString());
        EXPECT_TRUE(line.IsEmpty());
        break;
    }
    case Reader::StdString: {
        std::string line;
        while (daReadLine(line, f.get()) && ++guard < 100)
            lines.push_back(line);
        break;
    }
    case Reader::Alloc: {
        char *buffer = static_cast<char *>(std::malloc(static_cast<std::size_t>(size)));
        while (daReadLineAlloc(&buffer, f.get(), &size) && ++guard < 100)
            lines.emplace_back(buffer);
        std::free(buffer);
        break;
    }
    case Reader::Max: {
        std::vector<char> buffer(static_cast<std::size_t>(size));
        while (daReadLineMax(buffer.data(), f.get(), size) && ++guard < 100)
            lines.emplace_back(buffer.data());
        break;
    }
    }
    return lines;
}

using Strings = std::vector<std::string>;

} // namespace

TEST(LineReaders, LineEndMatrixIsTheSameForEveryReader) {
    struct Case {
        const char *name;
        std::string contents;
        Strings lines;
    };
    const Case cases[] = {
        {"CR LF then LF", "one\r\ntwo\n", {"one", "two"}},
        {"lone CR", "one\rtwo", {"one", "two"}},
        {"CR LF LF", "one\r\n\ntwo\n", {"one", "two"}},
        {"LF CR", "one\n\rtwo\n", {"one", "", "two"}},
        {"CR in the middle", "front\rback\n", {"front", "back"}},
        {"no line end", "last", {"last"}},
        {"blank lines", "\n\nx\n", {"", "", "x"}},
        {"end-of-file mark", "one\n\x1a", {"one"}},
        {"mark with a line end is a line", "\x1a\n", {"\x1a"}},
        {"empty file", "", {}},
    };
    for (Reader reader : {Reader::CString, Reader::StdString, Reader::Alloc, Reader::Max})
        for (const Case &c : cases)
            EXPECT_EQ(Lines(reader, c.contents, 64), c.lines)
                << c.name << " reader " << static_cast<int>(reader);
}

TEST(LineReaders, ZeroBytesAreDroppedExceptByTheAllocatingReader) {
    const std::string contents("a\0b\n", 4);
    EXPECT_EQ(Lines(Reader::CString, contents), Strings{"ab"});
    EXPECT_EQ(Lines(Reader::Max, contents, 8), Strings{"ab"});
    EXPECT_EQ(Lines(Reader::Alloc, contents), Strings{"a"}); // the zero byte is kept
}

TEST(LineReaders, AllocatingReaderGrowsForAnySize) {
    const std::string longLine(100000, 'x');
    for (int size : {0, 1, 2, 5, 7}) {
        File f = StreamOf("ab\n" + longLine + "\nz");
        char *buffer =
            size > 0 ? static_cast<char *>(std::malloc(static_cast<std::size_t>(size))) : nullptr;
        int bufferSize = size;
        ASSERT_TRUE(daReadLineAlloc(&buffer, f.get(), &bufferSize));
        EXPECT_STREQ(buffer, "ab");
        ASSERT_TRUE(daReadLineAlloc(&buffer, f.get(), &bufferSize));
        EXPECT_EQ(std::string(buffer), longLine);
        EXPECT_GT(bufferSize, 100000);
        ASSERT_TRUE(daReadLineAlloc(&buffer, f.get(), &bufferSize));
        EXPECT_STREQ(buffer, "z");
        EXPECT_FALSE(daReadLineAlloc(&buffer, f.get(), &bufferSize));
        EXPECT_STREQ(buffer, "z"); // untouched at the end of the file
        std::free(buffer);
    }
}

TEST(LineReaders, BoundedReaderSplitsLongLines) {
    EXPECT_EQ(Lines(Reader::Max, "abcdef\n", 4), (Strings{"abc", "def", ""}));
    File f = StreamOf("abc");
    char buffer[4] = "xy";
    EXPECT_FALSE(daReadLineMax(buffer, f.get(), 1));
    EXPECT_STREQ(buffer, "xy");
}

TEST(LineReaders, LongLastLineWithoutLineEnd) {
    const std::string text(5000, 'q');
    EXPECT_EQ(Lines(Reader::CString, "first\n" + text), (Strings{"first", text}));
}
