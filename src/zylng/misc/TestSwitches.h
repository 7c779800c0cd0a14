#pragma once

namespace zyl {

// Switches that automated tests set so that code which would stop at a
// message box or a prompt runs through: all off unless a test sets them.
struct TestSwitches {
    bool suppressMessages = false;
    bool suppressQuestions = false;
    // The answer a suppressed question gets.
    int presetAnswer = 0;
};

TestSwitches &GetTestSwitches();

bool MessagesSuppressed();
bool QuestionsSuppressed();
int PresetAnswer();
// True while prompts are suppressed: functions that would open a modal
// prompt return at once.
bool IsUnattended();

} // namespace zyl
