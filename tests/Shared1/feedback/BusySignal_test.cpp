#include "Shared1/feedback/BusyHourglass.h"
#include "Shared1/feedback/BusySignal.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using namespace zyl::feedback;

namespace {

// An action kind of the tests that only traces.
class TraceAction : public BusyAction {
  public:
    BeginRoutine BeginFunction() const override { return &Begin; }
    void End() override { *TraceStream << "EndCall46."; }
    static void Begin(BusyActionList list) {
        *TraceStream << "Begin51.";
        list->push_back(std::make_shared<TraceAction>());
    }
};

class BusyFeedback : public ::testing::Test {
  protected:
    void SetUp() override { TraceStream = &trace; }
    void TearDown() override {
        TraceStream = nullptr;
        CursorChangedHook = nullptr;
        WaitCursorHook = nullptr;
        RestoreCursorHook = nullptr;
        EXPECT_EQ(BusyScope::Count, 0);
    }
    std::string TakeTrace() {
        const std::string text = trace.str();
        trace.str("");
        return text;
    }

    std::stringstream trace;
};

} // namespace

TEST_F(BusyFeedback, EndActionsEndsAndEmptiesTheList) {
    BusySignal::ActionList actions = std::make_shared<BusyActionList::element_type>();
    actions->push_back(std::make_shared<TraceAction>());
    EndActions(actions);
    EXPECT_EQ(TakeTrace(), "EndS58.EndCall46.EndS58.");
    EXPECT_TRUE(actions->empty());
}

TEST_F(BusyFeedback, BeginRoutineConnectedDirectly) {
    const auto signal = BusySignal::New();
    signal->BeginSignal.connect(&TraceAction::Begin);
    BusySignal::ActionList actions = std::make_shared<BusyActionList::element_type>();
    signal->Begin(actions);
    EXPECT_EQ(TakeTrace(), "Begin51.");
    EXPECT_EQ(actions->size(), 1u);
    EndActions(actions);
    EXPECT_EQ(TakeTrace(), "EndS58.EndCall46.EndS58.");
}

TEST_F(BusyFeedback, OnlyTheOutermostScopeEnds) {
    const auto signal = BusySignal::New();
    signal->AddAction(TraceAction());
    { BusyScope scope(signal); }
    EXPECT_EQ(TakeTrace(), "Begin51.EndS58.EndCall46.EndS58.");

    {
        BusyScope outer(signal);
        EXPECT_EQ(TakeTrace(), "Begin51.");
        {
            BusyScope inner(signal);
            EXPECT_EQ(BusyScope::Count, 2);
        }
        EXPECT_EQ(TakeTrace(), "Begin51.");
    }
    EXPECT_EQ(TakeTrace(), "EndS58.EndCall46.EndS58.");
}

TEST_F(BusyFeedback, SharedSignalRegistersTheHourglassOnce) {
    int hookCalls = 0;
    CursorChangedHook = [&] { ++hookCalls; };
    {
        BusyScope outer(GetBusySignal());
        BusyScope inner(GetBusySignal());
        EXPECT_EQ(TakeTrace(), "Begin51.Begin51.");
    }
    EXPECT_EQ(TakeTrace(), "EndS58.EndCall46.EndS58.");
    EXPECT_EQ(hookCalls, 2) << "after each begin, not after the end";
    EXPECT_EQ(GetBusySignal(), BusySignal::Instance());
}

TEST_F(BusyFeedback, LaterKindsEndFirst) {
    const auto signal = BusySignal::New();
    signal->AddAction(BusyHourglass());
    signal->AddAction(TraceAction());
    { BusyScope scope(signal); }
    EXPECT_EQ(TakeTrace(), "Begin51.Begin51.EndS58.EndCall46.EndS58.EndCall46.EndS58.EndS58.");
}

TEST_F(BusyFeedback, TracedHourglassLeavesTheCursorAlone) {
    bool cursorTouched = false;
    WaitCursorHook = [&] {
        cursorTouched = true;
        return Cursor(0);
    };
    RestoreCursorHook = [&](Cursor) { cursorTouched = true; };
    { BusyScope scope(GetBusySignal()); }
    EXPECT_FALSE(cursorTouched);
}

TEST_F(BusyFeedback, HourglassRestoresTheCursorFromBeforeTheOutermostScope) {
    TraceStream = nullptr;
    const Cursor arrow = 7, wait = 99;
    Cursor current = arrow;
    WaitCursorHook = [&] {
        const Cursor previous = current;
        current = wait;
        return previous;
    };
    RestoreCursorHook = [&](Cursor cursor) { current = cursor; };
    int hookCalls = 0;
    CursorChangedHook = [&] { ++hookCalls; };

    {
        BusyScope scope(GetBusySignal());
        EXPECT_EQ(current, wait);
    }
    EXPECT_EQ(current, arrow);
    EXPECT_EQ(hookCalls, 2);

    {
        BusyScope outer(GetBusySignal());
        BusyScope inner(GetBusySignal());
        EXPECT_EQ(current, wait);
    }
    EXPECT_EQ(current, arrow);
}
