#include "zylng/misc/TestSwitches.h"

namespace zyl {

TestSwitches &GetTestSwitches() {
    static TestSwitches switches;
    return switches;
}

bool MessagesSuppressed() { return GetTestSwitches().suppressMessages; }
bool QuestionsSuppressed() { return GetTestSwitches().suppressQuestions; }
int PresetAnswer() { return GetTestSwitches().presetAnswer; }
bool IsUnattended() { return GetTestSwitches().suppressQuestions; }

} // namespace zyl
