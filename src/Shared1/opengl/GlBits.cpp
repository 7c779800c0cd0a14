#include "Shared1/opengl/GlBits.h"

#include "Shared1/util/CustomMessageException.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

namespace zyl::opengl {

namespace {
std::function<bool(GlBits &)> &GlBitsClipboardHandler() {
    static std::function<bool(GlBits &)> handler;
    return handler;
}

// The header copy and the spare colour entry before the pixels.
constexpr std::size_t GLBITS_HEAD_BYTES = sizeof(GlBitmapInfoHeader) + sizeof(std::uint32_t);
} // namespace

void GlBits::SetStorage(int kind) {
    if (kind == m_storage)
        return;
    m_block.clear();
    m_block.shrink_to_fit();
    m_storage = kind;
}

void GlBits::SetSize(int width, int height) {
    if (width == m_header.width && height == m_header.height)
        return;
    m_block.clear();
    m_block.shrink_to_fit();
    m_header.width = width;
    m_header.height = height;
}

void GlBits::GetSize(int &width, int &height) const {
    width = m_header.width;
    height = m_header.height;
}

void GlBits::SetBitCount(int bitCount) {
    if (bitCount == m_header.bitCount)
        return;
    m_block.clear();
    m_block.shrink_to_fit();
    m_header.bitCount = static_cast<std::uint16_t>(bitCount);
}

void GlBits::Allocate() {
    if (!m_block.empty())
        return;
    const std::size_t imageSize = std::size_t(m_header.bitCount / 8) *
                                  std::size_t(std::abs(m_header.height)) *
                                  std::size_t(std::max(m_header.width, 0));
    try {
        m_block.assign(imageSize + GLBITS_HEAD_BYTES, 0);
    } catch (const std::bad_alloc &) {
        throw CustomMessageException("Cannot allocate enough memory. Try a smaller size.");
    } catch (const std::length_error &) {
        throw CustomMessageException("Cannot allocate enough memory. Try a smaller size.");
    }
    m_header.imageSize = static_cast<std::uint32_t>(imageSize);
    std::memcpy(m_block.data(), &m_header, sizeof m_header);
    std::memcpy(m_block.data() + sizeof m_header, &m_spareColour, sizeof m_spareColour);
}

GlBitmapInfoHeader *GlBits::Info() {
    Allocate();
    return reinterpret_cast<GlBitmapInfoHeader *>(m_block.data());
}

std::uint8_t *GlBits::Pixels() {
    Allocate();
    return m_block.data() + GLBITS_HEAD_BYTES;
}

bool GlBits::CopyToClipboard() {
    const auto &handler = GlBitsClipboardHandler();
    return handler && handler(*this);
}

void GlBits::SetClipboardHandler(std::function<bool(GlBits &)> handler) {
    GlBitsClipboardHandler() = std::move(handler);
}

} // namespace zyl::opengl
