#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Application-wide services that any part of the program calls: messages to
// the main frame, the closing flag, the module menu and the argument list.

// The main frame's message handler; the frame installs it while it exists.
// Messages are sent: the handler runs before the sender returns.
using FrameMessageHandler =
    std::function<std::intptr_t(int message, std::intptr_t wParam, std::intptr_t lParam)>;
FrameMessageHandler &FrameMessageHook();
// The frame's answer, or 0 when there is no frame.
std::intptr_t appSendFrameMessage(int message, std::intptr_t wParam = 0, std::intptr_t lParam = 0);
bool appHasMainFrame();

// Set once when the program starts to close; never cleared.
void appMarkClosing();
bool IsAppClosing();

// Loads the module menu through the frame (1130) when forced or when it is
// not the one loaded last: 1 when the frame refused it (the last number is
// kept), else 0.
int appLoadMainMenu(int menu, bool force);
// The number of the menu loaded last, -1 before any.
int appGetMainMenuNumber();
void appShowModuleToolBar(int module);
void frameSetRecentFileCount(int count);
void appAddRecentFile(const std::string &path);

// Replaces the first occurrence of the pattern in the text.
void appReplaceText(std::string &text, const std::string &pattern, const std::string &replacement);

// The program's arguments; element 0 is the program file's full path.
void appSetArguments(std::vector<std::string> arguments);
int appGetArgumentCount();
// Empty when the index is out of range.
std::string appGetArgument(int index);

// Renders the current view into an image file (formats 0 to 3). False, and
// nothing written, for another format or an empty name; with no canvas that
// can render off screen yet, it beeps and answers false.
bool appSaveViewImage(const std::function<void()> &draw, const std::string &fileName, double scale,
                      bool useScale, int format, int quality, int option1, int option2);
