#include "Shared1/graphics/vDisplayOptions/VdoValues.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(VdoValues, QuotedTextsWithoutQuotesAreWrittenAsBefore) {
    EXPECT_EQ(VdoQuoted("howdy do you?"), "'howdy do you?'");
    EXPECT_EQ(VdoQuoted(""), "''");

    std::istringstream line("'howdy do you?' and you and you");
    EXPECT_EQ(VdoReadQuoted(line), "howdy do you?");
    std::string rest;
    std::getline(line, rest);
    EXPECT_EQ(rest, " and you and you");

    std::istringstream empty("''");
    EXPECT_EQ(VdoReadQuoted(empty), "");
    EXPECT_FALSE(empty.fail());
    EXPECT_FALSE(empty.eof());
}

TEST(VdoValues, TextsHoldingQuotesSurviveTheRoundTrip) {
    const std::string texts[] = {"it's", "'", "''", "a 'quoted' word", "ends with '"};
    for (const std::string &text : texts) {
        std::istringstream stream("12 " + VdoQuoted(text) + " 7");
        EXPECT_EQ(VdoReadQuoted(stream), text);
        int next = 0;
        stream >> next;
        EXPECT_EQ(next, 7) << text;
    }
    EXPECT_EQ(VdoQuoted("it's"), "'it''s'");
}

TEST(VdoValues, ReadingStopsAtTheEndOfTheStream) {
    std::istringstream unclosed("x 'no end");
    EXPECT_EQ(VdoReadQuoted(unclosed), "no end");
    EXPECT_TRUE(unclosed.eof());

    // No quote at all: the text skipped in search of one stays the result.
    std::istringstream noQuote("nothing here");
    EXPECT_EQ(VdoReadQuoted(noQuote), "nothing here");
    EXPECT_TRUE(noQuote.fail());

    std::istringstream closedAtEnd("'last'");
    EXPECT_EQ(VdoReadQuoted(closedAtEnd), "last");
    EXPECT_FALSE(closedAtEnd.eof());
}
