// Writing generated 1000x700 BGRA frames to a Motion JPEG AVI, beside
// ffmpeg fed the same frames through a pipe.
#include "Shared1/opengl/AviFileJUVL.h"
#include "Shared1/opengl/GlBits.h"
#include "support/BenchSize.h"

#include <benchmark/benchmark.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kAviBenchWidth = 1000;
constexpr int kAviBenchHeight = 700;

// A moving square over a gradient, so every frame differs.
std::vector<zyl::opengl::GlBits> &AviBenchFrames() {
    static std::vector<zyl::opengl::GlBits> frames = [] {
        std::vector<zyl::opengl::GlBits> made(yvd_bench::BenchSize(100, 2));
        for (std::size_t index = 0; index < made.size(); ++index) {
            zyl::opengl::GlBits &bits = made[index];
            bits.SetBitCount(32);
            bits.SetSize(kAviBenchWidth, kAviBenchHeight);
            std::uint8_t *pixel = bits.Pixels();
            const int left = int(index * 7) % (kAviBenchWidth - 200);
            for (int row = 0; row < kAviBenchHeight; ++row)
                for (int column = 0; column < kAviBenchWidth; ++column, pixel += 4) {
                    const bool square =
                        column >= left && column < left + 200 && row >= 250 && row < 450;
                    pixel[0] = square ? 30 : std::uint8_t(column * 255 / kAviBenchWidth);
                    pixel[1] = square ? 200 : std::uint8_t(row * 255 / kAviBenchHeight);
                    pixel[2] = square ? 240 : std::uint8_t((row + column + index) & 0xFF);
                    pixel[3] = 255;
                }
        }
        return made;
    }();
    return frames;
}

std::filesystem::path AviBenchFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "yvd-avi-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a scratch folder");
        return std::filesystem::path(pattern);
    }();
    return folder;
}

void BM_AviWriterYvd(benchmark::State &state) {
    auto &frames = AviBenchFrames();
    const std::string movie = (AviBenchFolder() / "yvd.avi").string();
    for (auto _ : state) {
        zyl::CAviFileJUVL writer(movie, zyl::CAviFileJUVL::FourCC("MJPG"), 10, 1.0);
        for (zyl::opengl::GlBits &frame : frames)
            if (writer.AddBitmapFrame(frame) != zyl::CAviFileJUVL::S_OK)
                state.SkipWithError("frame not written");
    }
    state.SetItemsProcessed(std::int64_t(state.iterations() * frames.size()));
}
BENCHMARK(BM_AviWriterYvd)->Name("avi_mjpeg/yvd")->Unit(benchmark::kMillisecond)->UseRealTime();

// Starts ffmpeg reading raw frames on its standard input; returns the pipe's
// writing end.
int StartFfmpegPeer(const std::string &movie, pid_t &child) {
    int ends[2];
    if (pipe(ends) != 0)
        return -1;
    child = fork();
    if (child == 0) {
        dup2(ends[0], 0);
        close(ends[0]);
        close(ends[1]);
        execlp("ffmpeg", "ffmpeg", "-v", "error", "-y", "-f", "rawvideo", "-pix_fmt", "bgra", "-s",
               "1000x700", "-r", "10", "-i", "-", "-c:v", "mjpeg", movie.c_str(), nullptr);
        _exit(127);
    }
    close(ends[0]);
    return ends[1];
}

bool WriteAllToPipe(int pipe, const std::uint8_t *bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(pipe, bytes, size);
        if (written <= 0)
            return false;
        bytes += written;
        size -= std::size_t(written);
    }
    return true;
}

void BM_AviWriterPeer(benchmark::State &state) {
    std::signal(SIGPIPE, SIG_IGN);
    auto &frames = AviBenchFrames();
    const std::string movie = (AviBenchFolder() / "peer.avi").string();
    const std::size_t frameBytes = std::size_t(kAviBenchWidth) * kAviBenchHeight * 4;
    for (auto _ : state) {
        pid_t child = -1;
        const int pipe = StartFfmpegPeer(movie, child);
        bool fed = pipe >= 0 && child > 0;
        for (zyl::opengl::GlBits &frame : frames)
            fed = fed && WriteAllToPipe(pipe, frame.Pixels(), frameBytes);
        if (pipe >= 0)
            close(pipe);
        int status = 0;
        if (child > 0)
            waitpid(child, &status, 0);
        if (!fed || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            state.SkipWithError("ffmpeg failed");
    }
    state.SetItemsProcessed(std::int64_t(state.iterations() * frames.size()));
}
BENCHMARK(BM_AviWriterPeer)->Name("avi_mjpeg/peer")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
