#include "source/GisToCoverage/giSuperFile.h"

std::function<bool(const std::string &)> &giImportYVDSuperfileHook() {
    static std::function<bool(const std::string &)> hook;
    return hook;
}

bool giImportYVDSuperfile(const std::string &path) {
    return giImportYVDSuperfileHook() && giImportYVDSuperfileHook()(path);
}
