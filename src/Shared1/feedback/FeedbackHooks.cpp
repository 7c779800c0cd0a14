#include "Shared1/feedback/FeedbackHooks.h"

namespace zyl::feedback {

std::stringstream *TraceStream = nullptr;
std::function<void()> CursorChangedHook;
std::function<Cursor()> WaitCursorHook;
std::function<void(Cursor)> RestoreCursorHook;
std::function<void(const char *, bool, int)> StatusTextHook;
std::function<void(std::shared_ptr<ProgressControl> &)> ProgressControlHook;

} // namespace zyl::feedback
