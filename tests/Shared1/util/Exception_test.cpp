#include "Shared1/util/CustomMessageException.h"
#include "Shared1/util/Exception.h"
#include "Shared1/util/ZYexception.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

void Level3() { throw std::runtime_error("std exception"); }

void Level2() {
    try {
        Level3();
    } catch (const std::exception &caught) {
        zyl::exceptions::Exception wrapped(caught.what() ? caught.what() : "");
        wrapped.AddMessage("Exception_test.cpp:20: level2 exception");
        throw wrapped;
    }
}

void Level1() {
    try {
        Level2();
    } catch (zyl::exceptions::Exception &caught) {
        caught.AddMessage("Exception_test.cpp:29: level1 exception");
        throw caught;
    }
}

} // namespace

TEST(Exception, TrailReadsInnermostOutwardsBetweenBanners) {
    try {
        Level1();
        FAIL() << "nothing thrown";
    } catch (zyl::exceptions::Exception &caught) {
        caught.AddMessage("caught exception");
        const std::string message = caught.Message();
        EXPECT_EQ(message.find("=======EXCEPTION=========\n"), 0u);
        size_t at = 0;
        for (const char *part : {"std exception\n", "level2 exception\n", "level1 exception\n",
                                 "caught exception\n", "======END EXCEPTION======\n"}) {
            const size_t found = message.find(part, at);
            ASSERT_NE(found, std::string::npos) << part;
            at = found + 1;
        }
        EXPECT_STREQ(caught.what(), "std exception");
    }
}

TEST(Exception, MessageOfAFreshExceptionAndItsText) {
    const zyl::exceptions::Exception exception("utHashTableInit");
    EXPECT_STREQ(exception.what(), "utHashTableInit");
    const std::string expected =
        "=======EXCEPTION=========\nutHashTableInit\n======END EXCEPTION======\n";
    EXPECT_EQ(exception.Message(), expected);
    EXPECT_EQ(exception.Message(), expected);
}

TEST(Exception, FileErrorTextSurvivesCatchAsBase) {
    try {
        throw zyl::ZYFileError();
    } catch (const zyl::ZYexception &caught) {
        EXPECT_STREQ(caught.what(), "Error reading HDF5 file.");
    }
    EXPECT_STREQ(zyl::ZYexception().what(), "");
}

TEST(Exception, OtherErrorCopiesKeepTheirMessage) {
    try {
        const zyl::ZYOtherError original("block too large");
        zyl::ZYOtherError copy(original);
        throw copy;
    } catch (const zyl::ZYexception &caught) {
        EXPECT_STREQ(caught.what(), "block too large");
    }
}

TEST(Exception, CustomMessageExceptionCarriesItsText) {
    try {
        const zyl::CustomMessageException original("no data");
        const zyl::CustomMessageException copy(original);
        throw copy;
    } catch (const std::exception &caught) {
        EXPECT_STREQ(caught.what(), "no data");
    }
}
