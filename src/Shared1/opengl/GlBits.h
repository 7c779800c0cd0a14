#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace zyl::opengl {

// The 40-byte header of a device-independent bitmap.
struct GlBitmapInfoHeader {
    std::uint32_t size = 40;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t imageSize = 0;
    std::int32_t xPixelsPerMetre = 0;
    std::int32_t yPixelsPerMetre = 0;
    std::uint32_t coloursUsed = 0;
    std::uint32_t coloursImportant = 0;
};
static_assert(sizeof(GlBitmapInfoHeader) == 40);

// A picture read back from OpenGL in the layout of a device-independent
// bitmap: a data block holding a copy of the header and one spare colour
// entry (44 bytes), then the pixel rows, bottom row first, without padding.
// The block is made on first use and dropped when size, depth or storage
// change.
class GlBits {
  public:
    // Kind 0 is the heap; kind 1 was memory the clipboard could take over
    // and is ordinary memory here too.
    void SetStorage(int kind);
    int GetStorage() const { return m_storage; }
    void SetSize(int width, int height);
    void GetSize(int &width, int &height) const;
    void SetBitCount(int bitCount);
    int GetBitCount() const { return m_header.bitCount; }

    // Throw "Cannot allocate enough memory. Try a smaller size." when no
    // memory can be had.
    GlBitmapInfoHeader *Info();
    std::uint8_t *Pixels();
    // The bytes of the data block, 0 while there is none.
    std::size_t BlockSize() const { return m_block.size(); }

    // Puts the picture on the clipboard through the handler the window layer
    // installs; false without one or when the clipboard refuses it.
    bool CopyToClipboard();
    static void SetClipboardHandler(std::function<bool(GlBits &)> handler);

  private:
    void Allocate();

    int m_storage = 0;
    GlBitmapInfoHeader m_header;
    std::uint32_t m_spareColour = 0;
    std::vector<std::uint8_t> m_block;
};

} // namespace zyl::opengl
