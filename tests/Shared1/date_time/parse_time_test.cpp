#include "Shared1/date_time/parse_time.h"

#include "Shared1/util/CustomMessageException.h"

#include <boost/date_time/posix_time/posix_time.hpp>
#include <gtest/gtest.h>

using boost::posix_time::ptime;
using boost::posix_time::time_from_string;

namespace {

// Expected values in the canonical form; "" for not-a-date-time.
ptime Expected(const std::string &canonical) {
    return canonical.empty() ? ptime(boost::posix_time::not_a_date_time)
                             : time_from_string(canonical);
}

} // namespace

TEST(parse_time, ParseTriesTheLayoutsInOrder) {
    struct Case {
        const char *text;
        const char *expected;
    };
    const Case cases[] = {
        {"2004-03-21 12:45:33", "2004-03-21 12:45:33"},
        {"2004/03/21 12:45:33", "2004-03-21 12:45:33"},
        {"23.09.2004 04:12:21", "2004-09-23 04:12:21"},
        {"2003-02-01", "2003-02-01 00:00:00"},
        {"03/04/2004", "2004-03-04 00:00:00"},
        {"13/04/2004", "2004-04-13 00:00:00"},
        {"2004-Mar-21 12:45:33", "2004-03-21 12:45:33"},
        {"2004-MAR-21 12:45:33", "2004-03-21 12:45:33"},
        {"2004-march-21 12:45:33", "2004-03-21 12:45:33"},
        {"Mar/21/2004 12:45:33", "2004-03-21 12:45:33"},
        {"21.Mar.2004 12:45:33", "2004-03-21 12:45:33"},
        {"March-21-2004", "2004-03-21 00:00:00"},
        {"2004-03-21 12:45:33.5", "2004-03-21 12:45:33.500000"},
        {"2004-03-21 12:45:33.1234567", "2004-03-21 12:45:33.123456"},
        {"2004-03-21 12:45:33Z", "2004-03-21 00:00:00"},
        {"2004-03-21 12:45:33 ", "2004-03-21 00:00:00"},
        {"2004-03-21 9:05:00", "2004-03-21 00:00:00"},
        {"2004-03-21 12:45 ", "2004-03-21 12:45:00"},
        {"2004-03-21 24:00:00", "2004-03-22 00:00:00"},
        {"  2004-03-21 12:45:33", "2004-03-21 12:45:33"},
        {"2004", "2004-01-01 00:00:00"},
        {"7", "1400-07-01 00:00:00"},
        {"12", "1400-12-01 00:00:00"},
        {"13", "1400-01-13 00:00:00"},
        {"31", "1400-01-31 00:00:00"},
        {"2004-02-30", ""},
        {"21.03.04", ""},
        {"", ""},
        {"   ", ""},
        {"yesterday", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(date_time::Parse(c.text), Expected(c.expected)) << '"' << c.text << '"';
}

TEST(parse_time, ParseFormatUsesTheGivenLayoutAlone) {
    struct Case {
        const char *text;
        const char *layout;
        const char *expected;
    };
    const Case cases[] = {
        {"02-01-2003", "%m-%d-%Y", "2003-02-01 00:00:00"},
        {"02***01***2003", "%m***%d***%Y", "2003-02-01 00:00:00"},
        {"2003-02-01", "%m-%d-%Y", ""},
        {"01.02.2003 10:11:12", "%d.%m.%Y %H:%M:%S", "2003-02-01 10:11:12"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(date_time::ParseFormat(c.text, c.layout), Expected(c.expected)) << c.text;
}

TEST(parse_time, CompactDigitForms) {
    EXPECT_EQ(date_time::ParseFormatYYYYMMDDHHMMSS("20150102030405"),
              Expected("2015-01-02 03:04:05"));
    EXPECT_EQ(date_time::ParseFormatYYYYMMDDHHMMSS("  20150102030405\t"),
              Expected("2015-01-02 03:04:05"));
    EXPECT_EQ(date_time::ParseFormatYYYYMMDDHHMM("201402131759"), Expected("2014-02-13 17:59:00"));
    EXPECT_EQ(date_time::ParseFormatYYYYMMDDHHMM(" 201402131759 "),
              Expected("2014-02-13 17:59:00"));
    EXPECT_TRUE(date_time::ParseFormatYYYYMMDDHHMMSS("2015010203040x").is_not_a_date_time());
    EXPECT_TRUE(date_time::ParseFormatYYYYMMDDHHMMSS("20151302030405").is_not_a_date_time());

    for (auto parse :
         {&date_time::ParseFormatYYYYMMDDHHMMSS, &date_time::ParseFormatYYYYMMDDHHMM}) {
        try {
            parse("20020930");
            FAIL();
        } catch (const zyl::CustomMessageException &error) {
            EXPECT_STREQ(error.what(), "Date_time string incorrect size.");
        }
    }
    EXPECT_THROW(date_time::ParseFormatYYYYMMDDHHMM("20150102030405"), zyl::CustomMessageException);
}
