#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace zyl::opengl {
class Device;
class FrameBufferBase;
class GlBits;
} // namespace zyl::opengl

namespace zyl {

// Writes an AVI movie one frame at a time. The first frame creates the file
// and fixes the frame format; any failure in that set-up is shown to the
// user once and closes the writer, after which every frame fails quietly.
// Codecs: "DIB " or 0 store the bottom-up BGRA rows as they are; "MJPG"
// (and "MSVC", which is not available here) store Motion JPEG frames.
class CAviFileJUVL {
  public:
    using HRESULT = std::int32_t;
    static constexpr HRESULT S_OK = 0;
    static constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);

    // A four-character code as AVI stores it: the first letter in the low byte.
    static constexpr std::uint32_t FourCC(const char (&code)[5]) {
        return std::uint32_t(std::uint8_t(code[0])) | std::uint32_t(std::uint8_t(code[1])) << 8 |
               std::uint32_t(std::uint8_t(code[2])) << 16 |
               std::uint32_t(std::uint8_t(code[3])) << 24;
    }

    // Quality runs from 0 to 1 (more is stored as 1); a negative quality asks
    // for the codec's default. No file is touched before the first frame.
    CAviFileJUVL(const std::string &fileName, std::uint32_t codec, int rate, double quality);
    virtual ~CAviFileJUVL();
    CAviFileJUVL(const CAviFileJUVL &) = delete;
    CAviFileJUVL &operator=(const CAviFileJUVL &) = delete;

    // The whole drawing area (width cut to a multiple of 4) as the next frame.
    virtual HRESULT AddFrame(opengl::FrameBufferBase &frameBuffer);
    // The device's back image as the next frame.
    virtual HRESULT AddDeviceFrame(opengl::Device &device);
    // A picture already read back; only 32-bit pictures suit the movie.
    virtual HRESULT AddBitmapFrame(opengl::GlBits &bits);

    // The codec's quality in its own units, 0..10000, or -1 for its default.
    int GetCompressionQuality() const;
    // Frames written so far.
    int GetFrameCount() const;

    // The largest movie written: a frame that would pass it is refused, so
    // the file's sizes stay within what AVI readers accept.
    static constexpr std::uint64_t kLargestMovieBytes = std::uint64_t(1) << 30;

  private:
    HRESULT AddBits(opengl::GlBits &bits);

    struct Writer;
    std::unique_ptr<Writer> m_writer;
};

} // namespace zyl
