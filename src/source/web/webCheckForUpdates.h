#pragma once

#include <functional>
#include <string>

// Reads the release feed and tells the user about newer releases; answers
// the user's new check-for-updates choice (non-zero on), or -1 when it is
// unchanged. `running` is the caller's flag, set while the check runs. The
// feed reader is still to come and the program makes no network call: until
// then nothing is read and the answer is -1; tests replace the call.
using webCheckForUpdatesFunction =
    std::function<int(const std::string &feed, int number, bool checkForUpdates, bool &running)>;
webCheckForUpdatesFunction &webCheckForUpdatesHook();
int webCheckForUpdates(const std::string &feed, int number, bool checkForUpdates, bool &running);
