#include "Shared1/util/StreamHelpers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

using zyl::util::stream::QuoteHelp;
using zyl::util::stream::RangeHelp;

TEST(StreamHelpers, QuotedTextWritesBetweenQuotesAndReadsBackItsBlanks) {
    std::string sentence = "This is a sentence.", single = "single";
    std::ostringstream written;
    written << QuoteHelp(sentence) << ' ' << QuoteHelp(single) << ' ' << "unquoted";
    EXPECT_EQ(written.str(), "\"This is a sentence.\" \"single\" unquoted");

    std::istringstream in(written.str() + " \"The quote was not closed here\nnewline");
    std::string first, second, plain, unclosed;
    in >> QuoteHelp(first) >> QuoteHelp(second) >> plain >> QuoteHelp(unclosed);
    EXPECT_EQ(first, "This is a sentence.");
    EXPECT_EQ(second, "single");
    EXPECT_EQ(plain, "unquoted");
    EXPECT_EQ(unclosed, "The quote was not closed here\nnewline");
    EXPECT_TRUE(in.eof());
}

TEST(StreamHelpers, QuotedWordsAtTheEdges) {
    const struct {
        const char *stream;
        const char *read;
        const char *left;
    } cases[] = {
        {"\"\" next", "", " next"},
        {"\"abc", "abc", ""},
        {"word \"x\"", "word", " \"x\""},
        {"\"two  blanks\" after", "two  blanks", " after"},
    };
    for (const auto &c : cases) {
        std::istringstream in(c.stream);
        std::string text = "old";
        in >> QuoteHelp(text);
        EXPECT_EQ(text, c.read) << c.stream;
        std::string left((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(left, c.left) << c.stream;
    }
}

TEST(StreamHelpers, ValueListsFollowEveryValueWithTheSeparator) {
    const std::vector<double> values{0, 1.5, 2, 6};
    for (const char separator : {' ', '\n', '\t'}) {
        std::ostringstream out;
        out << RangeHelp(values.begin(), values.end(), separator);
        const std::string s(1, separator);
        EXPECT_EQ(out.str(), "0" + s + "1.5" + s + "2" + s + "6" + s);
    }
    std::ostringstream empty;
    empty << RangeHelp(values.begin(), values.begin(), ' ');
    EXPECT_EQ(empty.str(), "");
}

TEST(StreamHelpers, AWholeFileReplacesTheTextAndAMissingOneLeavesIt) {
    const auto folder = std::filesystem::path(testing::TempDir()) / "stream_helpers";
    std::filesystem::create_directories(folder);
    const auto path = (folder / "source.txt").string();
    std::ofstream(path) << "line one\nline two\n";
    std::string text = "before";
    EXPECT_TRUE(zyl::util::ReadStreamFileToString(path, text));
    EXPECT_EQ(text, "line one\nline two\n");
    std::ofstream(path).close();
    EXPECT_TRUE(zyl::util::ReadStreamFileToString(path, text));
    EXPECT_EQ(text, "");
    text = "kept";
    EXPECT_FALSE(zyl::util::ReadStreamFileToString((folder / "missing.txt").string(), text));
    EXPECT_EQ(text, "kept");
}

} // namespace
