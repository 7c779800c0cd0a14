#include "Shared1/opengl/AviFileJUVL.h"
#include "Shared1/opengl/FrameBuffers.h"
#include "Shared1/opengl/GlBits.h"
#include "support/CapturedMessages.h"
#include "support/GlCanvasTest.h"
#include "support/HalfRedScene.h"
#include "support/TestFiles.h"
#include "support/ToolRun.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace {

using zyl::CAviFileJUVL;
using zyl::opengl::GlBits;

constexpr std::uint32_t kRawCodec = CAviFileJUVL::FourCC("DIB ");
constexpr std::uint32_t kMotionJpeg = CAviFileJUVL::FourCC("MJPG");

// ffprobe's view of the movie's video stream, key by key.
std::map<std::string, std::string> ProbeAviStream(const std::filesystem::path &movie) {
    const yvd_test::ToolRun run = yvd_test::RunTool(
        {"ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
         "stream=codec_name,width,height,r_frame_rate,nb_read_frames", "-of",
         "default=noprint_wrappers=1", movie.string()});
    std::map<std::string, std::string> values;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);)
        if (const auto equals = line.find('='); equals != std::string::npos)
            values[line.substr(0, equals)] = line.substr(equals + 1);
    values["status"] = std::to_string(run.status);
    return values;
}

// The first frame decoded by ffmpeg as RGB rows from the top.
std::string DecodeFirstFrame(const std::filesystem::path &movie) {
    return yvd_test::RunTool({"ffmpeg", "-v", "error", "-i", movie.string(), "-frames:v", "1", "-f",
                              "rawvideo", "-pix_fmt", "rgb24", "-"})
        .output;
}

// Bottom rows blue, top rows red, as OpenGL would read such a picture back.
void FillBlueBelowRed(GlBits &bits, int width, int height) {
    bits.SetBitCount(32);
    bits.SetSize(width, height);
    std::uint8_t *pixel = bits.Pixels();
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column, pixel += 4) {
            const bool top = row >= height / 2;
            pixel[0] = top ? 0 : 255; // blue
            pixel[1] = 0;
            pixel[2] = top ? 255 : 0; // red
            pixel[3] = 255;
        }
}

std::uint32_t ReadU32At(const std::filesystem::path &file, std::streamoff offset) {
    std::ifstream in(file, std::ios::binary);
    in.seekg(offset);
    unsigned char bytes[4] = {};
    in.read(reinterpret_cast<char *>(bytes), 4);
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | std::uint32_t(bytes[3]) << 24;
}

// Where the stream format (the bitmap header) sits in our files.
std::streamoff FindFormatChunk(const std::filesystem::path &file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    return std::streamoff(bytes.find("strf")) + 8;
}

class AviMovieTest : public yvd_test::GlCanvasTest {
  protected:
    AviMovieTest() : GlCanvasTest(102, 60) {}
    yvd_test::ScratchFolder folder;
    yvd_test::CapturedMessages messages;
};

TEST_F(AviMovieTest, FramesOfAFrameBufferAreWrittenAtTheWidthReadBack) {
    const GLuint list = yvd_test::CompileHalfRedList();
    const auto target = canvas.device.CreateFrameBuffer();
    ASSERT_TRUE(target->Create());
    target->Begin();
    yvd_test::DrawHalfRedScene(list);
    const std::filesystem::path movie = folder.Path() / "film.avi";
    {
        CAviFileJUVL writer(movie.string(), kRawCodec, 10, 1.0);
        for (int frame = 0; frame < 3; ++frame)
            EXPECT_EQ(writer.AddFrame(*target), CAviFileJUVL::S_OK);
        EXPECT_EQ(writer.GetFrameCount(), 3);
    }
    target->End();
    glDeleteLists(list, 1);

    const std::streamoff format = FindFormatChunk(movie);
    EXPECT_EQ(ReadU32At(movie, format + 4), 100u);
    EXPECT_EQ(ReadU32At(movie, format + 8), 60u);
    EXPECT_EQ(ReadU32At(movie, format + 12) >> 16, 32u);
    EXPECT_EQ(ReadU32At(movie, format + 20), 100u * 60u * 4u);
    const auto probe = ProbeAviStream(movie);
    EXPECT_EQ(probe.at("status"), "0");
    EXPECT_EQ(probe.at("codec_name"), "rawvideo");
    EXPECT_EQ(probe.at("width"), "100");
    EXPECT_EQ(probe.at("height"), "60");
    EXPECT_EQ(probe.at("r_frame_rate"), "10/1");
    EXPECT_EQ(probe.at("nb_read_frames"), "3");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(AviMovieTest, RawAndMotionJpegMoviesShowTheirTopRowsOnTop) {
    struct Case {
        const char *name;
        std::uint32_t codec;
        const char *ffprobeCodec;
    };
    const Case cases[] = {
        {"raw.avi", kRawCodec, "rawvideo"},
        {"zero.avi", 0, "rawvideo"},
        {"mjpg.avi", kMotionJpeg, "mjpeg"},
        {"video1.avi", CAviFileJUVL::FourCC("MSVC"), "mjpeg"},
    };
    GlBits bits;
    FillBlueBelowRed(bits, 64, 48);
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        const std::filesystem::path movie = folder.Path() / test.name;
        {
            CAviFileJUVL writer(movie.string(), test.codec, 10, 0.9);
            for (int frame = 0; frame < 12; ++frame)
                ASSERT_EQ(writer.AddBitmapFrame(bits), CAviFileJUVL::S_OK);
        }
        const auto probe = ProbeAviStream(movie);
        EXPECT_EQ(probe.at("codec_name"), test.ffprobeCodec);
        EXPECT_EQ(probe.at("width"), "64");
        EXPECT_EQ(probe.at("height"), "48");
        EXPECT_EQ(probe.at("r_frame_rate"), "10/1");
        EXPECT_EQ(probe.at("nb_read_frames"), "12");
        const std::string rgb = DecodeFirstFrame(movie);
        ASSERT_EQ(rgb.size(), 64u * 48u * 3u);
        const auto top = reinterpret_cast<const unsigned char *>(rgb.data());
        const auto bottom = top + rgb.size() - 3;
        EXPECT_GT(top[0], 240);
        EXPECT_LT(top[2], 16);
        EXPECT_LT(bottom[0], 16);
        EXPECT_GT(bottom[2], 240);
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST(AviMovieQuality, IsCappedAtOneAndNegativeMeansTheCodecDefault) {
    const std::pair<double, int> cases[] = {
        {1.5, 10000}, {1.0, 10000}, {0.75, 7500}, {0.0, 0}, {-0.5, -1}};
    for (const auto &[quality, compression] : cases) {
        const CAviFileJUVL writer("/nowhere/never.avi", kMotionJpeg, 10, quality);
        EXPECT_EQ(writer.GetCompressionQuality(), compression) << quality;
    }
}

TEST_F(AviMovieTest, ASetUpFailureIsShownOnceAndLaterFramesFailQuietly) {
    struct Case {
        std::string path;
        std::uint32_t codec;
        int bitCount;
        const char *reason;
    };
    const Case cases[] = {
        {(folder.Path() / "missing" / "film.avi").string(), kRawCodec, 32,
         "Unable to create the movie file. Check that you have write access to the movie file "
         "path or try another location."},
        {(folder.Path() / "xvid.avi").string(), CAviFileJUVL::FourCC("XVID"), 32,
         "Unable to create compressed stream. Try a different CODEC."},
        {(folder.Path() / "rgb.avi").string(), kMotionJpeg, 24,
         "Unable to set video format. Try a different CODEC."},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.reason);
        messages.shown.clear();
        GlBits bits;
        bits.SetBitCount(test.bitCount);
        bits.SetSize(8, 8);
        CAviFileJUVL writer(test.path, test.codec, 10, 1.0);
        EXPECT_EQ(writer.AddBitmapFrame(bits), CAviFileJUVL::E_FAIL);
        EXPECT_EQ(writer.AddBitmapFrame(bits), CAviFileJUVL::E_FAIL);
        EXPECT_EQ(writer.AddDeviceFrame(canvas.device), CAviFileJUVL::E_FAIL);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].first, gnMessageError);
        EXPECT_EQ(messages.shown[0].second,
                  std::string("Error occurred while rendering the movie. ") + test.reason);
    }
}

TEST_F(AviMovieTest, AFrameOfAnotherSizeIsRefusedAndTheMovieStaysWhole) {
    const std::filesystem::path movie = folder.Path() / "sizes.avi";
    {
        CAviFileJUVL writer(movie.string(), kMotionJpeg, 10, -1);
        GlBits first, wider;
        FillBlueBelowRed(first, 32, 16);
        FillBlueBelowRed(wider, 40, 16);
        EXPECT_EQ(writer.AddBitmapFrame(first), CAviFileJUVL::S_OK);
        EXPECT_EQ(writer.AddBitmapFrame(wider), CAviFileJUVL::E_FAIL);
        EXPECT_EQ(writer.AddBitmapFrame(first), CAviFileJUVL::S_OK);
    }
    const auto probe = ProbeAviStream(movie);
    EXPECT_EQ(probe.at("width"), "32");
    EXPECT_EQ(probe.at("nb_read_frames"), "2");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(AviMovieTest, AFrameThatWouldPassOneGigabyteEndsTheMovieWithAMessage) {
    const std::filesystem::path movie = folder.Path() / "large.avi";
    GlBits frame; // 64 MiB a frame: the sixteenth would pass the limit
    frame.SetBitCount(32);
    frame.SetSize(4096, 4096);
    int written = 0;
    {
        CAviFileJUVL writer(movie.string(), kRawCodec, 10, 1.0);
        while (written < 20 && writer.AddBitmapFrame(frame) == CAviFileJUVL::S_OK)
            ++written;
        EXPECT_EQ(writer.AddBitmapFrame(frame), CAviFileJUVL::E_FAIL);
    }
    EXPECT_EQ(written, 15);
    EXPECT_LE(std::filesystem::file_size(movie), CAviFileJUVL::kLargestMovieBytes);
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"Error occurred while rendering the movie. The movie has "
                                       "reached the largest size of an AVI file (1 GB)."});
    EXPECT_EQ(ReadU32At(movie, 4) + 8, std::filesystem::file_size(movie));
    const yvd_test::ToolRun run =
        yvd_test::RunTool({"ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries",
                           "stream=nb_frames", "-of", "csv=p=0", movie.string()});
    EXPECT_EQ(run.output, "15\n");
}

} // namespace
