#pragma once

#include <QImage>

#include <cstdint>

class QIcon;
class QPainter;
class QRect;

namespace zyl {

// Image flags of the drawing operations.
enum PPImageFlags : int {
    kPPImageGrey = 0x0001,
    kPPImageDarken = 0x0002,
    kPPImageLighten = 0x0004,
    kPPImageSingleColour = 0x0008,
    kPPImageShadow = 0x0100,
    kPPImageBlurredShadow = 0x0200,
    kPPImageInvert = 0x8000,
};

// The drawing toolbox of the HTML drawer and the tip window: background
// effects, colour arithmetic, blends, shadows under a mask, images with
// colour effects, strips, tiles and styled frames. Pixels are ARGB32 and
// colours 0x00BBGGRR. Images composite by their alpha, so a transparent
// colour becomes alpha 0 and a blend over transparent pixels stays partly
// transparent.
class CPPDrawManager {
  public:
    // Effects 1..15 draw gradients and patterns; any other fills solid with
    // the begin colour.
    void FillBackgroundEffect(QImage &target, int effect, const QRect &rect, std::uint32_t begin,
                              std::uint32_t middle, std::uint32_t end, int granularity,
                              int colouring);
    static void DrawGradient(QImage &target, const QRect &rect, std::uint32_t first,
                             std::uint32_t second, bool horizontal);
    // The pattern effects 7..15 as an 8-bit image over a 256-entry colour
    // table; kept until the next call.
    const QImage &RenderPatternEffect(int width, int height, int effect, int granularity,
                                      int colouring, std::uint32_t begin, std::uint32_t middle,
                                      std::uint32_t end);

    static std::uint32_t ScaleColor(std::uint32_t colour, double factor);
    static std::uint32_t BrightenColor(std::uint32_t colour, double factor);
    static std::uint32_t MixColors(std::uint32_t colour1, double factor1, std::uint32_t colour2,
                                   double factor2);

    static void BlendCopy(QImage &target, int x, int y, int width, int height, const QImage &source,
                          int sourceX, int sourceY, int percent);
    static void BlendBySourceAlpha(QImage &target, int x, int y, int width, int height,
                                   const QImage &source, int sourceX, int sourceY);
    // Darkens the target through the mask's first (blue) byte: white leaves a
    // pixel, black makes it black.
    static void ShadowUnderMask(QImage &target, int x, int y, int width, int height,
                                const QImage &mask, bool blurred, int depthX, int depthY);
    static QImage RecolorImage(const QImage &bitmap, int width, int height, int flags,
                               bool useTransparentColour, std::uint32_t transparentColour,
                               std::uint32_t replacementColour);
    static void DrawImageWithEffects(QImage &target, int x, int y, int width, int height,
                                     const QImage &bitmap, bool useTransparentColour,
                                     std::uint32_t transparentColour, int flags, bool shadowRoom,
                                     int shadowDx, int shadowDy, int depthX, int depthY,
                                     std::uint32_t colour);
    static void DrawIconWithEffects(QImage &target, int x, int y, int width, int height,
                                    const QIcon &icon, int flags, bool shadowRoom, int shadowDx,
                                    int shadowDy, int depthX, int depthY, std::uint32_t colour);
    static void DrawStripFrame(QImage &target, int x, int y, int width, int height,
                               const QImage &strip, int frameIndex, int frameWidth, int frameHeight,
                               bool useTransparentColour, std::uint32_t transparentColour,
                               int flags, bool shadowRoom, int shadowDx, int shadowDy, int depthX,
                               int depthY, std::uint32_t colour);
    static void TileCopy(QImage &target, int x, int y, int width, int height, const QImage &source,
                         int sourceX, int sourceY, int tileWidth, int tileHeight);
    // Style 0 or a width of 0 draws nothing; 2 dashed, 3 dotted, 4 dash-dot,
    // 5 dash-dot-dot, 6 double, any other solid.
    static void DrawFrameRect(QPainter &painter, const QRect &rect, std::uint32_t topLeft,
                              std::uint32_t bottomRight, int style, int width);
    static void DrawStyledLine(QPainter &painter, int x1, int y1, int x2, int y2,
                               std::uint32_t colour, int style, int width);
    // The icon's natural size; (0, 0) for a null icon.
    static QSize GetIconSize(const QIcon &icon);

  private:
    QImage m_pattern;
};

} // namespace zyl
