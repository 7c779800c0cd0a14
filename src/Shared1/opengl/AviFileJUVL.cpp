#include "Shared1/opengl/AviFileJUVL.h"

#include "Shared1/filesystem/NativePath.h"
#include "Shared1/latlon/GisSdkJpeg.h"
#include "Shared1/opengl/Device.h"
#include "Shared1/opengl/FrameBuffers.h"
#include "Shared1/opengl/GlBits.h"
#include "shared/general/gen_messages.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace zyl {

namespace {

constexpr std::uint32_t kAviKeyFrameFlag = 0x10;
constexpr std::uint32_t kAviHasIndexFlag = 0x10;

// Little-endian RIFF pieces appended to a byte block.
class AviBytes {
  public:
    void U16(std::uint32_t value) {
        for (int shift = 0; shift < 16; shift += 8)
            m_bytes.push_back(std::uint8_t(value >> shift));
    }
    void U32(std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            m_bytes.push_back(std::uint8_t(value >> shift));
    }
    void Code(const char (&code)[5]) { U32(CAviFileJUVL::FourCC(code)); }
    // Starts a chunk or list; returns where its size goes.
    std::size_t Open(const char (&code)[5]) {
        Code(code);
        U32(0);
        return m_bytes.size() - 4;
    }
    void Close(std::size_t sizeAt) {
        const std::uint32_t size = std::uint32_t(m_bytes.size() - sizeAt - 4);
        for (int i = 0; i < 4; ++i)
            m_bytes[sizeAt + i] = std::uint8_t(size >> (8 * i));
    }
    std::vector<std::uint8_t> &Data() { return m_bytes; }

  private:
    std::vector<std::uint8_t> m_bytes;
};

struct AviStreamFacts {
    std::uint32_t codec = 0;
    bool compressed = false;
    int rate = 0;
    int width = 0;
    int height = 0;
    std::uint32_t frames = 0;
    std::uint32_t largestChunk = 0;
    std::uint64_t riffSize = 0;
    std::uint64_t moviSize = 4;
};

// Everything before the first frame: the RIFF head, the header list and the
// head of the frame list. Its length does not depend on the counts, so it is
// written again over itself when the movie is closed.
std::vector<std::uint8_t> BuildAviHead(const AviStreamFacts &facts) {
    AviBytes head;
    head.Code("RIFF");
    head.U32(std::uint32_t(facts.riffSize));
    head.Code("AVI ");
    const std::size_t headerList = head.Open("LIST");
    head.Code("hdrl");
    const std::size_t mainHeader = head.Open("avih");
    head.U32(facts.rate > 0 ? std::uint32_t(1000000 / facts.rate) : 0);
    head.U32(facts.largestChunk * std::uint32_t(std::max(facts.rate, 0)));
    head.U32(0);
    head.U32(kAviHasIndexFlag);
    head.U32(facts.frames);
    head.U32(0);
    head.U32(1);
    head.U32(facts.largestChunk);
    head.U32(std::uint32_t(facts.width));
    head.U32(std::uint32_t(facts.height));
    for (int reserved = 0; reserved < 4; ++reserved)
        head.U32(0);
    head.Close(mainHeader);
    const std::size_t streamList = head.Open("LIST");
    head.Code("strl");
    const std::size_t streamHeader = head.Open("strh");
    head.Code("vids");
    head.U32(facts.codec);
    head.U32(0); // flags
    head.U32(0); // priority, language
    head.U32(0); // initial frames
    head.U32(1); // scale
    head.U32(std::uint32_t(facts.rate));
    head.U32(0);            // start
    head.U32(facts.frames); // length
    head.U32(facts.largestChunk);
    head.U32(0xFFFFFFFFu); // quality: the codec's default
    head.U32(0);           // sample size
    head.U16(0);
    head.U16(0);
    head.U16(std::uint32_t(facts.width));
    head.U16(std::uint32_t(facts.height));
    head.Close(streamHeader);
    const std::size_t format = head.Open("strf");
    head.U32(40);
    head.U32(std::uint32_t(facts.width));
    head.U32(std::uint32_t(facts.height)); // positive: bottom-up rows
    head.U16(1);
    head.U16(facts.compressed ? 24 : 32);
    head.U32(facts.compressed ? CAviFileJUVL::FourCC("MJPG") : 0);
    head.U32(std::uint32_t(facts.width) * std::uint32_t(facts.height) * (facts.compressed ? 3 : 4));
    for (int unused = 0; unused < 4; ++unused)
        head.U32(0);
    head.Close(format);
    const std::size_t name = head.Open("strn");
    for (char c : std::string_view("Video Stream"))
        head.Data().push_back(std::uint8_t(c));
    head.Data().push_back(0);
    head.Close(name);
    head.Data().push_back(0); // chunks start on even offsets
    head.Close(streamList);
    head.Close(headerList);
    head.Code("LIST");
    head.U32(std::uint32_t(facts.moviSize));
    head.Code("movi");
    return std::move(head.Data());
}

bool AviCodecIsRaw(std::uint32_t codec) {
    return codec == 0 || codec == CAviFileJUVL::FourCC("DIB ");
}

bool AviCodecIsMotionJpeg(std::uint32_t codec) {
    // Video 1 is not on these machines; its films are written as Motion JPEG.
    return codec == CAviFileJUVL::FourCC("MJPG") || codec == CAviFileJUVL::FourCC("MSVC");
}

} // namespace

struct CAviFileJUVL::Writer {
    enum State { Closed = 0, Open = 1, Streaming = 2 };
    struct IndexEntry {
        std::uint32_t offset;
        std::uint32_t size;
    };

    std::string fileName;
    std::uint32_t codec = 0;
    int rate = 0;
    double quality = 0;
    bool showErrors = true;
    State state = Open;

    std::FILE *file = nullptr;
    AviStreamFacts facts;
    std::uint64_t moviCode = 0; // where the frame list's "movi" stands; offsets count from it
    std::uint64_t end = 0;      // where the next chunk goes
    std::vector<IndexEntry> index;
    std::vector<std::uint8_t> jpeg;

    ~Writer() { Close(); }

    int CompressionQuality() const { return quality < 0 ? -1 : int(std::trunc(quality * 10000)); }

    HRESULT Frame(const std::uint8_t *pixels, int width, int height, int bitCount) {
        switch (state) {
        case Closed:
            return E_FAIL;
        case Open:
            return Create(pixels, width, height, bitCount);
        case Streaming:
            return Write(pixels, width, height, bitCount);
        }
        return E_FAIL;
    }

    HRESULT Create(const std::uint8_t *pixels, int width, int height, int bitCount) {
        try {
            std::filesystem::path native;
            if (!zyl_filesystem::NativePath(fileName, native) ||
                !(file = std::fopen(native.c_str(), "wb")))
                return Fail("Unable to create the movie file. Check that you have write access to "
                            "the movie file path or try another location.");
            if (!AviCodecIsRaw(codec) && !AviCodecIsMotionJpeg(codec))
                return Fail("Unable to create compressed stream. Try a different CODEC.");
            if (bitCount != 32 || width <= 0 || height <= 0)
                return Fail("Unable to set video format. Try a different CODEC.");
            facts.codec = codec;
            facts.compressed = AviCodecIsMotionJpeg(codec);
            facts.rate = rate;
            facts.width = width;
            facts.height = height;
            const std::vector<std::uint8_t> head = BuildAviHead(facts);
            if (std::fwrite(head.data(), 1, head.size(), file) != head.size())
                return Fail("Unable to create the movie file. Check that you have write access "
                            "to the movie file path or try another location.");
            end = head.size();
            moviCode = end - 4;
            state = Streaming;
        } catch (const std::bad_alloc &) {
            return Fail("Unable to allocate memory. Try restarting the application or try adding "
                        "more RAM.");
        }
        return Write(pixels, width, height, bitCount);
    }

    HRESULT Write(const std::uint8_t *pixels, int width, int height, int bitCount) {
        if (width != facts.width || height != facts.height || bitCount != 32)
            return E_FAIL;
        const std::uint8_t *data = pixels;
        std::size_t size = std::size_t(width) * std::size_t(height) * 4;
        if (facts.compressed) {
            const int jpegQuality =
                quality < 0 ? -1 : std::clamp(int(std::trunc(quality * 100)), 1, 100);
            if (GM_EncodeJpeg(pixels, width, height, jpegQuality, jpeg) != 0)
                return E_FAIL;
            data = jpeg.data();
            size = jpeg.size();
        }
        const std::uint64_t padded = size + (size & 1);
        const std::uint64_t closedSize = end + 8 + padded + 8 + 16 * (index.size() + 1);
        if (closedSize > kLargestMovieBytes)
            return Fail("The movie has reached the largest size of an AVI file (1 GB).");
        const char(&chunk)[5] = facts.compressed ? "00dc" : "00db";
        AviBytes chunkHead;
        chunkHead.Code(chunk);
        chunkHead.U32(std::uint32_t(size));
        const std::uint8_t pad = 0;
        const bool written = fseeko(file, off_t(end), SEEK_SET) == 0 &&
                             std::fwrite(chunkHead.Data().data(), 1, 8, file) == 8 &&
                             std::fwrite(data, 1, size, file) == size &&
                             (padded == size || std::fwrite(&pad, 1, 1, file) == 1);
        if (!written)
            return E_FAIL; // the next frame writes over what got through
        index.push_back({std::uint32_t(end - moviCode), std::uint32_t(size)});
        end += 8 + padded;
        facts.largestChunk = std::max(facts.largestChunk, std::uint32_t(size));
        return S_OK;
    }

    HRESULT Fail(const std::string &reason) {
        Close();
        if (showErrors)
            gnShowMessage(gnMessageError, "Error occurred while rendering the movie. " + reason,
                          false);
        return E_FAIL;
    }

    // Adds the index and writes the head again with the final counts.
    void Close() {
        state = Closed;
        if (!file)
            return;
        if (end > 0) {
            AviBytes tail;
            const std::size_t indexChunk = tail.Open("idx1");
            const char(&chunk)[5] = facts.compressed ? "00dc" : "00db";
            for (const IndexEntry &entry : index) {
                tail.Code(chunk);
                tail.U32(kAviKeyFrameFlag);
                tail.U32(entry.offset);
                tail.U32(entry.size);
            }
            tail.Close(indexChunk);
            facts.frames = std::uint32_t(index.size());
            facts.moviSize = end - moviCode;
            facts.riffSize = end + tail.Data().size() - 8;
            const std::vector<std::uint8_t> head = BuildAviHead(facts);
            if (fseeko(file, off_t(end), SEEK_SET) == 0)
                std::fwrite(tail.Data().data(), 1, tail.Data().size(), file);
            if (fseeko(file, 0, SEEK_SET) == 0)
                std::fwrite(head.data(), 1, head.size(), file);
            std::fflush(file);
            // A failed frame may have left bytes past the index.
            [[maybe_unused]] const int truncated =
                ftruncate(fileno(file), off_t(end + tail.Data().size()));
        }
        std::fclose(file);
        file = nullptr;
    }
};

CAviFileJUVL::CAviFileJUVL(const std::string &fileName, std::uint32_t codec, int rate,
                           double quality)
    : m_writer(std::make_unique<Writer>()) {
    m_writer->fileName = fileName;
    m_writer->codec = codec;
    m_writer->rate = rate;
    m_writer->quality = std::min(quality, 1.0);
}

CAviFileJUVL::~CAviFileJUVL() = default;

CAviFileJUVL::HRESULT CAviFileJUVL::AddFrame(opengl::FrameBufferBase &frameBuffer) {
    if (!m_writer)
        return S_OK;
    opengl::GlBits bits;
    if (frameBuffer.ReadAll(bits) != 0)
        return E_FAIL;
    return AddBits(bits);
}

CAviFileJUVL::HRESULT CAviFileJUVL::AddDeviceFrame(opengl::Device &device) {
    if (!m_writer)
        return S_OK;
    opengl::GlBits bits;
    device.ReadViewport(GL_BACK, bits);
    return AddBits(bits);
}

CAviFileJUVL::HRESULT CAviFileJUVL::AddBitmapFrame(opengl::GlBits &bits) {
    if (!m_writer)
        return S_OK;
    return AddBits(bits);
}

CAviFileJUVL::HRESULT CAviFileJUVL::AddBits(opengl::GlBits &bits) {
    int width = 0, height = 0;
    bits.GetSize(width, height);
    const std::uint8_t *pixels = width > 0 && height > 0 ? bits.Pixels() : nullptr;
    return m_writer->Frame(pixels, width, height, bits.GetBitCount());
}

int CAviFileJUVL::GetCompressionQuality() const { return m_writer->CompressionQuality(); }

int CAviFileJUVL::GetFrameCount() const { return int(m_writer->index.size()); }

} // namespace zyl
