#include "source/projectfiles/daProjectFiles.h"

#include "shared/xyseries/xySeries.h"

int &daReadInProgressCount() {
    static int count = 0;
    return count;
}

std::function<bool()> &daSaveProjectAsHook() {
    static std::function<bool()> hook;
    return hook;
}

bool daSaveProjectAs() { return daSaveProjectAsHook() ? daSaveProjectAsHook()() : false; }

std::function<void(const std::vector<std::string> &)> &daReadFileListHook() {
    static std::function<void(const std::vector<std::string> &)> hook;
    return hook;
}

void daReadFileList(const std::vector<std::string> &files) {
    if (daReadFileListHook())
        daReadFileListHook()(files);
}

void daReadFile(const std::string &file) { daReadFileList({file}); }

std::function<void(int)> &daDeleteAllDataHook() {
    static std::function<void(int)> hook;
    return hook;
}

void daDeleteAllData(int module) {
    xyDeleteAllCurves();
    if (daDeleteAllDataHook())
        daDeleteAllDataHook()(module);
}
