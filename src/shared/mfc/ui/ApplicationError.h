#pragma once

#include <string>

// The title of an application error box: the main frame's caption up to its
// first "-" (at most 255 characters), or "Application Error" without a frame.
std::string ApplicationErrorTitle(const std::string *frameCaption);

// A warning box owned by the main frame and titled as above; answers the
// pressed button.
int ShowApplicationError(const std::string &message);
