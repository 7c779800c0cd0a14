#pragma once

#include "platform/mfc/CString.h"
#include "zydf/ZfHid.h"

// How the data-file wrapper turns library statuses into exceptions, and the
// library's collected error lines into a text for the user.

// Throws zyl::ZYFileError when status is negative; returns it otherwise.
int zwCheckResult(int status);
// The same for a call on object: its file, when it is being created, is
// abandoned first, so a failed save never replaces the earlier file.
int zwCheckResult(int status, zf_hid_t object);
// The same for a call that answers a handle.
zf_hid_t zwCheckHandle(zf_hid_t handle, zf_hid_t object);
// Abandons the file of object (see zfAbandonFile) and throws zyl::ZYFileError.
[[noreturn]] void zwiThrowFileError(zf_hid_t object);

// Replaces text with "ZYDF errors:" and the library's lines (count -1: all it
// holds); count 0 or less leaves text alone. 1 or the copy's status.
int zwiGetErrorText(int count, CString &text);
// Shows the text of zwiGetErrorText when the library holds error lines.
int zwiReportErrors(int count);
