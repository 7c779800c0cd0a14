#include "Shared1/feedback/BusyHourglass.h"
#include "Shared1/feedback/BusyProgressbar.h"
#include "Shared1/feedback/BusySignal.h"
#include "Shared1/feedback/ProgressControl.h"
#include "source/Main/RequestProgressControl.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace zyl::feedback;

namespace {

// Records what is done to the control and to the status prompt.
class RecordingControl : public ProgressControl {
  public:
    explicit RecordingControl(std::vector<std::string> &calls) : calls(calls) {}
    void SetRange(int low, int high) override {
        calls.push_back("range " + std::to_string(low) + " " + std::to_string(high));
    }
    void SetPosition(int position) override {
        calls.push_back("position " + std::to_string(position));
    }
    bool Show(bool show) override {
        calls.push_back(show ? "show" : "hide");
        return !show;
    }
    std::vector<std::string> &calls;
};

class ProgressBar : public ::testing::Test {
  protected:
    void SetUp() override {
        StatusTextHook = [this](const char *text, bool given, int pane) {
            calls.push_back("status " + std::string(text ? text : "<null>") +
                            (given ? " given" : " none") + " pane " + std::to_string(pane));
        };
    }
    void TearDown() override {
        StatusTextHook = nullptr;
        TraceStream = nullptr;
    }
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST_F(ProgressBar, ConstructionShowsTheControlAtZero) {
    BusyProgressbar withoutControl(nullptr);
    EXPECT_EQ(Take(), (Calls{"status testing (0%) given pane 0"}));
    BusyProgressbar bar(std::make_shared<RecordingControl>(calls));
    EXPECT_EQ(Take(),
              (Calls{"show", "range 0 100", "position 0", "status testing (0%) given pane 0"}));
}

TEST_F(ProgressBar, UpdatesMoveByWholeSteps) {
    BusyProgressbar bar(std::make_shared<RecordingControl>(calls));
    Take();
    bar.Update(0.005);
    EXPECT_TRUE(Take().empty());
    bar.Update(0.253);
    EXPECT_EQ(Take(), (Calls{"position 25", "status testing (25%) given pane 0"}));
    bar.Update(0.26);
    bar.Update(0.1);
    EXPECT_TRUE(Take().empty());
    bar.Update(0.3);
    EXPECT_EQ(Take(), (Calls{"position 30", "status testing (30%) given pane 0"}));
    bar.Update(0.999);
    EXPECT_EQ(Take(), (Calls{"position 99", "status testing (99%) given pane 0"}));
    bar.Update(1.0); // less than a step on
    EXPECT_TRUE(Take().empty());
    BusyProgressbar fresh(std::make_shared<RecordingControl>(calls));
    Take();
    fresh.Update(1.0);
    EXPECT_EQ(Take(), (Calls{"position 100", "status testing (100%) given pane 0"}));
    bar.End();
    EXPECT_EQ(Take(), (Calls{"hide", "status <null> none pane 0"}));
}

TEST_F(ProgressBar, TracedUpdatesChangeNothing) {
    BusyProgressbar bar(nullptr);
    std::stringstream trace;
    TraceStream = &trace;
    bar.Update(0.253);
    bar.Update(0.253);
    EXPECT_EQ(trace.str(), "EndUpdate.EndUpdate.");
}

TEST_F(ProgressBar, BusySignalBeginsBarsWithoutControl) {
    std::stringstream trace;
    TraceStream = &trace;
    const auto signal = BusySignal::New();
    signal->AddAction(BusyHourglass());
    signal->AddAction(BusyProgressbar());
    {
        BusyScope scope(signal);
        EXPECT_EQ(trace.str(), "Begin51.Begin51.");
    }
    EXPECT_EQ(trace.str(), "Begin51.Begin51.EndS58.EndCall46.EndS58.EndCall46.EndS58.EndS58.");
    TraceStream = nullptr;
    Take();
    { BusyScope scope(signal); }
    EXPECT_EQ(Take(), (Calls{"status <null> none pane 0"}));
}

TEST_F(ProgressBar, MainWindowHandsOutItsControl) {
    InstallProgressControlHook();
    std::shared_ptr<ProgressControl> control;
    ProgressControlHook(control);
    EXPECT_FALSE(control);
    const auto windowControl = std::make_shared<RecordingControl>(calls);
    SetProgressControlProvider([&] { return windowControl; });
    ProgressControlHook(control);
    EXPECT_EQ(control, windowControl);
    SetProgressControlProvider(nullptr);
    ProgressControlHook = nullptr;
}

} // namespace
