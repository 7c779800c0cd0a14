#pragma once

#include <cstdio>
#include <minizip/ioapi.h>

// How the ZIP library opens and closes the archive files it reads and
// writes.
namespace zyl_zip {

// Files opened by name, close-on-exec so that no child process started
// meanwhile inherits them.
zlib_filefunc64_def CloseOnExecFiles();

// The one stream given, opened and owned by the caller: the library's
// "open" takes it whatever the name, and its "close" only flushes.
zlib_filefunc64_def BorrowedStreamFiles(std::FILE *stream);

} // namespace zyl_zip
