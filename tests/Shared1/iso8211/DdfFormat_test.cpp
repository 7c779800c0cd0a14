#include "Shared1/iso8211/DdfFormat.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The formats of the first a_count subfields, blank-separated.
std::string Walk(const std::string &a_controls, int a_count) {
    DdfFormat root;
    if (!ddfParseFormats(a_controls, root))
        return "refused";
    DdfFormatWalk walk(&root);
    std::string formats;
    for (int i = 0; i < a_count; ++i)
        formats += (i ? " " : "") + walk.Next().text;
    return formats;
}

} // namespace

TEST(DdfFormat, WalksRepeatItemsAndGroups) {
    struct Case {
        const char *controls;
        int count;
        const char *formats;
    };
    const Case cases[] = {
        {"(A,B)", 5, "A B A B A"},
        {"(3A,B)", 9, "A A A B A A A B A"},
        {"(A(4),I(6),5A)", 10, "A(4) I(6) A A A A A A(4) I(6) A"},
        {"(A,2(I,R))", 9, "A I R I R I R I R"},
        {"(A,I,2(R),S)", 8, "A I R R S R R R"},
        {"(2(A,B),C)", 9, "A B A B C A B A B"},
        {"((A,B),2(C))", 6, "A B C C C C"},
        {"(A,(I,R))", 7, "A I R A I R A"},
        {"(B(16))", 3, "B(16) B(16) B(16)"},
        {"  ( A , 2B(4) ,B(8), A(,))", 6, "A B(4) B(4) B(8) A(,) A"},
        {"(2(A,2(I)),R)", 8, "A I I A I I R A"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Walk(c.controls, c.count), c.formats) << c.controls;
}

TEST(DdfFormat, RefusesBrokenControls) {
    for (const char *controls :
         {"", "A,B", "(A,B", "()", "(2())", "(A(0))", "(0A)", "(A(12x))", "(99999999999A)"}) {
        DdfFormat root;
        EXPECT_FALSE(ddfParseFormats(controls, root)) << controls;
    }
}

TEST(DdfFormat, RefusesListsNestedDeeperThanAHundred) {
    // The outer list counts as one level.
    auto nested = [](int a_levels, const std::string &a_opening) {
        std::string text = "(";
        for (int i = 1; i < a_levels; ++i)
            text += a_opening;
        text += "A";
        return text + std::string(static_cast<size_t>(a_levels), ')');
    };
    EXPECT_EQ(Walk(nested(100, "("), 2), "A A");
    EXPECT_EQ(Walk(nested(100, "2("), 3), "A A A");
    EXPECT_EQ(Walk(nested(101, "("), 1), "refused");
    EXPECT_EQ(Walk(nested(101, "2("), 1), "refused");
    // Deep enough to overflow the stack when parsed by recursion alone.
    EXPECT_EQ(Walk(nested(100000, "("), 1), "refused");
    EXPECT_EQ(Walk(nested(100000, "2("), 1), "refused");
}
