// An image's companion file: read as a world file and as a registration
// file, found beside an image under every companion name, and a registration
// read from it written back as a world file.
#include "FuzzTarget.h"

#include "Shared1/dataio/ioexception.h"
#include "shared/image/WorldFiles.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string world = yvd_fuzz::WriteScratchFile("image.wld", data, size);
    const std::string registration = yvd_fuzz::WriteScratchFile("image.img", data, size);
    zyl::Image2::RegistrationPoints points;
    if (zyl::Image2::ReadWorldFile(world, points, 640, 480)) {
        if (points.type != 2)
            yvd_fuzz::Fail("a world file reads as three points");
        zyl::Image2::WriteWorldFile(yvd_fuzz::Scratch() + "/written.wld", 640, 480, points, 1);
    }
    try {
        std::string named = registration;
        zyl::Image2::RegistrationPoints registered;
        if (zyl::Image2::ReadRegistrationFile(named, registered, 480))
            zyl::Image2::WriteWorldFile(yvd_fuzz::Scratch() + "/registered.wld", 640, 480,
                                        registered, 1);
        std::string found;
        if (zyl::Image2::FindWorldFile(yvd_fuzz::Scratch() + "/image.tif", found) < 0 &&
            !found.empty())
            yvd_fuzz::Fail("no companion leaves a path");
    } catch (const zyl::ioexception &) {
    }
    return 0;
}
