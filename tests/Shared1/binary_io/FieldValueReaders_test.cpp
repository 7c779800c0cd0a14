#include "Shared1/binary_io/FieldValueReaders.h"

#include <gtest/gtest.h>

using zyl::FieldValue;

namespace {

template <class T> struct Case {
    FieldValue value;
    T expected;
};

} // namespace

TEST(FieldValueReaders, Doubles) {
    const Case<double> cases[] = {{0.5f, 0.5},
                                  {0.1f, 0.1}, // through its decimal text, not widened bit for bit
                                  {2.25, 2.25},
                                  {int32_t(-7), -7.0},
                                  {int64_t(1) << 40, 1099511627776.0},
                                  {std::string(" 12.5 "), 12.5},
                                  {std::string("-3e2"), -300.0},
                                  {std::string("abc"), 0.0},
                                  {std::string("12abc"), 0.0},
                                  {std::string(), 0.0},
                                  {{}, 0.0}};
    for (const auto &[value, expected] : cases) {
        double result = -99.0;
        zyl::VariantToDouble(value, result);
        EXPECT_EQ(result, expected) << value.index();
    }
}

TEST(FieldValueReaders, Ints) {
    const Case<int> cases[] = {{int32_t(42), 42},
                               {int64_t(-5), -5},
                               {int64_t(1) << 40, 0},
                               {2.5, 2},
                               {3.5, 4},
                               {-1.7f, -2},
                               {1e12, 0},
                               {std::string("17"), 17},
                               {std::string("seventeen"), 0},
                               {{}, 0}};
    for (const auto &[value, expected] : cases) {
        int result = -99;
        zyl::VariantToInt(value, result);
        EXPECT_EQ(result, expected) << value.index();
    }
}

TEST(FieldValueReaders, Texts) {
    const Case<std::string> cases[] = {{std::string("Basin 1"), "Basin 1"},
                                       {int32_t(-12), "-12"},
                                       {int64_t(1) << 40, "1099511627776"},
                                       {0.1f, "0.1"},
                                       {2.5, "2.5"},
                                       {1.0 / 3.0, "0.333333333333333"},
                                       {{}, ""}};
    for (const auto &[value, expected] : cases) {
        std::string result = "old";
        zyl::VariantToString(value, result);
        EXPECT_EQ(result, expected) << value.index();
    }
}
