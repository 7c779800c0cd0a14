#include "zydf/ZyWrapErrors.h"

#include "Shared1/util/ZYexception.h"
#include "shared/general/gen_messages.h"
#include "zydf/ZfErrors.h"
#include "zydf/ZfFile.h"

#include <array>
#include <vector>

int zwCheckResult(int status) {
    if (status < 0)
        throw zyl::ZYFileError();
    return status;
}

int zwCheckResult(int status, zf_hid_t object) {
    if (status < 0)
        zwiThrowFileError(object);
    return status;
}

zf_hid_t zwCheckHandle(zf_hid_t handle, zf_hid_t object) {
    if (handle < 0)
        zwiThrowFileError(object);
    return handle;
}

void zwiThrowFileError(zf_hid_t object) {
    zfAbandonFile(object);
    throw zyl::ZYFileError();
}

int zwiGetErrorText(int count, CString &text) {
    if (count == -1 && zfGetErrorCount(&count) < 0)
        throw zyl::ZYFileError();
    if (count <= 0)
        return 1;
    std::vector<std::array<char, ZF_ERROR_LINE_BYTES>> lines(static_cast<size_t>(count));
    std::vector<char *> buffers;
    for (auto &line : lines)
        buffers.push_back(line.data());
    const int status = zfGetErrorMessages(count, buffers.data());
    if (status < 0)
        throw zyl::ZYFileError();
    text = "ZYDF errors:\n";
    for (const auto &line : lines) {
        text += line.data();
        text += "\r\n";
    }
    return status;
}

int zwiReportErrors(int count) {
    CString text;
    const int status = zwiGetErrorText(count, text);
    int held = 0;
    if (zfGetErrorCount(&held) < 0)
        throw zyl::ZYFileError();
    if (held > 0)
        gnShowText(text.GetString(), "HDF5 Errors", "HDF5 Errors (for debugging)");
    return status;
}
