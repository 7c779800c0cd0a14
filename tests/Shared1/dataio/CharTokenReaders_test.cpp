#include "Shared1/dataio/CharTokenReaders.h"

#include "Shared1/errorstack/ErrorStack.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

namespace {

std::string PrintedErrors() {
    std::ostringstream out;
    zyl::ErrorStack::Instance().Print(out);
    return out.str();
}

} // namespace

TEST(CharTokenReaders, Doubles) {
    zyl::ErrorStack::Instance().Clear();
    for (const auto &[text, expected] : {std::pair{"5.0", 5.0}, {"1e-5", 0.00001}, {"1", 1.0}}) {
        char line[32];
        std::strcpy(line, text);
        double value = -1.0;
        EXPECT_EQ(daReadDoubleFromChars(line, &value), 1) << text;
        EXPECT_EQ(value, expected) << text;
        EXPECT_STREQ(line, "") << text;
    }
    for (const char *text : {"NaN", "nan", "NaNoo"}) {
        char line[32];
        std::strcpy(line, text);
        double value = -1.0;
        EXPECT_EQ(daReadDoubleFromChars(line, &value), 0) << text;
        EXPECT_EQ(value, 0.0) << text;
        EXPECT_STREQ(line, text);
    }
    char blank[] = "  ,  ";
    double value = -1.0;
    EXPECT_EQ(daReadDoubleFromChars(blank, &value), 0);
    EXPECT_EQ(PrintedErrors(), "NaN found\nNaN found\nUnrecognized text found\n");

    char two[] = " 1.5, 2.5 ";
    ASSERT_EQ(daReadDoubleFromChars(two, &value), 1);
    EXPECT_STREQ(two, "2.5 ");
}

TEST(CharTokenReaders, Names) {
    char line[] = "  \"a quoted\", last";
    char name[32];
    ASSERT_EQ(daReadNameFromChars(line, name), 1);
    EXPECT_STREQ(name, "a quoted");
    EXPECT_STREQ(line, "last");

    char open[] = "\"never closed here";
    ASSERT_EQ(daReadNameFromChars(open, name), 1);
    EXPECT_STREQ(name, "never closed here");
    EXPECT_STREQ(open, "");

    char inner[] = "wo\"rd second";
    ASSERT_EQ(daReadNameFromChars(inner, name), 1);
    EXPECT_STREQ(name, "wo\"rd");
    EXPECT_STREQ(inner, "second");

    char keep[] = "first ,second";
    ASSERT_EQ(daReadNameFromCharsKeepSep(keep, name), 1);
    EXPECT_STREQ(name, "first");
    EXPECT_STREQ(keep, " ,second");

    char quotedKeep[] = "\"q\" next";
    ASSERT_EQ(daReadNameFromCharsKeepSep(quotedKeep, name), 1);
    EXPECT_STREQ(name, "q");
    EXPECT_STREQ(quotedKeep, "  next"); // the closing quote was blanked

    char empty[] = " ,\t";
    std::strcpy(name, "old");
    EXPECT_EQ(daReadNameFromChars(empty, name), 0);
    EXPECT_STREQ(name, "");
    EXPECT_STREQ(empty, " ,\t");

    char word[] = "word\r next";
    char out[16] = "untouched";
    ASSERT_EQ(daReadWordFromChars(word, out), 1);
    EXPECT_STREQ(out, "word\r");
    EXPECT_STREQ(word, "next");

    char cline[] = "\"c s\" tail";
    CString cname("old");
    ASSERT_EQ(daReadCStringFromChars(cline, cname), 1);
    EXPECT_EQ(cname, "c s");
    EXPECT_STREQ(cline, "tail");
    char none[] = "";
    EXPECT_EQ(daReadCStringFromChars(none, cname), 0);
    EXPECT_EQ(cname, "c s");
}

TEST(CharTokenReaders, OverLongTokensFailInsteadOfOverflowing) {
    char line[] = "abcdefgh rest";
    char small[4] = "xyz";
    EXPECT_EQ(daReadNameFromChars(line, small), 0);
    EXPECT_STREQ(small, "");
    EXPECT_STREQ(line, "abcdefgh rest");
    EXPECT_EQ(daReadWordFromChars(line, small), 0);
    EXPECT_EQ(daReadFixedWidthString(line, 0, 7, small), 0);
    EXPECT_STREQ(small, "");
    char fits[9];
    ASSERT_EQ(daReadNameFromChars(line, fits), 1);
    EXPECT_STREQ(fits, "abcdefgh");
    std::string longToken(5000, 'z');
    std::string text = longToken + " 1";
    CString name;
    ASSERT_EQ(daReadCStringFromChars(text.data(), name), 1);
    EXPECT_EQ(name.ToStdString(), longToken);
}

TEST(CharTokenReaders, Integers) {
    char line[] = "257 -3 12abc x";
    char byte = 0;
    ASSERT_EQ(daReadByteFromChars(line, &byte), 1);
    EXPECT_EQ(byte, 1);
    int value = 0;
    ASSERT_EQ(daReadIntFromChars(line, &value), 1);
    EXPECT_EQ(value, -3);
    long longValue = 0;
    ASSERT_EQ(daReadLongFromChars(line, &longValue), 1);
    EXPECT_EQ(longValue, 12);
    value = 9;
    EXPECT_EQ(daReadIntFromChars(line, &value), 0);
    EXPECT_EQ(value, 0);
    EXPECT_STREQ(line, "x");
}

TEST(CharTokenReaders, FixedWidthFields) {
    struct Case {
        const char *line;
        int start;
        int end;
        BOOL result;
        double value;
    };
    const Case doubles[] = {
        {"5.0", 0, 2, 1, 5.0},      {"text 5.0", 5, 7, 1, 5.0}, {"text 5.0", 3, 7, 0, 0.0},
        {"5.0 text", 0, 2, 1, 5.0}, {"5.0 text", 0, 4, 1, 5.0}, {"NaN", 0, 2, 1, 0.0},
        {"nan", 0, 2, 1, 0.0},      {"NaNoo", 0, 4, 0, 0.0},    {"NaNoo", 0, 2, 1, 0.0},
        {" NaN", 0, 3, 0, 0.0},     {"5.0", 9, 12, 0, 0.0},     {"12345", 1, 2, 1, 23.0},
    };
    for (const Case &c : doubles) {
        double value = -1.0;
        EXPECT_EQ(daReadFixedWidthDouble(c.line, c.start, c.end, &value), c.result) << c.line;
        EXPECT_EQ(value, c.value) << c.line << " " << c.start;
    }
    int value = -1;
    EXPECT_EQ(daReadFixedWidthInt("     ", 0, 4, &value), 0);
    EXPECT_EQ(daReadFixedWidthInt("abc", 0, 2, &value), 1);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(daReadFixedWidthInt("12ab", 0, 3, &value), 1);
    EXPECT_EQ(value, 12);
    char byte = 0;
    EXPECT_EQ(daReadFixedWidthByte("  257", 0, 4, &byte), 1);
    EXPECT_EQ(byte, 1);

    char text[32];
    ASSERT_EQ(daReadFixedWidthString(", two words ,", 0, 12, text), 1);
    EXPECT_STREQ(text, "two words");
    EXPECT_EQ(daReadFixedWidthString("  ,  ", 0, 4, text), 0);
    EXPECT_STREQ(text, "");
}

TEST(CharTokenReaders, RemoveChars) {
    char six[] = "abcdef";
    EXPECT_EQ(daiRemoveChars(six, 1, 2), 0);
    EXPECT_STREQ(six, "adef");
    char three[] = "abc";
    EXPECT_EQ(daiRemoveChars(three, 1, 5), 0);
    EXPECT_STREQ(three, "a");
    char unchanged[] = "abc";
    EXPECT_EQ(daiRemoveChars(unchanged, 3, 1), -1);
    EXPECT_STREQ(unchanged, "abc");
    EXPECT_EQ(daiRemoveChars(unchanged, 0, 0), 0);
    EXPECT_STREQ(unchanged, "abc");
}
