#pragma once

#include <string>

// Shows the text in red in a pane of the main graphics window's status bar.
// Until that window has its panes, the text goes to the frame's status line.
void gwSetPaneTextRed(const std::string &text, int pane);
