#include "source/web/webCheckForUpdates.h"

webCheckForUpdatesFunction &webCheckForUpdatesHook() {
    static webCheckForUpdatesFunction hook;
    return hook;
}

int webCheckForUpdates(const std::string &feed, int number, bool checkForUpdates, bool &running) {
    return webCheckForUpdatesHook()
               ? webCheckForUpdatesHook()(feed, number, checkForUpdates, running)
               : -1;
}
