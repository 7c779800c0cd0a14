#include "Shared1/util/string.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using Strings = std::vector<std::string>;

TEST(zus, JoinAndSplitOnAreInverse) {
    const Strings parts{"test", "test2", "test3", "test4"};
    EXPECT_EQ(zus::join(parts, "stuff"), "teststufftest2stufftest3stufftest4");
    EXPECT_EQ(zus::split_on("teststufftest2stufftest3stufftest4", "stuff"), parts);
    EXPECT_EQ(zus::join({}, "stuff"), "");
    EXPECT_EQ(zus::split_on("", "stuff"), Strings{});
    EXPECT_EQ(zus::join({"test"}, "stuff"), "test");
    EXPECT_EQ(zus::split_on("test", "stuff"), Strings{"test"});
    EXPECT_EQ(zus::split_on("stuffastuffstuff", "stuff"), (Strings{"", "a", "", ""}));
    EXPECT_EQ(zus::split_on("abc", ""), Strings{"abc"});
}

TEST(zus, SplitOnRunsOfDelimiters) {
    const std::string text = " 1 2  3\t4\t\t5 \t6 ";
    struct Case {
        std::string delimiters;
        Strings tokens;
    };
    const Case cases[] = {
        {zus::kWhiteSpace, {"1", "2", "3", "4", "5", "6"}},
        {" \t", {"1", "2", "3", "4", "5", "6"}},
        {" ", {"1", "2", "3\t4\t\t5", "\t6"}},
        {"\t", {" 1 2  3", "4", "5 ", "6 "}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(zus::split(text, c.delimiters), c.tokens);
    EXPECT_EQ(zus::split(""), Strings{""});
    EXPECT_EQ(zus::split(" \t "), Strings{""});
}

TEST(zus, MakeUniqueRaisesTheBracketedNumber) {
    std::set<std::string> names{"test", "stuff", "yup"};
    std::string name = "make";
    EXPECT_FALSE(zus::MakeUnique(names, name));
    EXPECT_EQ(name, "make");
    names.insert({"make", "make (3)"});
    EXPECT_TRUE(zus::MakeUnique(names, name));
    EXPECT_EQ(name, "make (2)");
    names.insert(
        {"make (2)", "make (4)", "make (5)", "make (6)", "make (7)", "make (8)", "make (9)"});
    EXPECT_TRUE(zus::MakeUnique(names, name));
    EXPECT_EQ(name, "make (10)");

    names = {"a (x)", "a (x) (2)", "b ( 1 )", "c (2147483647)"};
    for (const auto &[start, unique] :
         std::vector<std::pair<std::string, std::string>>{{"a (x)", "a (x) (2) (2)"},
                                                          {"b ( 1 )", "b ( 1 ) (2)"},
                                                          {"c (2147483647)", "c (2147483648)"}}) {
        name = start;
        EXPECT_TRUE(zus::MakeUnique(names, name));
        EXPECT_EQ(name, unique);
    }
}

TEST(zus, TrimRemovesTheSetAtBothEnds) {
    std::string text = "\f  this has white space\t   \n   \r  \v";
    EXPECT_EQ(zus::trim(text), "this has white space");
    EXPECT_EQ(text, "this has white space");
    EXPECT_EQ(zus::trim_copy(std::string(14, ' ')), "");
    EXPECT_EQ(zus::trim_copy("    ,     *     ", " ,*"), "");
    std::string sides = "xxaxx";
    EXPECT_EQ(zus::trim_left(sides, "x"), "axx");
    EXPECT_EQ(zus::trim_right(sides, "x"), "a");
}

TEST(zus, ReplaceRemoveAndCount) {
    std::string text = "this has a few spaces";
    EXPECT_EQ(zus::replace(text, ' ', '_'), "this_has_a_few_spaces");
    const std::string copy = zus::replace_copy(text, '_', ' ');
    EXPECT_EQ(copy, "this has a few spaces");
    EXPECT_EQ(text, "this_has_a_few_spaces");
    EXPECT_EQ(zus::replace_all(text, "a_few", "zero"), "this_has_zero_spaces");
    EXPECT_EQ(zus::replace_all(text, "_", ""), "thishaszerospaces");
    std::string growing = "aaa";
    EXPECT_EQ(zus::replace_all(growing, "a", "aa"), "aaaaaa");
    EXPECT_EQ(zus::replace_all(growing, "", "x"), "aaaaaa");
    std::string withNul = "a|b|";
    EXPECT_EQ(zus::replace(withNul, '|', '\0'), std::string("a\0b\0", 4));

    EXPECT_EQ(zus::count_char(
                  "how much wood would a woodchuck chuck if a woodchuck could chuck wood?", 'o'),
              11u);
    for (const auto &[character, result] : std::vector<std::pair<char, std::string>>{
             {' ', "abcdabcdabcd"}, {'g', "abcd abcd abcd"}, {'c', "abd abd abd"}}) {
        const std::string original = "abcd abcd abcd";
        EXPECT_EQ(zus::remove_char_copy(original, character), result);
        std::string inPlace = original;
        EXPECT_EQ(zus::remove_char(inPlace, character), result);
    }
}

TEST(zus, NumbersAndScientificNotation) {
    struct Case {
        std::string text;
        bool numeric, scientific, scientificUnchecked;
    };
    const Case cases[] = {
        {"-123e+201", true, true, true}, {"42", true, false, false},
        {" 42\t", true, false, false},   {"muffin monster", false, false, true},
        {"1e999", false, false, true},   {"", false, false, false},
        {"4 2", false, false, false},    {"0x1A", false, false, false},
        {".5", true, false, false},      {"1.5E-3", true, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(zus::numeric(c.text), c.numeric);
        EXPECT_EQ(zus::sci_notation(c.text), c.scientific);
        EXPECT_EQ(zus::sci_notation(c.text, false), c.scientificUnchecked);
    }
}

TEST(zus, ToIntStoresOnlyWhatWasRead) {
    struct Case {
        std::string text;
        bool result;
        int value;
    };
    const Case cases[] = {
        {"", false, -1},
        {"aBcD", false, -1},
        {"1aBcD", false, 1},
        {"1", true, 1},
        {"-1", true, -1},
        {"0", true, 0},
        {"1.0", false, 1},
        {"1.5", false, 1},
        {"0x1A", true, 26},
        {"017", true, 15},
        {"08", false, 0},
        {" +7", true, 7},
        {"2147483648", false, -1},
        {"-2147483648", true, -2147483647 - 1},
        {"99999999999999999999", false, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        int value = -1;
        EXPECT_EQ(zus::to_int(c.text, value), c.result);
        EXPECT_EQ(value, c.value);
    }
}

TEST(zus, CaseAndEnds) {
    std::string text = "aBcD";
    EXPECT_EQ(zus::to_upper_copy(text), "ABCD");
    EXPECT_EQ(text, "aBcD");
    EXPECT_EQ(zus::to_upper(text), "ABCD");
    EXPECT_EQ(zus::to_lower(text), "abcd");
    EXPECT_EQ(zus::to_lower_copy("aBcD"), "abcd");

    EXPECT_TRUE(zus::equal_no_case("ABC", "abc"));
    EXPECT_TRUE(zus::equal_no_case("abc", "ABC"));
    for (const auto &[a, b] : std::vector<std::pair<std::string, std::string>>{
             {"ABC", "ABCD"}, {"abc", "abcd"}, {"BCD", "ABCD"}, {"bcd", "abcd"}, {"ABC", "DEFG"}})
        EXPECT_FALSE(zus::equal_no_case(a, b)) << a << " " << b;

    const std::string abc = "abcdefg";
    const std::pair<std::size_t, std::pair<std::string, std::string>> ends[] = {
        {0, {"", ""}}, {1, {"a", "g"}}, {2, {"ab", "fg"}}, {7, {abc, abc}}, {8, {abc, abc}}};
    for (const auto &[count, expected] : ends) {
        SCOPED_TRACE(count);
        EXPECT_EQ(zus::left_copy(abc, count), expected.first);
        EXPECT_EQ(zus::right_copy(abc, count), expected.second);
        std::string l = abc, r = abc;
        EXPECT_EQ(zus::left(l, count), expected.first);
        EXPECT_EQ(zus::right(r, count), expected.second);
    }
    EXPECT_EQ(abc, "abcdefg");
}

TEST(zus, SymbolsToAsciiAndBack) {
    const std::pair<std::string, std::string> cases[] = {
        {"test\xB2", "test^2"}, {"test\xB3", "test^3"}, {"\xB0test", "deg_test"}};
    for (const auto &[symbol, ascii] : cases) {
        std::string text = symbol;
        zus::convert_symbols(text, false);
        EXPECT_EQ(text, ascii);
        zus::convert_symbols(text, true);
        EXPECT_EQ(text, symbol);
    }
}

TEST(zus, ListsConvertBetweenStringTypes) {
    const Strings texts{"a", "", std::string("b\0c", 3)};
    std::vector<CString> cstrings{CString("stale")};
    zus::to_cstrings(texts, cstrings);
    ASSERT_EQ(cstrings.size(), 3u);
    EXPECT_EQ(cstrings[2].GetLength(), 3);
    Strings back{"stale"};
    zus::to_std_strings(cstrings, back);
    EXPECT_EQ(back, texts);
    zus::to_std_strings({}, back);
    EXPECT_TRUE(back.empty());
}
