#include "source/display/flRunFilmLoop.h"

std::function<void(const std::string &)> &flRunFilmLoopHook() {
    static std::function<void(const std::string &)> hook;
    return hook;
}

void flRunFilmLoop(const std::string &a_fileName) {
    if (flRunFilmLoopHook())
        flRunFilmLoopHook()(a_fileName);
}
