#include "Shared1/dataio/LineTokenReaders.h"

#include "Shared1/dataio/ioexception.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Sets the exception switch for one test and puts the old value back.
class ThrowSwitch {
  public:
    explicit ThrowSwitch(int value) : m_saved(daThrowExceptions) { daThrowExceptions = value; }
    ~ThrowSwitch() { daThrowExceptions = m_saved; }

  private:
    int m_saved;
};

std::vector<std::string> AllNames(CString line) {
    std::vector<std::string> names;
    CString name;
    while (daReadNameFromLine(line, name))
        names.push_back(name.ToStdString());
    EXPECT_TRUE(line.IsEmpty());
    return names;
}

} // namespace

TEST(LineTokenReaders, NamesOneByOne) {
    EXPECT_EQ(AllNames("The quick brown fox"),
              (std::vector<std::string>{"The", "quick", "brown", "fox"}));
    EXPECT_EQ(AllNames("INTERNAL,\t\r\n  \"My\t Name\"  '(I1,17I2)'  2"),
              (std::vector<std::string>{"INTERNAL", "My\t Name", "'(I1", "17I2)'", "2"}));
    EXPECT_EQ(AllNames("\"\""), (std::vector<std::string>{""}));
    EXPECT_EQ(AllNames("\"quoted\"rest next"),
              (std::vector<std::string>{"quoted", "rest", "next"}));
    EXPECT_EQ(AllNames(",,,"), (std::vector<std::string>{}));
}

TEST(LineTokenReaders, StdStringFormsMatchAndWriteOnlyOnSuccess) {
    std::string line = "  alpha \"b c\" ";
    std::string name = "unchanged";
    ASSERT_TRUE(daReadNameFromLine(line, name));
    EXPECT_EQ(name, "alpha");
    EXPECT_EQ(line, "\"b c\" ");
    ASSERT_TRUE(daReadNameFromLine(line, name));
    EXPECT_EQ(name, "b c");
    EXPECT_EQ(line, "");
    EXPECT_FALSE(daReadNameFromLine(line, name));
    EXPECT_EQ(name, "b c");

    CString cline("one two");
    std::string text = "unchanged";
    EXPECT_TRUE(daReadStringFromLine(cline, text));
    EXPECT_EQ(text, "one");
    cline = "\"open";
    EXPECT_FALSE(daReadStringFromLine(cline, text));
    EXPECT_EQ(text, "one");
    EXPECT_EQ(cline, "open");
}

TEST(LineTokenReaders, Numbers) {
    struct Case {
        const char *line;
        BOOL result;
        double value;
        const char *rest;
    };
    const Case cases[] = {
        {"5.0", 1, 5.0, ""},
        {"1e-5", 1, 0.00001, ""},
        {"1", 1, 1.0, ""},
        {"NaN", 1, 0.0, ""},
        {"nan", 1, 0.0, ""},
        {"NaNoo", 0, -7.0, "NaNoo"},
        {"-nan", 0, -7.0, "-nan"},
        {"inf", 0, -7.0, "inf"},
        {"5.0 text", 1, 5.0, "text"},
        {"5.0abc next", 1, 5.0, "next"},
        {"text 5.0", 0, -7.0, "text 5.0"},
        {"  ,  ", 0, -7.0, "  ,  "},
        {"\"open 5", 0, -7.0, "\"open 5"},
        {"-.5e+2,3", 1, -50.0, "3"},
    };
    for (const Case &c : cases) {
        CString line(c.line);
        double value = -7.0;
        EXPECT_EQ(daReadDoubleFromLine(line, value), c.result) << c.line;
        EXPECT_EQ(value, c.value) << c.line;
        EXPECT_EQ(line, c.rest) << c.line;

        std::string stdLine(c.line);
        double stdValue = -7.0;
        EXPECT_EQ(daReadDoubleFromLine(stdLine, stdValue), c.result != 0) << c.line;
        EXPECT_EQ(stdValue, c.value) << c.line;
        EXPECT_EQ(stdLine, c.rest) << c.line;
    }
    CString line("2.5");
    double value = 0.0;
    EXPECT_EQ(daReadRealFromLine(line, value), 1);
    EXPECT_EQ(value, 2.5);
}

TEST(LineTokenReaders, IntegersAndFlagsTruncate) {
    CString line("3.9 -3.9 1e3 1e30 word");
    int value = 0;
    ASSERT_TRUE(daReadIntFromLine(line, value));
    EXPECT_EQ(value, 3);
    ASSERT_TRUE(daReadIntFromLine(line, value));
    EXPECT_EQ(value, -3);
    ASSERT_TRUE(daReadIntFromLine(line, value));
    EXPECT_EQ(value, 1000);
    ASSERT_TRUE(daReadIntFromLine(line, value));
    EXPECT_EQ(value, 2147483647);
    value = 42;
    EXPECT_FALSE(daReadIntFromLine(line, value));
    EXPECT_EQ(value, 42);

    std::string flags = "0.5 2 x";
    bool flag = true;
    ASSERT_TRUE(daReadBoolFromLine(flags, flag));
    EXPECT_FALSE(flag);
    ASSERT_TRUE(daReadBoolFromLine(flags, flag));
    EXPECT_TRUE(flag);
    EXPECT_FALSE(daReadBoolFromLine(flags, flag));
    EXPECT_TRUE(flag);
    EXPECT_EQ(flags, "x");
}

TEST(LineTokenReaders, ExceptionsOnlyWhileTheSwitchIsOne) {
    {
        ThrowSwitch on(1);
        CString line("  ,\t");
        CString name;
        EXPECT_THROW(daReadNameFromLine(line, name), zyl::ioNoText);
        EXPECT_TRUE(line.IsEmpty());

        line = "  \"never closed";
        EXPECT_THROW(daReadNameFromLine(line, name), zyl::ioNoCloseQuote);
        EXPECT_EQ(line, "never closed");

        line = "word 5";
        double value = 0.0;
        try {
            daReadDoubleFromLine(line, value);
            ADD_FAILURE() << "no exception";
        } catch (const zyl::ioTextNotANumber &e) {
            EXPECT_STREQ(e.what(), "text not a number");
        }
        EXPECT_EQ(line, "word 5");

        std::string stdLine = " \"open";
        std::string stdName;
        EXPECT_THROW(daReadNameFromLine(stdLine, stdName), zyl::ioexception);
        EXPECT_EQ(stdLine, " \"open");
    }
    {
        ThrowSwitch two(2);
        CString line("word");
        double value = 0.0;
        EXPECT_NO_THROW(EXPECT_FALSE(daReadDoubleFromLine(line, value)));
        CString empty;
        CString name;
        EXPECT_NO_THROW(EXPECT_FALSE(daReadNameFromLine(empty, name)));
    }
}

TEST(LineTokenReaders, LongLineReadsEveryValue) {
    // One hundred thousand values: consuming tokens from the front must stay
    // linear, and every value must come back.
    std::string text;
    for (int i = 0; i < 100000; ++i)
        text += std::to_string(i) + (i % 7 ? " " : ", ");
    CString line(text);
    double value = 0.0;
    int count = 0;
    while (daReadDoubleFromLine(line, value)) {
        ASSERT_EQ(value, count);
        ++count;
    }
    EXPECT_EQ(count, 100000);
}
