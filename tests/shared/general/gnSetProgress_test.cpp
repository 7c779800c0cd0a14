#include "shared/general/gnProgressBar.h"
#include "shared/general/gnProgressScope.h"
#include "shared/general/gnSetProgress.h"
#include "shared/general/gnStatusMessage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A progress control that records what it is told.
class RecordingControl : public zyl::feedback::ProgressControl {
  public:
    void SetRange(int low, int high) override {
        calls.push_back("range " + Text(low) + " " + Text(high));
    }
    void SetPosition(int position) override {
        this->position = position;
        calls.push_back("pos " + Text(position));
    }
    bool Show(bool show) override {
        const bool was = visible;
        visible = show;
        calls.push_back(show ? "show" : "hide");
        return was;
    }
    static std::string Text(int value) { return std::to_string(value); }

    std::vector<std::string> calls;
    int position = -1;
    bool visible = false;
};

class Progress : public ::testing::Test {
  protected:
    void SetUp() override {
        feedback::StatusTextHook = [this](const char *text, bool given, int pane) {
            prompts.push_back(given ? std::string(text) + "|" + std::to_string(pane) : "<clear>");
        };
        gnSetProgressWindow(control);
    }
    void TearDown() override {
        // Leaves no display begun for the next test.
        while (gnSetProgress(1, "", GN_PROGRESS_END, false)) {
        }
        gnSetProgressWindow(nullptr);
        feedback::StatusTextHook = nullptr;
        gnPumpMessagesHook = nullptr;
    }

    std::shared_ptr<RecordingControl> control = std::make_shared<RecordingControl>();
    std::vector<std::string> prompts;
};

// Runs Update(i / 500) for i in [from, to) and counts the accepted ones.
int AcceptedUpdates(gnProgressBar &bar, int from, int to) {
    int accepted = 0;
    for (int i = from; i < to; ++i)
        accepted += bar.Update(i / 500.0);
    return accepted;
}

} // namespace

TEST_F(Progress, BarAcceptsOneUpdatePerStepAcrossMessagesAndRestarts) {
    gnProgressBar bar;
    bar.Begin("First");
    int accepted = AcceptedUpdates(bar, 0, 250);
    EXPECT_TRUE(bar.SetMessage("Second"));
    accepted += AcceptedUpdates(bar, 250, 500);
    bar.End();
    EXPECT_EQ(accepted, 99);
    EXPECT_FALSE(control->visible);

    bar.Begin("Third");
    EXPECT_EQ(AcceptedUpdates(bar, 0, 500), 99);
    bar.End();
    EXPECT_EQ(prompts.back(), "<clear>");
}

TEST_F(Progress, AdvanceStepsOnAnyScale) {
    gnProgressBar bar;
    bar.Begin("m");
    std::vector<int> accepted;
    for (int i = 1; i < 4000; ++i)
        if (bar.Advance(i / 4000.0))
            accepted.push_back(i);
    ASSERT_EQ(accepted.size(), 99u);
    EXPECT_EQ(accepted[0], 1);
    for (size_t k = 1; k < accepted.size(); ++k)
        EXPECT_EQ(accepted[k], 40 + 40 * static_cast<int>(k)) << k;

    struct Case {
        double step;
        int until;
        size_t accepted;
    };
    for (const Case &c : {Case{8, 4000, 499}, Case{0, 50, 49}}) {
        bar.Begin("m", c.step);
        size_t count = 0;
        for (int i = 1; i < c.until; ++i)
            count += bar.Advance(i);
        EXPECT_EQ(count, c.accepted) << "step " << c.step;
    }
}

TEST_F(Progress, PercentageIsTruncatedAndClamped) {
    struct Case {
        double fraction;
        int percentage;
    };
    for (const Case &c :
         {Case{0.999, 99}, Case{1.0, 100}, Case{0.29, 28}, Case{0.37, 37}, Case{1.5, 100},
          Case{-0.25, 0}, Case{1e300, 100}, Case{std::numeric_limits<double>::quiet_NaN(), 0}}) {
        EXPECT_TRUE(gnSetProgress(c.fraction, "Interpolating...", GN_PROGRESS_BEGIN, false));
        EXPECT_EQ(control->position, c.percentage) << c.fraction;
        EXPECT_EQ(prompts.back(), "Interpolating... (" + std::to_string(c.percentage) + "%)|0")
            << c.fraction;
        EXPECT_TRUE(gnSetProgress(0, "", GN_PROGRESS_END, false));
    }
}

TEST_F(Progress, NestedDisplaysKeepTheOuterBar) {
    EXPECT_TRUE(gnSetProgress(0.1, "outer", GN_PROGRESS_BEGIN, false));
    EXPECT_EQ(control->calls, (std::vector<std::string>{"range 0 100", "pos 10", "show"}));
    EXPECT_TRUE(gnSetProgress(0.5, "inner", GN_PROGRESS_BEGIN, false));
    EXPECT_TRUE(gnSetProgress(1, "inner", GN_PROGRESS_END, false));
    EXPECT_TRUE(control->visible);
    EXPECT_EQ(prompts.back(), "inner (50%)|0");

    control->calls.clear();
    EXPECT_TRUE(gnSetProgress(0.3, "outer", GN_PROGRESS_UPDATE, false));
    EXPECT_TRUE(gnSetProgress(0.5, "outer", GN_PROGRESS_UPDATE, false));
    EXPECT_TRUE(control->calls.empty()) << "not past the inner operation's 50 %";
    EXPECT_TRUE(gnSetProgress(0.3, "outer", GN_PROGRESS_SET_TEXT, false));
    EXPECT_EQ(control->calls, std::vector<std::string>{"pos 30"});

    EXPECT_TRUE(gnSetProgress(1, "outer", GN_PROGRESS_END, false));
    EXPECT_FALSE(control->visible);
    EXPECT_EQ(prompts.back(), "<clear>");
    EXPECT_FALSE(gnSetProgress(1, "outer", GN_PROGRESS_END, false));
    EXPECT_FALSE(gnSetProgress(0.5, "x", GN_PROGRESS_UPDATE, false));
    EXPECT_FALSE(gnSetProgress(0.5, "x", GN_PROGRESS_SET_TEXT, false));
    EXPECT_FALSE(gnSetProgress(0.5, "x", 7, false));

    // The last position went back to 0 with the outermost end.
    EXPECT_TRUE(gnSetProgress(0, "again", GN_PROGRESS_BEGIN, false));
    EXPECT_TRUE(gnSetProgress(0.01, "again", GN_PROGRESS_UPDATE, false));
    EXPECT_EQ(control->position, 1);
}

TEST_F(Progress, ControlVisibleBeforeStaysVisible) {
    control->visible = true;
    gnSetProgress(0, "m", GN_PROGRESS_BEGIN, false);
    gnSetProgress(1, "m", GN_PROGRESS_END, false);
    EXPECT_TRUE(control->visible);
}

TEST_F(Progress, BeginPumpsMessagesOnlyWhenAsked) {
    int pumps = 0;
    gnPumpMessagesHook = [&] { ++pumps; };
    gnProgressBar quiet;
    quiet.Begin("m");
    EXPECT_EQ(pumps, 0);
    gnProgressBar pumping;
    pumping.SetPumpMessages(true);
    pumping.Begin("m");
    EXPECT_EQ(pumps, 1);
}

TEST_F(Progress, WithoutAControlNothingShowsButTheBarKeepsCounting) {
    gnSetProgressWindow(nullptr);
    EXPECT_FALSE(gnSetProgress(0, "m", GN_PROGRESS_BEGIN, false));
    EXPECT_FALSE(gnSetProgress(1, "m", GN_PROGRESS_END, false));

    gnProgressBar bar;
    bar.Begin("m");
    EXPECT_TRUE(bar.Update(0));
    EXPECT_FALSE(bar.Update(0.01));
    EXPECT_FALSE(bar.SetMessage("n"));
    EXPECT_TRUE(prompts.empty());
    EXPECT_TRUE(control->calls.empty());
}

TEST_F(Progress, EndingTwiceOrNeverBegunDoesNothing) {
    {
        gnProgressBar never;
        never.End();
    }
    EXPECT_TRUE(control->calls.empty());
    {
        gnProgressBar bar;
        bar.Begin("m");
        bar.End();
        bar.End();
        control->calls.clear();
    }
    EXPECT_TRUE(control->calls.empty());

    // An operation left early still ends its level once.
    gnSetProgress(0, "outer", GN_PROGRESS_BEGIN, false);
    {
        gnProgressBar inner;
        inner.Begin("inner");
    }
    EXPECT_TRUE(control->visible);
    EXPECT_TRUE(gnSetProgress(1, "outer", GN_PROGRESS_END, false));
    EXPECT_FALSE(control->visible);
}

TEST_F(Progress, ScopeRaisesTheBusySignalOnce) {
    std::stringstream trace;
    feedback::TraceStream = &trace;
    {
        gnProgressScope scope;
        scope.Start();
        scope.Start();
        EXPECT_EQ(zyl::feedback::BusyScope::Count, 1);
        scope.End();
        EXPECT_EQ(zyl::feedback::BusyScope::Count, 0);
        scope.End();
        scope.Start();
    }
    EXPECT_EQ(zyl::feedback::BusyScope::Count, 0);
    feedback::TraceStream = nullptr;
    EXPECT_EQ(trace.str(), "Begin51.EndS58.EndCall46.EndS58.Begin51.EndS58.EndCall46.EndS58.");
}
