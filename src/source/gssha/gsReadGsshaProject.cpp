#include "source/gssha/gsReadGsshaProject.h"

std::function<bool(const std::string &)> &gsReadGsshaProjectHook() {
    static std::function<bool(const std::string &)> hook;
    return hook;
}

bool gsReadGsshaProject(const std::string &a_projectFile) {
    return gsReadGsshaProjectHook() && gsReadGsshaProjectHook()(a_projectFile);
}
