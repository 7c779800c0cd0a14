#include "zydf/ZfErrors.h"

#include <hdf5.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <type_traits>

static_assert(std::is_same_v<hid_t, zf_hid_t> && std::is_same_v<hsize_t, zf_hsize_t> &&
              std::is_same_v<herr_t, zf_herr_t>);

namespace {

using ZfErrorLine = std::array<char, ZF_ERROR_LINE_BYTES>;

struct ZfErrorList {
    std::unique_ptr<ZfErrorLine[]> lines;
    int count = 0;
};

ZfErrorList &zfErrorList() {
    static ZfErrorList list;
    return list;
}

// Adds the three lines of one record of HDF5's error stack.
herr_t zftErrorRecordCallback(unsigned n, const H5E_error2_t *record, void *) {
    char line[1024];
    std::snprintf(line, sizeof line, "%*s#%03u: %s line %u in %s(): %s\n", 2, "", n,
                  record->file_name ? record->file_name : "", record->line,
                  record->func_name ? record->func_name : "", record->desc ? record->desc : "");
    zftAddErrorMessage(line);
    char text[256] = "";
    H5Eget_msg(record->maj_num, nullptr, text, sizeof text);
    std::snprintf(line, sizeof line, "%*smajor(%02lld): %s\n", 4, "",
                  static_cast<long long>(record->maj_num), text);
    zftAddErrorMessage(line);
    text[0] = '\0';
    H5Eget_msg(record->min_num, nullptr, text, sizeof text);
    std::snprintf(line, sizeof line, "%*sminor(%02lld): %s\n", 4, "",
                  static_cast<long long>(record->min_num), text);
    zftAddErrorMessage(line);
    return 0;
}

herr_t zftErrorHandler(hid_t stack, void *) {
    H5Ewalk2(stack, H5E_WALK_UPWARD, zftErrorRecordCallback, nullptr);
    return 0;
}

} // namespace

void zftAddErrorMessage(const char *line) {
    ZfErrorList &list = zfErrorList();
    if (!list.lines)
        list.lines = std::make_unique<ZfErrorLine[]>(ZF_ERROR_LINES);
    if (list.count >= ZF_ERROR_LINES)
        return;
    ZfErrorLine &slot = list.lines[list.count++];
    std::strncpy(slot.data(), line, slot.size() - 1);
    slot.back() = '\0';
}

void zftFreeErrorList() {
    ZfErrorList &list = zfErrorList();
    list.lines.reset();
    list.count = 0;
}

int zfGetErrorCount(int *count) {
    *count = zfErrorList().count;
    return *count;
}

int zfGetErrorMessages(int count, char **lines) {
    const ZfErrorList &list = zfErrorList();
    if (!list.lines || count != list.count)
        return -1;
    for (int i = 0; i < count; ++i)
        std::memcpy(lines[i], list.lines[i].data(), ZF_ERROR_LINE_BYTES);
    return 1;
}

void zftInstallErrorHandler() { H5Eset_auto2(H5E_DEFAULT, zftErrorHandler, nullptr); }

ZftSilence::ZftSilence() {
    H5E_auto2_t function = nullptr;
    H5Eget_auto2(H5E_DEFAULT, &function, &m_data);
    m_function = function;
    H5Eset_auto2(H5E_DEFAULT, nullptr, nullptr);
}

ZftSilence::~ZftSilence() { H5Eset_auto2(H5E_DEFAULT, m_function, m_data); }
