#pragma once

#include "zydf/ZfHid.h"

// Files of the model data file: a root dataset "File Type" ("Zydf") and
// "File Version" (99.99) mark them.
//
// A created file is written beside its target under a new, unique name; its
// last close flushes it and renames it over the target, so an earlier file
// is replaced whole or not at all. A file abandoned before its close (see
// zfAbandonFile) is removed instead and the target stays as it was. Files
// opened for writing are edited in place.

// The handle, also stored through file, or a negative result. Without
// overwrite an existing target is refused.
zf_hid_t zfCreateFile(const char *path, zf_hid_t *file, bool overwrite);
// The handle, ZF_ERR_NOT_HDF5 (file then -1) or ZF_ERR_FILE_TYPE.
zf_hid_t zfOpenFile(const char *path, zf_hid_t *file, bool readOnly);
// Negative when the close fails or when a created file was abandoned or could
// not replace its target; the earlier target is then untouched.
int zfCloseFile(zf_hid_t file);
// Marks the created file holding object (a file, group or dataset) as failed:
// its close removes it and keeps the earlier target. 1 when object lies in a
// file being created, else 0 (nothing to keep: files opened for writing are
// edited in place).
int zfAbandonFile(zf_hid_t object);
