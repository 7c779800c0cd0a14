#include "shared/printing/ui/PrintPreview.h"

#include "Shared1/opengl/AddOns.h"
#include "Shared1/opengl/GlBits.h"
#include "Shared1/opengl/primitives/AttributeSet.h"
#include "shared/graphics/gl/grColors.h"
#include "shared/graphics/gl/grPen.h"
#include "shared/graphics/gl/grRasterState.h"
#include "shared/printing/ui/PrintSettings.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glu.h>

#include <algorithm>
#include <vector>

namespace zyl::zyl_printing {

namespace {

void DrawPreviewPicture(zyl::opengl::GlBits &picture, int xl, int yt, int yb, int xr, int lift) {
    int width = 0, height = 0;
    picture.GetSize(width, height);
    if (width <= 0 || height <= 0 || picture.GetBitCount() != 32)
        return;
    const double fit =
        std::min(static_cast<double>(yt - yb) / height, static_cast<double>(xr - xl) / width);
    const int fittedHeight = static_cast<int>(height * fit);
    const int fittedWidth = static_cast<int>(width * fit);
    if (fittedWidth <= 0 || fittedHeight <= 0)
        return;
    if (!zyl::opengl::AddOns::Get().WindowPos2i(xl + 1, yt + lift - fittedHeight))
        return;
    std::vector<std::uint8_t> scaled(static_cast<std::size_t>(fittedWidth) * fittedHeight * 4);
    gluScaleImage(GL_BGRA, width, height, GL_UNSIGNED_BYTE, picture.Pixels(), fittedWidth,
                  fittedHeight, GL_UNSIGNED_BYTE, scaled.data());
    zyl::opengl::dsp_att::PushGlAttribCounted(GL_DEPTH_BUFFER_BIT);
    glDepthMask(GL_FALSE);
    glDrawPixels(fittedWidth, fittedHeight, GL_BGRA, GL_UNSIGNED_BYTE, scaled.data());
    glPopAttrib();
}

} // namespace

void DrawPrintPreview(int a, int b, zyl::opengl::GlBits *picture) {
    const PrintSettings &settings = GetPrintSettings();
    if (settings.paperWidth <= 0 || settings.paperHeight <= 0)
        return;
    a -= 3;
    b -= 3;
    int pw, ph, x0, y0, x1, y1, lift;
    if (settings.paperWidth / settings.paperHeight > static_cast<double>(a) / b) {
        pw = a;
        ph = static_cast<int>(settings.paperHeight / settings.paperWidth * a);
        x0 = 0;
        y0 = static_cast<int>((b - ph) * 0.5);
        x1 = a;
        y1 = ph + y0;
        lift = 2;
    } else {
        ph = b;
        pw = static_cast<int>(settings.paperWidth / settings.paperHeight * b);
        x0 = static_cast<int>((a - pw) * 0.5);
        x1 = pw + x0;
        y0 = 0;
        y1 = b;
        lift = 1;
    }
    const double sx = (pw - 3) / settings.paperWidth;
    const double sy = (ph - 3) / settings.paperHeight;

    grSetColorRGB(zyl::Color4{255, 255, 255, 0});
    grFillRect(x0, y0, x1 - x0, y1 - y0);

    grSetLineStyle(0, 1);
    grSetColorRGB(zyl::Color4{192, 192, 192, 0});
    const int xl = static_cast<int>(sx * settings.leftMargin + x0);
    const int xr = static_cast<int>(x1 - sx * settings.rightMargin);
    grMoveTo(xl, b - y0);
    grLineTo(xl, b - y1);
    grMoveTo(xr, b - y0);
    grLineTo(xr, b - y1);
    const int yt = static_cast<int>(y1 - sy * settings.topMargin);
    const int yb = static_cast<int>(sy * settings.bottomMargin + y0);
    grMoveTo(a - x0, yt);
    grLineTo(a - x1, yt);
    grMoveTo(a - x0, yb);
    grLineTo(a - x1, yb);

    grSetColorRGB(zyl::Color4{0, 0, 0, 0});
    grMoveTo(x0, y0);
    grLineTo(x0, y1 - 1);
    grLineTo(x1 - 1, y1 - 1);
    grLineTo(x1 - 1, y0);
    grLineTo(x0, y0);
    grFillRect(x0 + 3, y1, pw, 3);
    grFillRect(x1, y0 + 3, 3, ph);

    if (!picture) {
        grFillRect(xl, b - yt, static_cast<int>(sx * settings.xScale * settings.pictureWidth + 3),
                   static_cast<int>(sy * settings.yScale * settings.pictureHeight + 3));
        grFlush();
        return;
    }
    grFlush();
    DrawPreviewPicture(*picture, xl, yt, yb, xr, lift);
}

} // namespace zyl::zyl_printing
