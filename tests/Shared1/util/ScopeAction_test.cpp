#include "Shared1/util/ScopeAction.h"
#include "Shared1/util/SharedPtr.h"
#include "Shared1/util/SignalObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace {

std::ostringstream &Log() {
    static std::ostringstream log;
    return log;
}

std::string TakeLog() {
    const std::string text = Log().str();
    Log().str("");
    return text;
}

// Writes "begin." and "end." to the log.
struct Writer {
    void Begin(int) { Log() << "begin."; }
    void End(int) { Log() << "end."; }
};
using WriterScope = zyl::util::ScopeAction<Writer, int>;

// A signal object whose arg is the stream to write to.
class StreamSignal : public zyl::util::SignalObject<StreamSignal, std::ostream *>,
                     public zyl::util::SharedPtr<StreamSignal> {};

void WriteBegin(std::ostream *out) { *out << "begin."; }
void WriteEnd(std::ostream *out) { *out << "end."; }

class ScopeAction : public ::testing::Test {
  protected:
    void SetUp() override {
        TakeLog();
        WriterScope::Count = 0;
    }
    std::shared_ptr<Writer> writer = std::make_shared<Writer>();
};

} // namespace

template <> struct zyl::util::ScopeActionArg<StreamSignal, std::ostream *> {
    static std::ostream *Make() { return &Log(); }
};

TEST_F(ScopeAction, ExplicitEndEndsOnce) {
    {
        WriterScope scope(writer);
        EXPECT_EQ(TakeLog(), "begin.");
        scope.End();
        EXPECT_EQ(TakeLog(), "end.");
    }
    EXPECT_EQ(TakeLog(), "");
    EXPECT_EQ(WriterScope::Count, 0);
}

TEST_F(ScopeAction, ScopesInSequenceAndNested) {
    { WriterScope scope(writer); }
    { WriterScope scope(writer); }
    EXPECT_EQ(TakeLog(), "begin.end.begin.end.");

    {
        WriterScope outer(writer);
        {
            WriterScope inner(writer);
            EXPECT_EQ(WriterScope::Count, 2);
        }
        EXPECT_EQ(TakeLog(), "begin.begin.");
    }
    EXPECT_EQ(TakeLog(), "end.");
    EXPECT_EQ(WriterScope::Count, 0);
}

TEST_F(ScopeAction, UncountedScopeEndsOnlyAtCountZero) {
    { WriterScope scope(true, false, writer); }
    EXPECT_EQ(TakeLog(), "begin.end.");
    EXPECT_EQ(WriterScope::Count, 0);

    WriterScope::Count = 2;
    { WriterScope scope(true, false, writer); }
    EXPECT_EQ(TakeLog(), "begin.");
    EXPECT_EQ(WriterScope::Count, 2);
}

TEST_F(ScopeAction, NoEndScopeLeavesTheCountRaised) {
    { WriterScope scope(false, true, writer); }
    EXPECT_EQ(TakeLog(), "begin.");
    EXPECT_EQ(WriterScope::Count, 1);
}

TEST_F(ScopeAction, CountForcedToZeroStillEnds) {
    {
        WriterScope scope(writer);
        WriterScope::Count = 0;
    }
    EXPECT_EQ(TakeLog(), "begin.end.");
    EXPECT_EQ(WriterScope::Count, 0);

    {
        WriterScope scope(writer);
        WriterScope::Count = -1;
    }
    EXPECT_EQ(TakeLog(), "begin.") << "a negative count never ends a scope";
    EXPECT_EQ(WriterScope::Count, -1);
}

TEST_F(ScopeAction, SharedInstanceIsOneSignalObject) {
    StreamSignal::Instance()->BeginSignal.connect(&WriteBegin);
    StreamSignal::Instance()->EndSignal.connect(&WriteEnd);
    EXPECT_EQ(StreamSignal::Instance(), StreamSignal::Instance());

    std::ostringstream out;
    StreamSignal::Instance()->Begin(&out);
    StreamSignal::Instance()->End(&out);
    EXPECT_EQ(out.str(), "begin.end.");

    { zyl::util::ScopeAction<StreamSignal, std::ostream *> scope(StreamSignal::Instance()); }
    EXPECT_EQ(TakeLog(), "begin.end.");
}

TEST_F(ScopeAction, FreshSignalObjectUnderAScope) {
    const auto signal = StreamSignal::New();
    EXPECT_NE(signal, StreamSignal::Instance());
    std::ostringstream out;
    signal->Begin(&out);
    EXPECT_EQ(out.str(), "") << "no callbacks connected";

    signal->BeginSignal.connect(&WriteBegin);
    signal->EndSignal.connect(&WriteEnd);
    { zyl::util::ScopeAction<StreamSignal, std::ostream *> scope(signal); }
    EXPECT_EQ(TakeLog(), "begin.end.");
}
