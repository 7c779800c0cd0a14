#pragma once

#include "zydf/ZfHid.h"

#include <string>

// Opening, creating and closing model data files through a process-wide
// cache: every open or create of a name already open hands out the same
// identifier and counts up; the close that counts down to zero closes the
// file. Names are compared as given, case and separators included.

// 1 on a cache hit, else the result of zfOpenFile. Never throws.
zf_hid_t zwOpenFile(const char *name, zf_hid_t *file, bool readOnly);
// 1 on a cache hit (nothing created or truncated), else the identifier of the
// new file; throws zyl::ZYFileError when it cannot be created.
zf_hid_t zwCreateFile(const char *name, zf_hid_t *file, bool overwrite);
zf_hid_t zwCreateFile(const std::string &name, zf_hid_t *file, bool overwrite);
// The close status, or 1 when the cache only counted down (or does not hold
// the file); throws zyl::ZYFileError when the close fails, which includes a
// created file that was abandoned and so did not replace its target.
int zwCloseFile(zf_hid_t file);
// Gives up a file being created: its last close removes it and keeps the
// earlier file. 1 when file is being created, else 0.
int zwAbandonFile(zf_hid_t file);

bool zwiFindOpenFile(const char *name, zf_hid_t *file);
void zwiRegisterOpenFile(const char *name, zf_hid_t file);
int zwiReleaseOpenFile(zf_hid_t file);
