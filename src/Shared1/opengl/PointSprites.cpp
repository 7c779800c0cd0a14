#include "Shared1/opengl/PointSprites.h"

#include "Shared1/opengl/AddOns.h"
#include "Shared1/opengl/Callbacks.h"
#include "Shared1/opengl/PointSpriteMasks.h"
#include "Shared1/opengl/primitives/AttributeSet.h"
#include "Shared1/util/CustomMessageException.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <cmath>
#include <memory>

namespace zyl::opengl {

namespace {

constexpr std::pair<int, int> SYMBOL_KINDS[] = {
    {0, PT_CIRCLE},
    {1, PT_SQUARE},
    {2, PT_DIAMOND},
    {3, PT_TRIANGLE},
    {4, PT_PLUS},
    {5, PT_CIRCLE_OUTLINE},
    {6, PT_SQUARE_OUTLINE},
    {7, PT_DIAMOND_OUTLINE},
    {8, PT_TRIANGLE_OUTLINE},
    {9, PT_CROSS},
    {10, PT_QUARTERED_CIRCLE},
    {11, PT_SMILEY},
    {12, PT_WATER_LEVEL},
    {13, PT_GAUGE},
};

unsigned MakeSpriteTexture(int kind, int size) {
    GLuint id = 0;
    glGenTextures(1, &id);
    if (id == 0)
        throw CustomMessageException("unable to create texture id");
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const int clampMode = AddOns::Get().clampMode;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, clampMode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, clampMode);
    const SpriteMask &mask = size == 8 ? SmallSpriteMask(kind) : LargeSpriteMask(kind);
    if (mask.size != size || (size != 8 && size != 32)) {
        glDeleteTextures(1, &id);
        throw CustomMessageException("unable to create point sprite texture");
    }
    const bool outline = IsOutlineSpriteKind(kind);
    std::vector<std::uint8_t> image(static_cast<std::size_t>(size * size) * 4, 255);
    for (std::size_t i = 0; i < mask.values.size(); ++i) {
        const std::uint8_t value = mask.values[i];
        const bool opaque = outline ? value == 1 : value != 0;
        image[i * 4 + 3] = opaque ? 255 : 0;
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.data());
    return id;
}

void SetSpriteTransparency(bool on) {
    if (Callbacks *callbacks = GetCallbacks(nullptr))
        callbacks->SetTransparency(on, 1.0);
}

void SelectTextureUnit(GLenum unit) {
    if (const auto activeTexture = AddOns::Get().glActiveTextureARB)
        activeTexture(unit);
}

std::unique_ptr<PointSize> &ProcessPointSize() {
    static std::unique_ptr<PointSize> pointSize;
    return pointSize;
}

} // namespace

PointSprites::PointSprites() {
    try {
        for (int kind = 1; kind < POINT_SPRITE_KIND_COUNT; ++kind) {
            if (kind == PT_CIRCLE)
                continue;
            m_small[kind] = MakeSpriteTexture(kind, 8);
            m_large[kind] = MakeSpriteTexture(kind, 32);
        }
    } catch (...) {
        for (int kind = 0; kind < POINT_SPRITE_KIND_COUNT; ++kind) {
            glDeleteTextures(1, &m_small[kind]);
            glDeleteTextures(1, &m_large[kind]);
        }
        throw;
    }
    if (AddOns::Get().hasPointSprites)
        glTexEnvi(GL_POINT_SPRITE, GL_COORD_REPLACE, GL_TRUE);
    SelectTextureUnit(GL_TEXTURE0_ARB);
}

PointSprites::~PointSprites() {
    for (int kind = 0; kind < POINT_SPRITE_KIND_COUNT; ++kind) {
        if (glIsTexture(m_small[kind]))
            glDeleteTextures(1, &m_small[kind]);
        if (glIsTexture(m_large[kind]))
            glDeleteTextures(1, &m_large[kind]);
    }
}

void PointSprites::Begin(int kind, float size, bool secondUnit) {
    const bool sprites = AddOns::Get().hasPointSprites;
    if (!sprites && kind != PT_SQUARE)
        kind = PT_CIRCLE;
    size = PointSize::Instance().Snap(size);
    m_pushNumber = dsp_att::PushGlAttribCounted(GL_TEXTURE_BIT | GL_ENABLE_BIT | GL_POINT_BIT);
    glPointSize(size);
    if (kind < 1 || kind >= POINT_SPRITE_KIND_COUNT || size < 5.0f)
        return;
    if (kind == PT_CIRCLE) {
        SetSpriteTransparency(true);
        glEnable(GL_POINT_SMOOTH);
        glHint(GL_POINT_SMOOTH_HINT, GL_NICEST);
        glEnable(GL_ALPHA_TEST);
        glAlphaFunc(GL_GREATER, 0.5f);
        return;
    }
    const unsigned texture = size < 10.0f ? m_small[kind] : m_large[kind];
    if (texture == 0)
        return;
    SetSpriteTransparency(true);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.5f);
    SelectTextureUnit(secondUnit ? GL_TEXTURE1_ARB : GL_TEXTURE0_ARB);
    glEnable(GL_TEXTURE_2D);
    if (sprites)
        glEnable(GL_POINT_SPRITE);
    glBindTexture(GL_TEXTURE_2D, texture);
    if (sprites)
        glTexEnvf(GL_POINT_SPRITE, GL_COORD_REPLACE, 1.0f);
    if (secondUnit) {
        SelectTextureUnit(GL_TEXTURE0_ARB);
        if (sprites)
            glTexEnvf(GL_POINT_SPRITE, GL_COORD_REPLACE, 0.0f);
    }
}

void PointSprites::End() {
    SetSpriteTransparency(false);
    glPopAttrib();
}

int PointSprites::KindFromSymbol(int symbol) {
    for (const auto &[number, kind] : SYMBOL_KINDS)
        if (number == symbol)
            return kind;
    return PT_SQUARE;
}

std::vector<std::uint32_t> PointSprites::SwatchPixels(int symbol, std::uint32_t fallback,
                                                      std::uint32_t colour,
                                                      std::uint32_t background, int &size) {
    const int kind = KindFromSymbol(symbol);
    const std::uint32_t ink = colour == 0xFF000000u ? fallback : colour;
    const SpriteMask &mask =
        kind == PT_QUARTERED_CIRCLE ? QuarteredCircleSwatchMask() : SmallSpriteMask(kind);
    // Windows colour values hold red in the low byte; the pixels hold blue there.
    const auto pixelOf = [](std::uint32_t value) {
        return ((value & 0xFF) << 16) | (value & 0xFF00) | ((value >> 16) & 0xFF);
    };
    const bool outline = IsOutlineSpriteKind(kind);
    size = mask.size;
    std::vector<std::uint32_t> pixels;
    for (const std::uint8_t value : mask.values) {
        const bool inked = value == 1 || (value == 2 && !outline);
        pixels.push_back(pixelOf(inked ? ink : background));
    }
    return pixels;
}

PointSize::PointSize(float minimum, float maximum, float granularity)
    : m_minimum(minimum), m_maximum(maximum), m_granularity(granularity) {}

PointSize &PointSize::Instance() {
    if (!ProcessPointSize()) {
        GLfloat range[2] = {0, 0};
        GLfloat granularity = 0;
        glGetFloatv(GL_POINT_SIZE_RANGE, range);
        glGetFloatv(GL_POINT_SIZE_GRANULARITY, &granularity);
        ProcessPointSize() = std::make_unique<PointSize>(range[0], range[1], granularity);
    }
    return *ProcessPointSize();
}

float PointSize::Snap(float size) const {
    constexpr float tolerance = 1e-6f;
    if (std::fabs(size - m_minimum) <= tolerance || m_minimum - size > tolerance)
        return m_minimum;
    if (std::fabs(size - m_maximum) <= tolerance || size - m_maximum > tolerance)
        return m_maximum;
    // A driver that reports no granularity draws any size in its range.
    if (m_granularity <= 0)
        return size;
    return static_cast<float>(static_cast<int>(size / m_granularity + 0.5f)) * m_granularity;
}

} // namespace zyl::opengl
