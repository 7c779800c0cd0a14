#include "zylng/misc/ZyEnsure.h"

#include "support/KernelLogLines.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using yvd_test::KernelLogLines;
using zyl::ZR_FAILURE;
using zyl::ZR_SUCCESS;
using zyl::zyresult;

namespace {

int g_after = 0;

void VoidCheck(const int *foo) {
    ZY_ENSURE_TRUE_VOID(foo);
    ++g_after;
}

zyresult ValueCheck(const std::shared_ptr<int> &foo) {
    ZY_ENSURE_TRUE(foo, ZR_FAILURE);
    ++g_after;
    return ZR_SUCCESS;
}

void ThrowLiteral(bool ok) { ZY_ENSURE_TRUE_T(ok, "1"); }

void ThrowRuntimeError(bool ok) { ZY_ENSURE_TRUE_T(ok, std::runtime_error("2")); }

zyresult SuccessCheck(zyresult foo) {
    ZY_ENSURE_SUCCESS(foo, ZR_FAILURE);
    ++g_after;
    return ZR_SUCCESS;
}

void SuccessVoidCheck(zyresult foo) {
    ZY_ENSURE_SUCCESS_VOID(foo);
    ++g_after;
}

void SuccessThrowCheck(zyresult foo) { ZY_ENSURE_SUCCESS_T(foo, ZR_FAILURE); }

} // namespace

TEST(ZyEnsure, PassingChecksLeaveNoTrace) {
    const KernelLogLines mark;
    g_after = 0;
    int value = 3;
    VoidCheck(&value);
    EXPECT_EQ(ValueCheck(std::make_shared<int>(1)), ZR_SUCCESS);
    EXPECT_EQ(SuccessCheck(ZR_SUCCESS), ZR_SUCCESS);
    SuccessVoidCheck(ZR_SUCCESS);
    EXPECT_NO_THROW(ThrowLiteral(true));
    EXPECT_NO_THROW(SuccessThrowCheck(ZR_SUCCESS));
    EXPECT_EQ(g_after, 4);
    EXPECT_TRUE(mark.Lines().empty());
}

TEST(ZyEnsure, FailingReturnChecksLogTheirTextAndLeave) {
    zyl::ZyLog::Instance().ClearErrors();
    const KernelLogLines mark;
    g_after = 0;
    VoidCheck(nullptr);
    EXPECT_EQ(ValueCheck(nullptr), ZR_FAILURE);
    EXPECT_EQ(SuccessCheck(ZR_FAILURE), ZR_FAILURE);
    SuccessVoidCheck(ZR_FAILURE);
    EXPECT_EQ(g_after, 0);

    const std::vector<std::string> expected = {
        "ZY_ENSURE_TRUE_VOID(foo) failed", "ZY_ENSURE_TRUE(foo, ZR_FAILURE) failed",
        "ZY_ENSURE_SUCCESS(foo, ZR_FAILURE) failed", "ZY_ENSURE_SUCCESS_VOID(foo) failed"};
    EXPECT_EQ(mark.Messages(), expected);
    for (const std::string &line : mark.Lines()) {
        EXPECT_EQ(line.rfind("[        debug]", 0), 0u) << line;
        EXPECT_NE(line.find("ZyEnsure_test.cpp:"), std::string::npos) << line;
    }
    EXPECT_EQ(zyl::ZyLog::Instance().ErrCount(), 0);
}

TEST(ZyEnsure, FailingThrowChecksLogThenThrowTheirObject) {
    const KernelLogLines mark;
    try {
        ThrowLiteral(false);
        ADD_FAILURE() << "no throw";
    } catch (const char *text) {
        EXPECT_STREQ(text, "1");
    }
    try {
        ThrowRuntimeError(false);
        ADD_FAILURE() << "no throw";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "2");
    }
    try {
        SuccessThrowCheck(ZR_FAILURE);
        ADD_FAILURE() << "no throw";
    } catch (zyresult result) {
        EXPECT_EQ(result, ZR_FAILURE);
    }
    const std::vector<std::string> expected = {
        "ZY_ENSURE_TRUE_T(ok, \"1\") failed",
        "ZY_ENSURE_TRUE_T(ok, std::runtime_error(\"2\")) failed",
        "ZY_ENSURE_SUCCESS_T(foo, ZR_FAILURE) failed"};
    EXPECT_EQ(mark.Messages(), expected);
}

TEST(ZyEnsure, FixedValuesAndAssertingSwitch) {
    EXPECT_EQ(static_cast<int>(ZR_SUCCESS), 0);
    EXPECT_EQ(static_cast<int>(ZR_FAILURE), 1);
    EXPECT_TRUE(zyl::zyAsserting());
    zyl::zyAsserting() = false;
    EXPECT_FALSE(zyl::zyAsserting());
    zyl::zyAsserting() = true;
}
