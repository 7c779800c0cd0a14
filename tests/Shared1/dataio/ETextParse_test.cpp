#include "Shared1/dataio/ETextParse.h"

#include "Shared1/dataio/LineTokenReaders.h"

#include <gtest/gtest.h>

namespace {

const std::string kDefaultWhiteSpace = " ,\t\r\n";

} // namespace

TEST(ETextParse, DefaultsAndSetters) {
    ETextParse &parse = ETextParse::Instance();
    EXPECT_EQ(parse.GetWhiteSpace(), kDefaultWhiteSpace);
    EXPECT_EQ(parse.GetDelimiter(), "\"");
    parse.SetWhiteSpace("\t\n\r");
    EXPECT_EQ(parse.GetWhiteSpace(), "\t\n\r");
    EXPECT_FALSE(parse.CharIsWhiteSpace(','));
    parse.SetWhiteSpace(kDefaultWhiteSpace);
    EXPECT_EQ(parse.GetWhiteSpace(), kDefaultWhiteSpace);
    EXPECT_TRUE(parse.CharIsWhiteSpace(','));

    parse.SetDelimiter("\"'");
    EXPECT_TRUE(parse.CharIsDelimiter('"'));
    EXPECT_TRUE(parse.CharIsDelimiter('\''));
    EXPECT_EQ(parse.GetDelimiter(), "\"'");
    parse.SetDelimiter("\"");
    EXPECT_FALSE(parse.CharIsDelimiter('\''));
}

TEST(ETextParse, ScopeChangersNestAndRestore) {
    {
        TempTxtWhiteSpaceChanger outer(kDefaultWhiteSpace + "'");
        EXPECT_EQ(ETextParse::Instance().GetWhiteSpace(), kDefaultWhiteSpace + "'");
        {
            TempTxtWhiteSpaceChanger inner("x");
            EXPECT_EQ(ETextParse::Instance().GetWhiteSpace(), "x");
        }
        EXPECT_EQ(ETextParse::Instance().GetWhiteSpace(), kDefaultWhiteSpace + "'");
    }
    EXPECT_EQ(ETextParse::Instance().GetWhiteSpace(), kDefaultWhiteSpace);
}

TEST(ETextParse, SingleQuoteAsDelimiterKeepsAFortranFormatWhole) {
    CString line("INTERNAL  1  '(I1,17I2)'  2          Item 3: IZON");
    CString name;
    {
        TempTxtDelimiterChanger quotes("\"'");
        ASSERT_TRUE(daReadNameFromLine(line, name));
        EXPECT_EQ(name, "INTERNAL");
        ASSERT_TRUE(daReadNameFromLine(line, name));
        EXPECT_EQ(name, "1");
        ASSERT_TRUE(daReadNameFromLine(line, name));
        EXPECT_EQ(name, "(I1,17I2)");
    }
    EXPECT_EQ(ETextParse::Instance().GetDelimiter(), "\"");
}

TEST(ETextParse, EmptySetsMakeOneTokenAndNoQuotes) {
    {
        TempTxtWhiteSpaceChanger none("");
        CString line("a b,c");
        CString name;
        ASSERT_TRUE(daReadNameFromLine(line, name));
        EXPECT_EQ(name, "a b,c");
        EXPECT_TRUE(line.IsEmpty());
    }
    {
        TempTxtDelimiterChanger none("");
        CString line("\"a b\"");
        CString name;
        ASSERT_TRUE(daReadNameFromLine(line, name));
        EXPECT_EQ(name, "\"a");
    }
}
