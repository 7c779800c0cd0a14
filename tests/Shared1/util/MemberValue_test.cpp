#include "Shared1/util/MemberValue.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

namespace {

struct Version0 : zyl::MemberGroup {
    zyl::MemberValue<int> count;
    zyl::MemberValue<double> factor;
    Version0() : zyl::MemberGroup("version0") {
        Add(&count);
        Add(&factor);
    }
};

struct Yep : zyl::MemberGroup {
    zyl::MemberValue<int> number;
    Yep() : zyl::MemberGroup("yep") { Add(&number); }
};

struct Outer : zyl::MemberGroup {
    zyl::MemberValue<Yep> inner;
    zyl::MemberValue<int> after;
    Outer() : zyl::MemberGroup("outer") {
        Add(&inner);
        Add(&after);
    }
};

// A stream whose reads fail hard after the first word.
class BreakingBuffer : public std::stringbuf {
  public:
    explicit BreakingBuffer(const std::string &text) : std::stringbuf(text) {}

  protected:
    int_type underflow() override {
        if (gptr() != eback())
            throw std::ios_base::failure("device gone");
        return std::stringbuf::underflow();
    }
};

} // namespace

TEST(MemberValue, OneValueWritesAfterABlank) {
    zyl::MemberValue<int> member;
    EXPECT_EQ(member.value, 0);
    for (int value : {3, 2}) {
        member.value = value;
        std::ostringstream out;
        member.Write(out);
        EXPECT_EQ(out.str(), " " + std::to_string(value));
    }
    std::istringstream in("4");
    member.Read(in);
    EXPECT_EQ(member.value, 4);
    EXPECT_FALSE(in.bad());
    std::ostringstream out;
    member.Write(out);
    EXPECT_EQ(out.str(), " 4");
}

TEST(MemberValue, GroupsWriteTheirLabelAndReadItBack) {
    Version0 group;
    group.count.value = 4;
    group.factor.value = 2.2;
    std::ostringstream out;
    out << "beginning";
    group.Write(out);
    EXPECT_EQ(out.str(), "beginning version0 4 2.2");

    std::istringstream in(" version0 5 1.1");
    group.Read(in);
    EXPECT_EQ(group.count.value, 5);
    EXPECT_EQ(group.factor.value, 1.1);
    std::ostringstream again;
    group.Write(again);
    EXPECT_EQ(again.str(), " version0 5 1.1");

    Outer outer;
    outer.after.value = 7;
    std::ostringstream nested;
    outer.Write(nested);
    EXPECT_EQ(nested.str(), " outer  yep 0 7");
    std::istringstream back(" outer yep 8 9");
    outer.Read(back);
    EXPECT_EQ(outer.inner.value.number.value, 8);
    EXPECT_EQ(outer.after.value, 9);
}

TEST(MemberValue, WrongLabelsAndBrokenStreams) {
    Version0 group;
    group.count.value = 4;
    group.factor.value = 2.2;
    std::istringstream other(" version1 5 1.1");
    try {
        group.Read(other);
        ADD_FAILURE() << "a foreign label was accepted";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "Error: Expected version0 not version1");
    }
    EXPECT_EQ(group.count.value, 4);
    EXPECT_EQ(group.factor.value, 2.2);

    // Text that does not parse only fails the stream: nothing is thrown.
    std::istringstream words(" version0 five 1.1");
    EXPECT_NO_THROW(group.Read(words));
    EXPECT_EQ(group.factor.value, 2.2);

    BreakingBuffer buffer("version0 5 1.1");
    std::istream broken(&buffer);
    try {
        group.Read(broken);
        ADD_FAILURE() << "a bad stream was not reported";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "Cannot get value.");
    }
}
