#include "Shared1/latlon/GisSdkJpeg.h"

#include "Shared1/latlon/GisSdkLayers.h"

#include <cpl_string.h>
#include <cpl_vsi.h>
#include <gdal.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

namespace {

void RegisterJpegDrivers() {
    static std::once_flag registered;
    std::call_once(registered, [] { GDALAllRegister(); });
}

std::string UniqueJpegMemoryPath() {
    static std::atomic<unsigned long> counter{0};
    return "/vsimem/yvd_jpeg_" + std::to_string(++counter) + ".jpg";
}

std::string MemoryBandOption(const char *key, long long value) {
    return std::string(key) + "=" + std::to_string(value);
}

// The rows are read through the memory driver in place: each colour band
// points at its byte of the first stored row from the top, and a negative
// line step walks the bottom-up rows downwards.
GDALDatasetH WrapBottomUpBgra(const std::uint8_t *a_pixels, int a_width, int a_height) {
    GDALDriverH memory = GDALGetDriverByName("MEM");
    if (!memory)
        return nullptr;
    GDALDatasetH dataset = GDALCreate(memory, "", a_width, a_height, 0, GDT_Byte, nullptr);
    if (!dataset)
        return nullptr;
    const long long rowBytes = 4LL * a_width;
    const std::uint8_t *topRow = a_pixels + rowBytes * (a_height - 1);
    constexpr int kByteOfRgb[] = {2, 1, 0};
    for (int byte : kByteOfRgb) {
        char pointer[64];
        std::snprintf(pointer, sizeof pointer, "DATAPOINTER=%p",
                      static_cast<const void *>(topRow + byte));
        const std::string pixelStep = MemoryBandOption("PIXELOFFSET", 4);
        const std::string lineStep = MemoryBandOption("LINEOFFSET", -rowBytes);
        const char *options[] = {pointer, pixelStep.c_str(), lineStep.c_str(), nullptr};
        if (GDALAddBand(dataset, GDT_Byte, const_cast<char **>(options)) != CE_None) {
            GDALClose(dataset);
            return nullptr;
        }
    }
    return dataset;
}

} // namespace

int GM_EncodeJpeg(const std::uint8_t *a_pixels, int a_width, int a_height, int a_quality,
                  std::vector<std::uint8_t> &a_jpeg) {
    a_jpeg.clear();
    if (!a_pixels || a_width <= 0 || a_height <= 0)
        return GM_ERROR_FAILED;
    RegisterJpegDrivers();
    GDALDriverH jpeg = GDALGetDriverByName("JPEG");
    GDALDatasetH source = WrapBottomUpBgra(a_pixels, a_width, a_height);
    if (!jpeg || !source) {
        if (source)
            GDALClose(source);
        return GM_ERROR_FAILED;
    }
    const std::string path = UniqueJpegMemoryPath();
    const std::string quality = "QUALITY=" + std::to_string(a_quality);
    const char *options[] = {a_quality < 0 ? nullptr : quality.c_str(), nullptr};
    GDALDatasetH written = GDALCreateCopy(jpeg, path.c_str(), source, FALSE,
                                          const_cast<char **>(options), nullptr, nullptr);
    GDALClose(source);
    int result = GM_ERROR_FAILED;
    if (written) {
        GDALClose(written);
        vsi_l_offset size = 0;
        const GByte *bytes = VSIGetMemFileBuffer(path.c_str(), &size, FALSE);
        if (bytes && size > 0) {
            a_jpeg.assign(bytes, bytes + size);
            result = 0;
        }
    }
    VSIUnlink(path.c_str());
    return result;
}
