#include "Shared1/util/SetGet.h"

#include <gtest/gtest.h>

#include <string>

namespace {
struct FirstCount : zyl::SetGet<FirstCount, int> {};
struct SecondCount : zyl::SetGet<SecondCount, int> {};
struct Greeting : zyl::SetGet<Greeting, std::string> {};
struct NeverSet : zyl::SetGet<NeverSet, double> {};
struct NeverSetText : zyl::SetGet<NeverSetText, std::string> {};
} // namespace

TEST(SetGet, EachClassKeepsItsOwnValue) {
    FirstCount::Set(5);
    SecondCount::Set(7);
    Greeting::Set("howdy");
    EXPECT_EQ(FirstCount::Get(), 5);
    EXPECT_EQ(SecondCount::Get(), 7);
    EXPECT_EQ(Greeting::Get(), "howdy");
    EXPECT_EQ(NeverSet::Get(), 0.0);
    EXPECT_EQ(NeverSetText::Get(), "");
}
