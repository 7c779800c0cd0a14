#include "Shared1/logging/LogMessage.h"

#include "Shared1/logging/CLog.h"
#include "Shared1/logging/DebugLog.h"
#include "shared/mfc/AppServices.h"
#include "shared/mfc/ResourceTables.h"

#include <array>
#include <cstdio>
#include <utility>

namespace zyl::logging {

namespace {

constexpr unsigned kCommandMessage = 273;

std::string LabelledNumber(const char *label, long long number) {
    return std::string(label) + " " + std::to_string(number) + " ";
}

std::string HitTestText(int code) {
    static const std::pair<int, const char *> texts[] = {
        {0, "On the screen background or on a dividing line between windows. "},
        {-2, "On the screen background or on a dividing line between windows. "},
        {1, "In a client area. "},
        {2, "In a title bar. "},
        {3, "In a window menu or in a Close button in a child window. "},
        {4, "In a size box. "},
        {5, "In a menu. "},
        {6, "In a horizontal scroll bar. "},
        {7, "In the vertical scroll bar. "},
        {8, "In a Minimize button. "},
        {9, "In a Maximize button. "},
        {10, "In the left border of a resizable window. "},
        {11, "In the right border of a resizable window. "},
        {12, "In the upper-horizontal border of a window. "},
        {13, "In the upper-left corner of a window border. "},
        {14, "In the upper-right corner of a window border. "},
        {15, "In the lower-horizontal border of a resizable window. "},
        {16, "In the lower-left corner of a border of a resizable window. "},
        {17, "In the lower-right corner of a border of a resizable window. "},
        {18, "In the border of a window that does not have a sizing border. "},
        {20, "In a Close button. "},
        {21, "In a Help button. "},
        {-1, "In a window currently covered by another window in the same thread. "}};
    for (const auto &[value, text] : texts)
        if (value == code)
            return text;
    return {};
}

const char *MouseMessageName(unsigned message) {
    static const std::pair<unsigned, const char *> names[] = {
        {161, "NCLButtonDown "}, {162, "NCLButtonUp "}, {163, "NCLButtonDblClk "},
        {164, "NCRButtonDown "}, {165, "NCRButtonUp "}, {166, "NCRButtonDblClk "},
        {167, "NCMButtonDown "}, {168, "NCMButtonUp "}, {169, "NCMButtonDblClk "},
        {171, "NCXButtonDown "}, {172, "NCXButtonUp "}, {173, "NCXButtonDblClk "},
        {513, "LButtonDown "},   {514, "LButtonUp "},   {515, "LButtonDblClk "},
        {516, "RButtonDown "},   {517, "RButtonUp "},   {518, "RButtonDblClk "},
        {519, "MButtonDown "},   {520, "MButtonUp "},   {521, "MButtonDblClk "},
        {522, "Mousewheel "},    {523, "XButtonDown "}, {524, "XButtonUp "},
        {525, "XButtonDblClk "}};
    for (const auto &[value, name] : names)
        if (value == message)
            return name;
    return "";
}

std::string KeyWords(const WindowMessage &message) {
    static const std::pair<unsigned, const char *> keys[] = {{8, "CTRL "},
                                                             {1, "left mouse button "},
                                                             {16, "middle mouse button "},
                                                             {2, "right mouse button "},
                                                             {4, "SHIFT "},
                                                             {32, "first X button "},
                                                             {64, "second X button "}};
    std::string words = "Virtual Keys Down: ";
    const unsigned low = message.wParam & 0xFF;
    for (const auto &[bit, word] : keys)
        if (low & bit)
            words += word;
    const bool buttonDown =
        message.message == 513 || message.message == 516 || message.message == 519;
    if (buttonDown && AltKeyDownHook() && AltKeyDownHook()())
        words += "ALT ";
    return words;
}

std::string MouseLine(const WindowMessage &message) {
    const auto high = static_cast<std::uint16_t>(message.wParam >> 16);
    const auto low = static_cast<std::int16_t>(message.wParam & 0xFFFF);
    std::string line = MouseMessageName(message.message);
    const unsigned number = message.message;
    if (number >= 171 && number <= 173) {
        line += LabelledNumber("XButton #:", static_cast<std::int16_t>(high));
        line += "Hit-Test Value: " + HitTestText(low);
    } else if (number < 171) {
        line += "Hit-Test Value: " + HitTestText(static_cast<int>(message.wParam));
    } else if (number == 522) {
        line += LabelledNumber("Distance:", high) + KeyWords(message);
    } else if (number >= 523) {
        line +=
            LabelledNumber("Button # DblClk:", static_cast<std::int16_t>(high)) + KeyWords(message);
    } else {
        line += KeyWords(message);
    }
    line += LabelledNumber("x:", static_cast<std::int16_t>(message.lParam & 0xFFFF));
    line += LabelledNumber("y:", static_cast<std::int16_t>((message.lParam >> 16) & 0xFFFF));
    if (!message.windowTitle.empty())
        line += "Window: " + message.windowTitle + " ";
    else
        line += LabelledNumber("Window:", static_cast<std::int32_t>(message.window));
    return line;
}

std::optional<std::string> AcceleratorLine(int command) {
    const auto *table =
        mfc::ProgramResources().FindAccelerators(mfc::ResourceTables::NumberName(1));
    if (!table)
        return std::nullopt;
    for (const mfc::Accelerator &entry : *table) {
        if (entry.command != command)
            continue;
        std::string line = "HOTKEY ";
        if (entry.modifiers & 0x10)
            line += "ALT ";
        if (entry.modifiers & 0x04)
            line += "SHIFT ";
        if (entry.modifiers & 0x08)
            line += "CTRL ";
        static const std::pair<unsigned, const char *> names[] = {
            {32, "SPACE"},      {37, "LEFT ARROW"}, {38, "UP ARROW"}, {39, "RIGHT ARROW"},
            {40, "DOWN ARROW"}, {112, "F1"},        {116, "F5"}};
        if (entry.key >= 'A' && entry.key <= 'Z')
            line += static_cast<char>(entry.key);
        for (const auto &[key, name] : names)
            if (key == entry.key)
                line += name;
        return line;
    }
    return std::nullopt;
}

std::string ToolbarLine(unsigned id) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "%x", id);
    std::string text;
    mfc::ProgramResources().LoadString(static_cast<int>(id), text);
    const auto lineBreak = text.find('\n');
    const std::string tooltip = lineBreak == std::string::npos ? "" : text.substr(lineBreak + 1);
    return std::string("TOOLBARBUTTON ") + "Hex # " + hex + " " + tooltip;
}

// The path of popup names down to the item with the id, each followed by a
// blank; false when no popup holds it.
bool FindMenuPath(const std::vector<mfc::MenuItem> &items, int id, std::string &path,
                  std::string &text) {
    for (const mfc::MenuItem &item : items) {
        if (item.items.empty()) {
            if (item.command == id && id != 0) {
                text = item.text;
                return true;
            }
            continue;
        }
        std::string inner;
        if (FindMenuPath(item.items, id, inner, text)) {
            path = item.text + " " + inner;
            return true;
        }
    }
    return false;
}

std::optional<std::string> MenuLine(int id) {
    const auto &hook = MainMenuHook();
    const std::vector<mfc::MenuItem> *menu = hook ? hook() : nullptr;
    if (!menu)
        return std::nullopt;
    std::string path, text;
    if (!FindMenuPath(*menu, id, path, text))
        return std::nullopt;
    text = text.substr(0, text.find('\t'));
    if (const auto amp = text.find('&'); amp != std::string::npos)
        text.erase(amp, 1);
    std::string cleanPath;
    for (char c : path)
        if (c != '&')
            cleanPath += c == ' ' ? std::string("->") : std::string(1, c);
    return "MENU " + (cleanPath.empty() ? std::string("Unknown") : cleanPath) +
           (text.empty() ? std::string("Unknown") : text) + " " + std::to_string(id);
}

std::optional<std::string> CommandLine(const WindowMessage &message) {
    const auto id = static_cast<std::uint32_t>(message.wParam);
    const unsigned command = id & 0xFFFF;
    const unsigned code = id >> 16;
    if (code == 1)
        return AcceleratorLine(static_cast<int>(command));
    if (message.lParam != 0 || code != 0)
        return ToolbarLine(id);
    return MenuLine(static_cast<int>(command));
}

bool IsMouseMessage(unsigned message) {
    return (message >= 161 && message <= 173) || (message >= 513 && message <= 525);
}

struct LoggerSlot {
    std::shared_ptr<CLog> log;
    bool blankAfterLine = false;
};
LoggerSlot &Logger() {
    static LoggerSlot slot;
    return slot;
}

} // namespace

std::function<const std::vector<mfc::MenuItem> *()> &MainMenuHook() {
    static std::function<const std::vector<mfc::MenuItem> *()> hook = [] {
        const int number = appGetMainMenuNumber();
        return number < 0 ? nullptr
                          : mfc::ProgramResources().FindMenu("MAINMENU" + std::to_string(number));
    };
    return hook;
}

std::function<bool()> &AltKeyDownHook() {
    static std::function<bool()> hook;
    return hook;
}

std::optional<std::string> MessageLogLine(const WindowMessage &message) {
    if (message.message == kCommandMessage)
        return CommandLine(message);
    if (IsMouseMessage(message.message))
        return MouseLine(message);
    return std::nullopt;
}

void LogMessage(const WindowMessage *message, const char *path) {
    LoggerSlot &slot = Logger();
    if (!slot.log) {
        slot.log = std::make_shared<CLog>(path);
        slot.blankAfterLine = DebugSwitchIsOn("zyl_log_test");
    }
    if (!message) {
        if (!path)
            slot.log = std::make_shared<CLog>(nullptr);
        return;
    }
    const std::optional<std::string> line = MessageLogLine(*message);
    if (!line)
        return;
    slot.log->WriteLine(*line);
    if (slot.blankAfterLine)
        slot.log->WriteLine("");
}

} // namespace zyl::logging
