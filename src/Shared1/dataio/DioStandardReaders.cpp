// The readers that answer companion files and archives with a message
// naming what to open instead, and the fallback that hands any file the GIS
// library reads to the image and GIS layer import. They register during
// static initialisation, before any read.
#include "Shared1/dataio/DioRegistryImpl.h"

#include "Shared1/filesystem/PathParts.h"

namespace zyl {

namespace {

DioReaderCheck AnswerWith(int code, const std::string &message) {
    return [code, message](const std::shared_ptr<DioReaderArg> &arg) {
        DioAddError(code, message, arg->GetErrors());
        return false;
    };
}

bool RegisterStandardReaders() {
    const auto registry = DioRegistryImpl::Instance();
    const std::string images = "Please open the .bmp, img, jpeg, jpg, png, tif, or tiff file of "
                               "the same name.";
    const std::string jpeg = "Please open the .jpeg or .jpg file of the same name.";
    const struct {
        const char *name;
        int type;
        std::string message;
    } companions[] = {
        {"world", DIO_TYPE_WORLD, images},
        {"wld", DIO_TYPE_WORLD, images},
        {"tfw", DIO_TYPE_TFW, "Please open the .tif or .tiff file of the same name."},
        {"mid", DIO_TYPE_MAPINFO_DATA, "Please open the .mif file of the same name."},
        {"jpgw", DIO_TYPE_JPGW, jpeg},
        {"jgw", DIO_TYPE_JGW, jpeg},
        {"hdr", DIO_TYPE_FLOAT_GRID_HEADER, "Please open the .flt file of the same name."},
    };
    for (const auto &companion : companions)
        registry->Register(DioMakeReader(companion.name, companion.type, nullptr,
                                         AnswerWith(4, companion.message), nullptr, false, nullptr,
                                         "", ""));

    const DioReaderCheck extractFirst = AnswerWith(3, "Please extract files before loading them.");
    for (const char *archive :
         {"zip",  "z",    "xz",  "xar",   "wim", "vhd",      "txz", "tpz", "tgz",
          "tbz2", "tbz",  "taz", "tar",   "swm", "squashfs", "rpm", "rar", "ntfs",
          "lzma", "lzh",  "lha", "iso",   "hfs", "gzip",     "gz",  "fat", "dmg",
          "deb",  "cpio", "cab", "bzip2", "bz2", "arj",      "7z",  "001"})
        registry->Register(DioMakeReader(archive, DIO_TYPE_ARCHIVE, nullptr, extractFirst, nullptr,
                                         false, nullptr, "", ""));

    const auto canRead = [](const std::shared_ptr<DioReaderArg> &arg) {
        const auto &isGisType = GetDioRegistryHooks().isGisSdkFileType;
        return isGisType && isGisType(zyl_filesystem::FilenameFromPath(arg->GetFileName()));
    };
    const auto read = [](const std::shared_ptr<DioReaderArg> &arg) {
        const auto &hooks = GetDioRegistryHooks();
        if (hooks.debugOutput)
            hooks.debugOutput("DioGlobalMapperRead: " +
                              zyl_filesystem::FilenameFromPath(arg->GetFileName()) + "\n");
        return hooks.importImageFile && hooks.importImageFile(arg->GetFileName(), true);
    };
    registry->Register(
        DioMakeReader("GM", DIO_TYPE_NONE, canRead, read, nullptr, true, nullptr, "", ""));
    return true;
}

[[maybe_unused]] const bool registered = RegisterStandardReaders();

} // namespace

} // namespace zyl
