#include "Shared1/opengl/Segregated1dTexture.h"

#include "Shared1/opengl/AddOns.h"
#include "Shared1/opengl/primitives/AttributeSet.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstddef>

namespace zyl::zyl_graphics {

unsigned Segregated1dTexture::m_max_tex_size = 0;

Segregated1dTexture::Segregated1dTexture() {
    if (m_max_tex_size == 0) {
        GLint size = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
        m_max_tex_size = std::min(static_cast<unsigned>(size), 4096u);
    }
}

Segregated1dTexture::~Segregated1dTexture() {
    Unbind();
    if (m_texture != 0)
        glDeleteTextures(1, &m_texture);
}

void Segregated1dTexture::SetTransparency(double percent) {
    m_alpha = static_cast<std::uint8_t>(static_cast<int>((1 - percent / 100) * 255));
}

void Segregated1dTexture::ComputeLocations() {
    const std::size_t n = m_points.size();
    const auto last = static_cast<std::uint32_t>(m_max_tex_size - 2);
    if (n == 0)
        return;
    if (n == 1) {
        m_points[0].location = last;
        return;
    }
    std::sort(m_points.begin(), m_points.end(),
              [](const ColorPoint &a, const ColorPoint &b) { return a.value < b.value; });
    double span = m_points.back().value - m_points.front().value;
    if (span == 0)
        span = 1;
    m_points.front().location = 1;
    m_points.back().location = last;
    const double m = last;
    std::vector<double> widths(n - 1);
    long total = 0;
    for (std::size_t k = 0; k + 1 < n; ++k) {
        widths[k] = std::max(1.0, m * (m_points[k + 1].value - m_points[k].value) / span);
        total += static_cast<long>(widths[k] + 0.5);
    }
    // Rounding can leave the widths a few texels off the room there is: the
    // widest interval gives or takes them one at a time.
    const long room = static_cast<long>(last);
    for (long excess = total - room; excess != 0; excess += excess > 0 ? -1 : 1)
        *std::max_element(widths.begin(), widths.end()) += excess > 0 ? -1 : 1;
    for (std::size_t k = 0; k + 2 < n; ++k)
        m_points[k + 1].location =
            m_points[k].location + static_cast<std::uint32_t>(widths[k] + 0.5);
}

void Segregated1dTexture::BuildTexels() {
    const std::size_t n = m_points.size();
    const std::size_t size = m_max_tex_size;
    if (n == 0) {
        // Nothing to ramp: an opaque white image rather than undefined texels.
        m_texels.assign(size, Rgba{255, 255, 255, 255});
        return;
    }
    m_texels.assign(size, Rgba{0, 0, 0, 255});
    ComputeLocations();
    for (ColorPoint &point : m_points)
        point.colour[3] = m_alpha;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const ColorPoint &from = m_points[i], &to = m_points[i + 1];
        if (to.location <= from.location)
            continue;
        const double texels = to.location - from.location;
        double slope[4], accumulated[4] = {0, 0, 0, 0};
        for (int c = 0; c < 4; ++c)
            slope[c] = m_mode == 0 ? (to.colour[c] - from.colour[c]) / texels : 0;
        for (std::uint32_t t = from.location; t < to.location; ++t)
            for (int c = 0; c < 4; ++c) {
                m_texels[t][c] = static_cast<std::uint8_t>(from.colour[c] +
                                                           static_cast<int>(accumulated[c] + 0.5));
                accumulated[c] += slope[c];
            }
    }
    m_texels[m_points.back().location] = m_points.back().colour;
    m_texels[0] = m_texels[1];
    m_texels[size - 1] = m_texels[size - 2];
    if (!m_fill_below)
        m_texels[0][3] = 0;
    if (!m_fill_above)
        m_texels[size - 1][3] = 0;
}

void Segregated1dTexture::Bind() {
    if (m_bound)
        return;
    opengl::dsp_att::PushGlAttribCounted(GL_TEXTURE_BIT | GL_ENABLE_BIT);
    const bool made = m_texture == 0;
    if (made)
        glGenTextures(1, &m_texture);
    glBindTexture(GL_TEXTURE_1D, m_texture);
    if (made) {
        BuildTexels();
        glTexImage1D(GL_TEXTURE_1D, 0, GL_RGBA, static_cast<GLsizei>(m_max_tex_size), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, m_texels.data());
    }
    const GLint filter = m_mode != 0 ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MIN_FILTER, filter);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_WRAP_S, opengl::AddOns::Get().clampMode);
    glEnable(GL_TEXTURE_1D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_ALPHA_TEST);
    if (m_alpha == 255)
        glAlphaFunc(GL_GREATER, 0);
    else
        glAlphaFunc(GL_GEQUAL, m_alpha / 255.0f);
    m_bound = true;
}

void Segregated1dTexture::Unbind() {
    if (!m_bound)
        return;
    glPopAttrib();
    m_bound = false;
}

double Segregated1dTexture::FindLocationInTexture(double value) const {
    if (m_mode != 0 && m_mode != 1)
        return 0;
    return TexelLocation(value) / m_max_tex_size;
}

double Segregated1dTexture::TexelLocation(double x) const {
    const std::size_t n = m_points.size();
    if (n < 2)
        return 0;
    const double g = m_points.front().location, G = m_points.back().location;
    const double d = m_points.front().value, e = m_points.back().value, b = m_points[1].value;
    double span = e - d;
    if (span == 0)
        span = 1;
    const double h = (G - g) / span;
    // At the very ends of the range a value samples the end colour, not the
    // transparent texel beyond it.
    if (!m_fill_below && d <= x && x < d + 1 / h && b > x + 1 / h)
        return g + 1;
    if (!m_fill_above && e < x && x < e + 1 / h)
        return G + 2;
    if (x <= d) {
        const double r = g + (x - d) * h;
        return !m_fill_below && g - 1 < r && r < g ? g - 1 : r;
    }
    if (x >= e) {
        const double r = G + (x - e) * h;
        return !m_fill_above && G < r && r < G + 1 ? G + 1 : r;
    }
    const auto above = std::lower_bound(m_points.begin(), m_points.end(), x,
                                        [](const ColorPoint &p, double v) { return p.value < v; });
    if (above == m_points.begin() || above == m_points.end())
        return 0;
    const ColorPoint &below = *(above - 1);
    const double L0 = below.location;
    const double D = above->location - L0;
    const double t = (x - below.value) / (above->value - below.value);
    return t < 1 && D == 1 ? L0 : L0 + D * t;
}

} // namespace zyl::zyl_graphics
