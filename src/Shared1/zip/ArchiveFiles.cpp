#include "Shared1/zip/ArchiveFiles.h"

#include <string>

namespace zyl_zip {

namespace {

voidpf OpenCloseOnExec(voidpf, const void *name, int mode) {
    if (!name)
        return nullptr;
    const char *fopenMode = nullptr;
    if ((mode & ZLIB_FILEFUNC_MODE_READWRITEFILTER) == ZLIB_FILEFUNC_MODE_READ)
        fopenMode = "rbe";
    else if (mode & ZLIB_FILEFUNC_MODE_EXISTING)
        fopenMode = "r+be";
    else if (mode & ZLIB_FILEFUNC_MODE_CREATE)
        fopenMode = "wbe";
    return fopenMode ? std::fopen(static_cast<const char *>(name), fopenMode) : nullptr;
}

voidpf TakeBorrowedStream(voidpf stream, const void *, int) { return stream; }

int FlushBorrowedStream(voidpf, voidpf stream) {
    return std::fflush(static_cast<std::FILE *>(stream)) == 0 ? 0 : EOF;
}

} // namespace

zlib_filefunc64_def CloseOnExecFiles() {
    zlib_filefunc64_def files{};
    fill_fopen64_filefunc(&files);
    files.zopen64_file = &OpenCloseOnExec;
    return files;
}

zlib_filefunc64_def BorrowedStreamFiles(std::FILE *stream) {
    zlib_filefunc64_def files{};
    fill_fopen64_filefunc(&files);
    files.zopen64_file = &TakeBorrowedStream;
    files.zclose_file = &FlushBorrowedStream;
    files.opaque = stream;
    return files;
}

} // namespace zyl_zip
