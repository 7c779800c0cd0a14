#include "Shared1/errorstack/ErrorStack.h"
#include "Shared1/errorstack/ErrorStackPauser.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

zyl::ErrorStack &FreshStack() {
    zyl::ErrorStack &stack = zyl::ErrorStack::Instance();
    stack.Clear();
    return stack;
}

std::string Printed(zyl::ErrorStack &stack) {
    std::ostringstream out;
    stack.Print(out);
    return out.str();
}

} // namespace

TEST(ErrorStack, InstanceIsOneObject) {
    EXPECT_EQ(&zyl::ErrorStack::Instance(), &zyl::ErrorStack::Instance());
    EXPECT_TRUE(FreshStack().Empty());
}

TEST(ErrorStack, PrintsOldestFirstAndEmpties) {
    zyl::ErrorStack &stack = FreshStack();
    const std::string text = "There was an error and this would describe what it is ";
    for (int i = 0; i < 3; ++i)
        stack.AddError((text + std::to_string(i)).c_str());

    std::istringstream in(Printed(stack));
    std::string line;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(std::getline(in, line));
        EXPECT_EQ(line, text + std::to_string(i));
    }
    EXPECT_FALSE(std::getline(in, line));
    EXPECT_TRUE(stack.Empty());
    EXPECT_EQ(Printed(stack), "");
}

TEST(ErrorStack, ClearEmptiesAndNothingIsCapped) {
    zyl::ErrorStack &stack = FreshStack();
    for (int i = 0; i < 3; ++i)
        stack.AddError("x");
    stack.Clear();
    EXPECT_TRUE(stack.Empty());

    std::string expected;
    for (int i = 0; i < 20; ++i) {
        stack.AddError(std::to_string(i).c_str());
        expected += std::to_string(i) + "\n";
    }
    EXPECT_EQ(Printed(stack), expected);
}

TEST(ErrorStack, NullTextIsIgnored) {
    zyl::ErrorStack &stack = FreshStack();
    stack.AddError(nullptr);
    EXPECT_TRUE(stack.Empty());
}

TEST(ErrorStack, PauserDropsTextsWhileAlive) {
    zyl::ErrorStack &stack = FreshStack();
    stack.AddError("1");
    {
        zyl::ErrorStackPauser pauser;
        stack.AddError("2");
    }
    stack.AddError("3");
    EXPECT_EQ(Printed(stack), "1\n3\n");
}

TEST(ErrorStack, PausersNestAndANonPausingOneChangesNothing) {
    zyl::ErrorStack &stack = FreshStack();
    {
        zyl::ErrorStackPauser outer;
        {
            zyl::ErrorStackPauser inner;
            stack.AddError("a");
        }
        stack.AddError("b");
        {
            zyl::ErrorStackPauser none(false);
            stack.AddError("c");
        }
    }
    stack.AddError("d");
    {
        zyl::ErrorStackPauser none(false);
        stack.AddError("e");
    }
    EXPECT_EQ(Printed(stack), "d\ne\n");
}
