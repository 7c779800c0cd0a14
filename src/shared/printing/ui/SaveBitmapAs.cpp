#include "shared/printing/ui/SaveBitmapAs.h"

#include "Shared1/filesystem/NativePath.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "Shared1/opengl/GlBits.h"
#include "Shared1/opengl/ui/BmpToGlBits.h"
#include "Shared1/qt/TextConversion.h"
#include "shared/general/gnProgressScope.h"

#include <QImage>
#include <QImageWriter>

namespace zyl::zyl_printing {

namespace {

const char *MimeTypeOfPictureKind(int kind) {
    switch (kind) {
    case 2:
        return "image/bmp";
    case 3:
        return "image/jpeg";
    case 4:
        return "image/png";
    case 5:
        return "image/tiff";
    default:
        return nullptr;
    }
}

QImage KeyedImage(const QImage &picture, std::uint32_t colour) {
    const QRgb key = qRgb(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                          static_cast<int>((colour >> 16) & 0xFF));
    QImage keyed = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < keyed.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            const QRgb opaque = row[x] | 0xFF000000u;
            row[x] = opaque == key ? (opaque & 0x00FFFFFFu) : opaque;
        }
    }
    return keyed;
}

} // namespace

bool FindImageEncoder(int kind, QByteArray &format) {
    const char *mimeType = MimeTypeOfPictureKind(kind);
    if (!mimeType || !QImageWriter::supportedMimeTypes().contains(mimeType))
        return false;
    const QList<QByteArray> formats = QImageWriter::imageFormatsForMimeType(mimeType);
    if (formats.isEmpty())
        return false;
    format = formats.front();
    return true;
}

bool SaveBitmapAs(const char *fileName, zyl::opengl::GlBits &bits, int kind, int quality,
                  std::uint32_t colour, bool transparent) {
    QByteArray format;
    if (!fileName || !FindImageEncoder(kind, format))
        return false;
    gnProgressScope progress;
    progress.Start();

    std::filesystem::path native;
    if (!zyl_filesystem::NativePath(fileName, native))
        return false;

    QImage picture = zyl::opengl::ImageFromGlBits(bits);
    if (kind == 4 && transparent) {
        // Only 32-bit pictures have the key colour in every pixel's bytes;
        // others are keyed after conversion rather than read in 4-byte steps
        // past their rows.
        if (bits.GetBitCount() != 32)
            zyl::mfc::ShowMessage(3, "Error in function zyl::zyl_printing::SaveBitmapAs");
        picture = KeyedImage(picture, colour);
    }
    if (picture.isNull())
        return false;

    QImageWriter writer(zyl::qt::ToQString(native.string()), format);
    if (kind == 3)
        writer.setQuality(quality);
    return writer.write(picture);
}

} // namespace zyl::zyl_printing
