#include "shared/general/gnSetProgress.h"

#include "shared/general/gnStatusMessage.h"

#include <cstdint>
#include <string>
#include <utility>

std::function<void()> gnPumpMessagesHook;

namespace {

struct Display {
    std::shared_ptr<zyl::feedback::ProgressControl> control;
    int nesting = 0;
    std::uint64_t lastPosition = 0;
    bool wasVisible = false;
};

Display &TheDisplay() {
    static Display display;
    return display;
}

// Truncated toward zero; a fraction outside [0, 1] (or not a number) shows
// as the nearest end.
std::uint64_t Percentage(double fraction) {
    if (!(fraction > 0))
        return 0;
    if (fraction > 1)
        return 100;
    return static_cast<std::uint64_t>(fraction * 100);
}

} // namespace

void gnSetProgressWindow(std::shared_ptr<zyl::feedback::ProgressControl> control) {
    TheDisplay().control = std::move(control);
}

bool gnSetProgress(double fraction, const char *message, int mode, bool pumpMessages) {
    Display &display = TheDisplay();
    const std::uint64_t percentage = Percentage(fraction);
    if (!display.control)
        return false;
    const std::string text =
        std::string(message ? message : "") + " (" + std::to_string(percentage) + "%)";
    const int position = static_cast<int>(percentage);

    switch (mode) {
    case GN_PROGRESS_BEGIN:
        if (pumpMessages && gnPumpMessagesHook)
            gnPumpMessagesHook();
        display.control->SetRange(0, 100);
        display.control->SetPosition(position);
        if (++display.nesting == 1)
            display.wasVisible = display.control->Show(true);
        display.lastPosition = percentage;
        gnShowStatusPrompt(text);
        return true;
    case GN_PROGRESS_UPDATE:
        if (display.nesting == 0)
            return false;
        if (percentage >= display.lastPosition + 1) {
            display.control->SetPosition(position);
            gnShowStatusPrompt(text);
            display.lastPosition = percentage;
        }
        return true;
    case GN_PROGRESS_SET_TEXT:
        if (display.nesting == 0)
            return false;
        display.control->SetPosition(position);
        gnShowStatusPrompt(text);
        display.lastPosition = percentage;
        return true;
    case GN_PROGRESS_END:
        if (display.nesting == 0)
            return false;
        if (--display.nesting == 0) {
            if (!display.wasVisible)
                display.control->Show(false);
            gnClearStatusPrompt();
            display.lastPosition = 0;
        }
        return true;
    default:
        return false;
    }
}
