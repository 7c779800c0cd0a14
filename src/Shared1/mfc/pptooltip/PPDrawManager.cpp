#include "Shared1/mfc/pptooltip/PPDrawManager.h"

#include "Shared1/mfc/pptooltip/PPColorMath.h"
#include "Shared1/util/Random15.h"

#include <QIcon>
#include <QPainter>
#include <QPen>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zyl {

namespace {

QRgb PPPixelOf(std::uint32_t colour) {
    return qRgb(PPRed(colour), PPGreen(colour), PPBlue(colour));
}

std::uint32_t PPColorOfPixel(QRgb pixel) { return PPRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)); }

int PPMixChannel(int channel1, double factor1, int channel2, double factor2) {
    return static_cast<int>(channel1 * factor1 + channel2 * factor2) & 0xFF;
}

// Colour and alpha mixed alike, so a blend over transparent pixels is partly
// transparent.
QRgb PPMixPixels(QRgb pixel1, double factor1, QRgb pixel2, double factor2) {
    return qRgba(PPMixChannel(qRed(pixel1), factor1, qRed(pixel2), factor2),
                 PPMixChannel(qGreen(pixel1), factor1, qGreen(pixel2), factor2),
                 PPMixChannel(qBlue(pixel1), factor1, qBlue(pixel2), factor2),
                 PPMixChannel(qAlpha(pixel1), factor1, qAlpha(pixel2), factor2));
}

// The area of a copy clipped to both images: target and source corners and
// the size, all moved together.
struct PPCopyArea {
    int x, y, sourceX, sourceY, width, height;
};

bool PPClipCopy(PPCopyArea &area, const QImage &target, const QImage &source) {
    const int shiftX = std::max({0, -area.x, -area.sourceX});
    const int shiftY = std::max({0, -area.y, -area.sourceY});
    area.x += shiftX;
    area.sourceX += shiftX;
    area.width -= shiftX;
    area.y += shiftY;
    area.sourceY += shiftY;
    area.height -= shiftY;
    area.width = std::min({area.width, target.width() - area.x, source.width() - area.sourceX});
    area.height = std::min({area.height, target.height() - area.y, source.height() - area.sourceY});
    return area.width > 0 && area.height > 0;
}

template <typename Combine>
void PPCombineInto(QImage &target, int x, int y, int width, int height, const QImage &source,
                   int sourceX, int sourceY, Combine combine) {
    if (target.isNull() || source.isNull())
        return;
    PPCopyArea area{x, y, sourceX, sourceY, width, height};
    if (!PPClipCopy(area, target, source))
        return;
    const QImage from = source.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < area.height; ++row) {
        const auto *in = reinterpret_cast<const QRgb *>(from.constScanLine(area.sourceY + row));
        auto *out = reinterpret_cast<QRgb *>(target.scanLine(area.y + row));
        for (int column = 0; column < area.width; ++column)
            out[area.x + column] = combine(in[area.sourceX + column], out[area.x + column]);
    }
}

void PPFillRect(QImage &target, const QRect &rect, QRgb pixel) {
    const QRect area = rect.intersected(target.rect());
    for (int row = area.top(); row <= area.bottom(); ++row) {
        auto *line = reinterpret_cast<QRgb *>(target.scanLine(row));
        std::fill(line + area.left(), line + area.right() + 1, pixel);
    }
}

int PPCube16384(int value) { return value * value * value / 16384; }

} // namespace

void CPPDrawManager::FillBackgroundEffect(QImage &target, int effect, const QRect &rect,
                                          std::uint32_t begin, std::uint32_t middle,
                                          std::uint32_t end, int granularity, int colouring) {
    const int w = rect.width();
    const int h = rect.height();
    const QRect leftHalf(rect.x(), rect.y(), w / 2, h);
    const QRect rightHalf(rect.x() + w / 2, rect.y(), w - w / 2, h);
    const QRect topHalf(rect.x(), rect.y(), w, h / 2);
    const QRect bottomHalf(rect.x(), rect.y() + h / 2, w, h - h / 2);
    switch (effect) {
    case 1:
    case 2:
        DrawGradient(target, rect, begin, end, effect == 1);
        break;
    case 3:
        DrawGradient(target, leftHalf, begin, end, true);
        DrawGradient(target, rightHalf, end, begin, true);
        break;
    case 4:
        DrawGradient(target, topHalf, begin, end, false);
        DrawGradient(target, bottomHalf, end, begin, false);
        break;
    case 5:
        DrawGradient(target, leftHalf, begin, middle, true);
        DrawGradient(target, rightHalf, middle, end, true);
        break;
    case 6:
        DrawGradient(target, topHalf, begin, middle, false);
        DrawGradient(target, bottomHalf, middle, end, false);
        break;
    default:
        if (effect >= 7 && effect <= 15) {
            const QImage &pattern =
                RenderPatternEffect(w, h, effect, granularity, colouring, begin, middle, end);
            if (!pattern.isNull())
                PPCombineInto(target, rect.x(), rect.y(), w, h, pattern, 0, 0,
                              [](QRgb in, QRgb) { return in; });
        } else {
            PPFillRect(target, rect, PPPixelOf(begin));
        }
        break;
    }
}

void CPPDrawManager::DrawGradient(QImage &target, const QRect &rect, std::uint32_t first,
                                  std::uint32_t second, bool horizontal) {
    const int size = horizontal ? rect.width() : rect.height();
    const auto channel = [](int a, int b, int k) { return (a * (64 - k) + b * k) / 64; };
    for (int k = 0; k < 64; ++k) {
        const int from = k * size / 64;
        const int to = (k + 1) * size / 64;
        if (to <= from)
            continue;
        const QRgb pixel = qRgb(channel(PPRed(first), PPRed(second), k),
                                channel(PPGreen(first), PPGreen(second), k),
                                channel(PPBlue(first), PPBlue(second), k));
        PPFillRect(target,
                   horizontal ? QRect(rect.x() + from, rect.y(), to - from, rect.height())
                              : QRect(rect.x(), rect.y() + from, rect.width(), to - from),
                   pixel);
    }
}

const QImage &CPPDrawManager::RenderPatternEffect(int width, int height, int effect,
                                                  int granularity, int colouring,
                                                  std::uint32_t begin, std::uint32_t middle,
                                                  std::uint32_t end) {
    m_pattern = QImage();
    if (width <= 0 || height <= 0)
        return m_pattern;
    m_pattern = QImage(width, height, QImage::Format_Indexed8);
    if (m_pattern.isNull())
        return m_pattern;

    std::vector<std::uint32_t> palette(256);
    const auto blend = [](std::uint32_t a, int fa, std::uint32_t b, int fb) {
        return PPRgb((PPRed(a) * fa + PPRed(b) * fb) / 128,
                     (PPGreen(a) * fa + PPGreen(b) * fb) / 128,
                     (PPBlue(a) * fa + PPBlue(b) * fb) / 128);
    };
    for (int e = 0; e <= 128; ++e)
        palette[e] = blend(end, 128 - e, middle, e);
    for (int i = 1; i <= 128; ++i)
        palette[127 + i] = blend(middle, 128 - i, begin, i);
    const int p = std::clamp(colouring, 0, 100);
    QVector<QRgb> table(256);
    for (int e = 0; e < 256; ++e) {
        const auto tint = [p](int colour, int entry) {
            return (colour * p + entry * (100 - p)) / 100;
        };
        table[e] =
            qRgb(tint(PPRed(begin), PPRed(palette[e])), tint(PPGreen(begin), PPGreen(palette[e])),
                 tint(PPBlue(begin), PPBlue(palette[e])));
    }
    m_pattern.setColorTable(table);

    const int w = width;
    const int h = height;
    const int g = granularity;
    const int t = std::max(32767 / std::max(2 * g, 1), 1);
    const auto noise = [t, g] { return util::Rand15() / t - g; };
    // Rows count from the bottom, as the pattern formulas are written.
    const auto at = [this, h](int i, int j) -> uchar & { return m_pattern.scanLine(h - 1 - j)[i]; };
    const auto set = [&at](int i, int j, int index) {
        at(i, j) = static_cast<uchar>(index & 0xFF);
    };
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            switch (effect) {
            case 7:
                set(i, j, 128 + noise());
                break;
            case 8: {
                const int r = (255 - 2 * g) / 2;
                set(i, j, j * r / h + (w - i) * r / w + g + noise());
                break;
            }
            case 9:
                set(i, j, g + j * (255 - 2 * g) / h + noise());
                break;
            case 10:
                set(i, j, g + (w - i) * (255 - 2 * g) / w + noise());
                break;
            case 11:
            case 12: {
                const int b = effect == 11 ? 255 * j / h - 127 : 255 * (w - i) / w - 127;
                set(i, j, (128 - g) * PPCube16384(b) / 128 + 128 + noise());
                break;
            }
            case 13: {
                const int r = 255 * j / h - 127;
                const int c = 255 * (w - i) / w - 127;
                const int d = std::clamp((PPCube16384(r) + PPCube16384(c)) * (128 - g) / 128 + 128,
                                         std::min(g, 255 - g), std::max(g, 255 - g));
                set(i, j, d + noise());
                break;
            }
            case 14: {
                const int e = 255 * j / h - 127;
                set(i, j, (64 - g) * PPCube16384(e) * 2 / 128 + 128 + noise());
                break;
            }
            default:
                set(i, j, 0);
                break;
            }
        }
    }
    if (effect == 14) {
        // Narrow or one-row strips have no rounded edge to shade.
        const int c = std::min(w / 6, 16);
        const int quarter = h * h / 4;
        if (c > 0 && quarter > 0) {
            for (int j = 0; j < h; ++j) {
                const int offset = c * (j - h / 2) * (j - h / 2) / quarter + w / 2 - c;
                for (int i = 0; i < w; ++i) {
                    const int x = i - w / 2;
                    if (offset < x)
                        set(i, j, g + 128 * (w - i) / c);
                    if (offset + x < 0)
                        set(i, j, (255 - g) - 128 * i / c);
                }
            }
        }
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i)
                set(i, j, at(i, j) + noise());
    } else if (effect == 15) {
        for (int stroke = 0; stroke < 200; ++stroke) {
            const int x0 = util::Rand15() / std::max(32767 / w, 1);
            const int y0 = util::Rand15() / std::max(32767 / h, 1);
            const int half = util::Rand15() / std::max(32767 / std::min(w, h), 1) / 2;
            const int e = util::Rand15() / 819;
            for (int k = 0; k < half; ++k) {
                // These coordinates count from the top row.
                const auto put = [&](int x, int y) {
                    if (x >= 0 && x < w && y >= 0 && y < h)
                        m_pattern.scanLine(y)[x] = static_cast<uchar>(e);
                };
                if (x0 - k > 0 && y0 + k < h)
                    put(x0 - k, y0 + k);
                if (x0 + k < w && y0 - k > 0)
                    put(w - x0 + k, y0 - k);
            }
        }
        const int r = (215 - 2 * g) / 2;
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i)
                set(i, j, at(i, j) + j * r / h + (w - i) * r / w + util::Rand15() / t);
    }
    return m_pattern;
}

std::uint32_t CPPDrawManager::ScaleColor(std::uint32_t colour, double factor) {
    if (factor < 0 || factor >= 1)
        return colour;
    return PPRgb(static_cast<int>(PPRed(colour) * factor),
                 static_cast<int>(PPGreen(colour) * factor),
                 static_cast<int>(PPBlue(colour) * factor));
}

std::uint32_t CPPDrawManager::BrightenColor(std::uint32_t colour, double factor) {
    if (factor <= 0 || factor > 1)
        return colour;
    const auto brighten = [factor](int channel) {
        return std::min(255, static_cast<int>(channel * (1 + factor)));
    };
    return PPRgb(brighten(PPRed(colour)), brighten(PPGreen(colour)), brighten(PPBlue(colour)));
}

std::uint32_t CPPDrawManager::MixColors(std::uint32_t colour1, double factor1,
                                        std::uint32_t colour2, double factor2) {
    return PPRgb(PPMixChannel(PPRed(colour1), factor1, PPRed(colour2), factor2),
                 PPMixChannel(PPGreen(colour1), factor1, PPGreen(colour2), factor2),
                 PPMixChannel(PPBlue(colour1), factor1, PPBlue(colour2), factor2));
}

void CPPDrawManager::BlendCopy(QImage &target, int x, int y, int width, int height,
                               const QImage &source, int sourceX, int sourceY, int percent) {
    if (percent >= 100) {
        PPCombineInto(target, x, y, width, height, source, sourceX, sourceY,
                      [](QRgb in, QRgb) { return in; });
        return;
    }
    const double share = std::max(percent, 0) / 100.0;
    PPCombineInto(target, x, y, width, height, source, sourceX, sourceY,
                  [share](QRgb in, QRgb out) { return PPMixPixels(in, share, out, 1 - share); });
}

void CPPDrawManager::BlendBySourceAlpha(QImage &target, int x, int y, int width, int height,
                                        const QImage &source, int sourceX, int sourceY) {
    PPCombineInto(target, x, y, width, height, source, sourceX, sourceY, [](QRgb in, QRgb out) {
        const double share = qAlpha(in) / 255.0;
        return PPMixPixels(in, share, out, 1 - share);
    });
}

void CPPDrawManager::ShadowUnderMask(QImage &target, int x, int y, int width, int height,
                                     const QImage &mask, bool blurred, int depthX, int depthY) {
    if (width <= 0 || height <= 0 || mask.isNull())
        return;
    std::vector<double> value(static_cast<std::size_t>(width) * height, 1.0);
    const QImage maskPixels = mask.convertToFormat(QImage::Format_ARGB32);
    if (blurred) {
        const int dx = depthX % 2 == 0 ? depthX + 1 : depthX;
        const int dy = depthY % 2 == 0 ? depthY + 1 : depthY;
        std::vector<int> level(value.size(), 255);
        if (width - dx > 0 && height - dy > 0) {
            const QImage shrunk = maskPixels.scaled(width - dx, height - dy, Qt::IgnoreAspectRatio,
                                                    Qt::FastTransformation);
            for (int row = 0; row < shrunk.height(); ++row)
                for (int column = 0; column < shrunk.width(); ++column)
                    level[static_cast<std::size_t>(row + dy / 2) * width + column + dx / 2] =
                        qBlue(shrunk.pixel(column, row));
        }
        // Box means by running sums, rows first, then columns; pixels outside
        // count as white.
        const auto boxSum = [](const std::vector<long> &line, int depth) {
            const int n = static_cast<int>(line.size());
            std::vector<long> prefix(n + 1, 0);
            for (int i = 0; i < n; ++i)
                prefix[i + 1] = prefix[i] + line[i];
            std::vector<long> sums(n);
            for (int i = 0; i < n; ++i) {
                const int from = i - depth / 2;
                const int to = i + depth / 2;
                const int inFrom = std::max(from, 0);
                const int inTo = std::min(to, n - 1);
                const long outside = 255L * (depth - (inTo - inFrom + 1));
                sums[i] = prefix[inTo + 1] - prefix[inFrom] + outside;
            }
            return sums;
        };
        std::vector<long> rows(value.size());
        for (int row = 0; row < height; ++row) {
            std::vector<long> line(level.begin() + static_cast<long>(row) * width,
                                   level.begin() + static_cast<long>(row + 1) * width);
            const std::vector<long> sums = boxSum(line, dx);
            std::copy(sums.begin(), sums.end(), rows.begin() + static_cast<long>(row) * width);
        }
        for (int column = 0; column < width; ++column) {
            std::vector<long> line(height);
            for (int row = 0; row < height; ++row)
                line[row] = rows[static_cast<std::size_t>(row) * width + column];
            const std::vector<long> sums = boxSum(line, dy);
            for (int row = 0; row < height; ++row)
                value[static_cast<std::size_t>(row) * width + column] =
                    static_cast<double>(sums[row]) / (static_cast<double>(dx) * dy) / 255.0;
        }
    } else {
        for (int row = 0; row < std::min(height, maskPixels.height()); ++row)
            for (int column = 0; column < std::min(width, maskPixels.width()); ++column)
                value[static_cast<std::size_t>(row) * width + column] =
                    qBlue(maskPixels.pixel(column, row)) / 255.0;
    }
    for (int row = 0; row < height; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= target.height())
            continue;
        auto *line = reinterpret_cast<QRgb *>(target.scanLine(ty));
        for (int column = 0; column < width; ++column) {
            const int tx = x + column;
            if (tx < 0 || tx >= target.width())
                continue;
            // Black laid over the pixel with the shadow's opacity: an opaque
            // pixel is scaled by the value, a transparent one turns to shadow.
            const double keep = value[static_cast<std::size_t>(row) * width + column];
            const QRgb pixel = line[tx];
            const std::uint32_t scaled = ScaleColor(PPColorOfPixel(pixel), keep);
            const int alpha = static_cast<int>(qAlpha(pixel) * keep + 255 * (1 - keep));
            line[tx] = qRgba(PPRed(scaled), PPGreen(scaled), PPBlue(scaled), alpha);
        }
    }
}

QImage CPPDrawManager::RecolorImage(const QImage &bitmap, int width, int height, int flags,
                                    bool useTransparentColour, std::uint32_t transparentColour,
                                    std::uint32_t replacementColour) {
    if (bitmap.isNull() || width <= 0 || height <= 0)
        return {};
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    const QImage source = bitmap.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < std::min(height, source.height()); ++row) {
        const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(row));
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(row));
        for (int column = 0; column < std::min(width, source.width()); ++column) {
            const QRgb pixel = in[column];
            std::uint32_t colour = PPColorOfPixel(pixel);
            int alpha = qAlpha(pixel);
            if (alpha == 0 || (useTransparentColour && colour == transparentColour)) {
                colour = 0;
                alpha = 0;
            } else {
                if (flags & kPPImageGrey) {
                    const int grey = static_cast<int>(
                        0.587 * PPGreen(colour) + 0.299 * PPRed(colour) + 0.114 * PPBlue(colour));
                    colour = PPRgb(grey, grey, grey);
                }
                if (flags & kPPImageDarken)
                    colour = ScaleColor(colour, 0.75);
                if (flags & kPPImageLighten)
                    colour = BrightenColor(colour, 0.25);
                if (flags & kPPImageSingleColour)
                    colour = replacementColour;
            }
            if (flags & kPPImageInvert)
                colour = ~colour & 0xFFFFFF;
            out[column] = qRgba(PPRed(colour), PPGreen(colour), PPBlue(colour), alpha);
        }
    }
    return image;
}

void CPPDrawManager::DrawImageWithEffects(QImage &target, int x, int y, int width, int height,
                                          const QImage &bitmap, bool useTransparentColour,
                                          std::uint32_t transparentColour, int flags,
                                          bool shadowRoom, int shadowDx, int shadowDy, int depthX,
                                          int depthY, std::uint32_t colour) {
    if (bitmap.isNull() || width <= 0 || height <= 0)
        return;
    const QImage copy =
        bitmap.size() == QSize(width, height)
            ? bitmap
            : bitmap.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QImage image =
        RecolorImage(copy, width, height, flags, useTransparentColour, transparentColour, colour);
    if (image.isNull())
        return;
    if (shadowRoom) {
        if (flags & (kPPImageShadow | kPPImageBlurredShadow)) {
            const QImage shadowMask =
                RecolorImage(copy, width, height, kPPImageSingleColour | kPPImageInvert,
                             useTransparentColour, transparentColour, ~colour & 0xFFFFFF);
            ShadowUnderMask(target, x + shadowDx, y + shadowDy, width, height, shadowMask,
                            (flags & kPPImageBlurredShadow) != 0, depthX, depthY);
        } else {
            x += shadowDx;
            y += shadowDy;
        }
    }
    BlendBySourceAlpha(target, x, y, width, height, image, 0, 0);
}

void CPPDrawManager::DrawIconWithEffects(QImage &target, int x, int y, int width, int height,
                                         const QIcon &icon, int flags, bool shadowRoom,
                                         int shadowDx, int shadowDy, int depthX, int depthY,
                                         std::uint32_t colour) {
    if (icon.isNull() || width <= 0 || height <= 0)
        return;
    // An icon's own alpha is its mask.
    DrawImageWithEffects(target, x, y, width, height, icon.pixmap(width, height).toImage(), false,
                         0, flags, shadowRoom, shadowDx, shadowDy, depthX, depthY, colour);
}

void CPPDrawManager::DrawStripFrame(QImage &target, int x, int y, int width, int height,
                                    const QImage &strip, int frameIndex, int frameWidth,
                                    int frameHeight, bool useTransparentColour,
                                    std::uint32_t transparentColour, int flags, bool shadowRoom,
                                    int shadowDx, int shadowDy, int depthX, int depthY,
                                    std::uint32_t colour) {
    if (strip.isNull() || frameWidth <= 0 || frameHeight <= 0)
        return;
    const int columns = strip.width() / frameWidth;
    const int rows = strip.height() / frameHeight;
    if (columns == 0 || rows == 0 || frameIndex < 0 || frameIndex >= columns * rows)
        return;
    const QImage frame = strip.copy((frameIndex % columns) * frameWidth,
                                    (frameIndex / columns) * frameHeight, frameWidth, frameHeight);
    DrawImageWithEffects(target, x, y, width, height, frame, useTransparentColour,
                         transparentColour, flags, shadowRoom, shadowDx, shadowDy, depthX, depthY,
                         colour);
}

void CPPDrawManager::TileCopy(QImage &target, int x, int y, int width, int height,
                              const QImage &source, int sourceX, int sourceY, int tileWidth,
                              int tileHeight) {
    if (tileWidth <= 0 || tileHeight <= 0)
        return;
    for (int top = 0; top < height; top += tileHeight)
        for (int left = 0; left < width; left += tileWidth)
            PPCombineInto(target, x + left, y + top, std::min(tileWidth, width - left),
                          std::min(tileHeight, height - top), source, sourceX, sourceY,
                          [](QRgb in, QRgb) { return in; });
}

namespace {

QPen PPStyledPen(std::uint32_t colour, int style, int width) {
    Qt::PenStyle penStyle = Qt::SolidLine;
    switch (style) {
    case 2:
        penStyle = Qt::DashLine;
        break;
    case 3:
        penStyle = Qt::DotLine;
        break;
    case 4:
        penStyle = Qt::DashDotLine;
        break;
    case 5:
        penStyle = Qt::DashDotDotLine;
        break;
    default:
        break;
    }
    return QPen(QColor(PPRed(colour), PPGreen(colour), PPBlue(colour)), width, penStyle,
                Qt::SquareCap, Qt::MiterJoin);
}

} // namespace

void CPPDrawManager::DrawFrameRect(QPainter &painter, const QRect &rect, std::uint32_t topLeft,
                                   std::uint32_t bottomRight, int style, int width) {
    if (style == 0 || width <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const auto frame = [&](int inset) {
        const int half = width / 2 + inset;
        const int left = rect.left() + half;
        const int top = rect.top() + half;
        const int right = rect.x() + rect.width() - 1 - half;
        const int bottom = rect.y() + rect.height() - 1 - half;
        painter.setPen(PPStyledPen(topLeft, style, width));
        painter.drawPolyline(
            QPolygon({QPoint(left, bottom), QPoint(left, top), QPoint(right, top)}));
        painter.setPen(PPStyledPen(bottomRight, style, width));
        painter.drawPolyline(
            QPolygon({QPoint(right, top), QPoint(right, bottom), QPoint(left, bottom)}));
    };
    frame(0);
    if (style == 6)
        frame(2 * width);
    painter.restore();
}

void CPPDrawManager::DrawStyledLine(QPainter &painter, int x1, int y1, int x2, int y2,
                                    std::uint32_t colour, int style, int width) {
    if (style == 0 || width <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(PPStyledPen(colour, style, width));
    painter.drawLine(x1, y1, x2, y2);
    if (style == 6) {
        const bool vertical = x1 == x2;
        const int dx = vertical ? 2 * width : 0;
        const int dy = vertical ? 0 : 2 * width;
        painter.drawLine(x1 + dx, y1 + dy, x2 + dx, y2 + dy);
    }
    painter.restore();
}

QSize CPPDrawManager::GetIconSize(const QIcon &icon) {
    if (icon.isNull())
        return {0, 0};
    const QList<QSize> sizes = icon.availableSizes();
    return sizes.isEmpty() ? icon.actualSize(QSize(32, 32)) : sizes.first();
}

} // namespace zyl
