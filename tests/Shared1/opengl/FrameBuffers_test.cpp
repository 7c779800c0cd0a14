#include "Shared1/opengl/AddOns.h"
#include "Shared1/opengl/FrameBuffers.h"
#include "Shared1/opengl/GlBits.h"
#include "support/GlCanvasTest.h"
#include "support/HalfRedScene.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using yvd_test::GlInteger;
using zyl::opengl::FrameBuffer;
using zyl::opengl::FrameBufferBase;
using zyl::opengl::FrameBufferObject;
using zyl::opengl::GlBits;

// A canvas 102 pixels wide, so reads round the width down to 100.
class FrameBufferTest : public yvd_test::GlCanvasTest {
  protected:
    FrameBufferTest() : GlCanvasTest(102, 60) {
        list = yvd_test::CompileHalfRedList();
        windowFramebuffer = GlInteger(GL_FRAMEBUFFER_BINDING_EXT);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    ~FrameBufferTest() override {
        zyl::opengl::AddOns::Get().hasFrameBufferObjects = true;
        glDeleteLists(list, 1);
    }

    static std::vector<std::uint8_t> PixelOf(GlBits &bits, int x, int y) {
        int width = 0, height = 0;
        bits.GetSize(width, height);
        const int bytes = bits.GetBitCount() / 8;
        const std::uint8_t *p = bits.Pixels() + (std::size_t(y) * width + x) * bytes;
        return {p, p + bytes};
    }

    GLuint list = 0;
    GLint windowFramebuffer = 0;
};

using Bytes = std::vector<std::uint8_t>;

TEST_F(FrameBufferTest, ASceneDrawnOffScreenIsReadBackAndShownOnRequest) {
    const auto target = canvas.device.CreateFrameBuffer();
    ASSERT_TRUE(dynamic_cast<FrameBufferObject *>(target.get()));
    ASSERT_TRUE(target->Create());
    const GLint depth = GlInteger(GL_ATTRIB_STACK_DEPTH);
    target->Begin();
    target->Begin();
    EXPECT_EQ(GlInteger(GL_ATTRIB_STACK_DEPTH), depth + 1);
    yvd_test::DrawHalfRedScene(list);
    GlBits bits;
    bits.SetBitCount(24);
    EXPECT_EQ(target->ReadArea(bits, 0, 0, 102, 60), 0);
    target->End();
    EXPECT_EQ(GlInteger(GL_ATTRIB_STACK_DEPTH), depth);
    EXPECT_EQ(GlInteger(GL_FRAMEBUFFER_BINDING_EXT), windowFramebuffer);

    int width = 0, height = 0;
    bits.GetSize(width, height);
    EXPECT_EQ(width, 100);
    EXPECT_EQ(height, 60);
    EXPECT_EQ(bits.GetBitCount(), 32);
    EXPECT_EQ(PixelOf(bits, 10, 30), (Bytes{0, 0, 255, 255}));
    EXPECT_EQ(PixelOf(bits, 90, 30), (Bytes{255, 0, 0, 255}));

    // The window's images were not touched until the copy reaches the front.
    GlBits front;
    canvas.device.ReadViewport(GL_FRONT, front);
    EXPECT_EQ(PixelOf(front, 90, 30), (Bytes{0, 0, 0, 255}));
    const int requests = canvas.context.PresentRequests();
    EXPECT_EQ(target->CopyTo(GL_BACK), 0);
    canvas.device.ReadViewport(GL_FRONT, front);
    EXPECT_EQ(PixelOf(front, 10, 30), (Bytes{0, 0, 255, 255}));
    EXPECT_EQ(PixelOf(front, 90, 30), (Bytes{255, 0, 0, 255}));
    canvas.device.ReadViewport(GL_BACK, front);
    EXPECT_EQ(PixelOf(front, 90, 30), (Bytes{0, 0, 0, 255}));
    EXPECT_EQ(canvas.context.PresentRequests(), requests + 1);
}

TEST_F(FrameBufferTest, AnIncompleteTargetStaysInvalid) {
    FrameBufferObject target({static_cast<unsigned>(windowFramebuffer), &canvas.context}, 0, 0, 0,
                             0);
    EXPECT_FALSE(target.Create());
    EXPECT_FALSE(target.IsValid());
    EXPECT_EQ(GlInteger(GL_FRAMEBUFFER_BINDING_EXT), windowFramebuffer);
    const GLint depth = GlInteger(GL_ATTRIB_STACK_DEPTH);
    target.Begin();
    EXPECT_FALSE(target.IsBound());
    EXPECT_EQ(GlInteger(GL_ATTRIB_STACK_DEPTH), depth);
    GlBits bits;
    EXPECT_EQ(target.ReadAll(bits), 1);
    EXPECT_EQ(target.ReadRows(bits, 0, 0, 4, 1), 1);
    EXPECT_EQ(target.CopyTo(GL_BACK), 1);
}

TEST_F(FrameBufferTest, WithoutFrameBufferObjectsTheBackImageIsTheTarget) {
    zyl::opengl::AddOns::Get().hasFrameBufferObjects = false;
    const auto target = canvas.device.CreateFrameBuffer();
    ASSERT_TRUE(dynamic_cast<FrameBuffer *>(target.get()));
    ASSERT_TRUE(target->Create());
    target->Begin();
    yvd_test::DrawHalfRedScene(list);
    target->End();
    for (const auto &[bitCount, red] :
         {std::pair{24, Bytes{0, 0, 255}}, std::pair{32, Bytes{0, 0, 255, 255}}}) {
        GlBits bits;
        bits.SetSize(8, 4);
        bits.SetBitCount(bitCount);
        EXPECT_EQ(target->ReadRows(bits, 2, 1, 40, 10), 0);
        EXPECT_EQ(PixelOf(bits, 2, 1), red) << bitCount;
        EXPECT_EQ(PixelOf(bits, 7, 3), red) << bitCount;
    }
    // Its own buffer already holds the image; the front stays as it was.
    EXPECT_EQ(target->CopyTo(GL_BACK), 0);
    GlBits front;
    canvas.device.ReadViewport(GL_FRONT, front);
    EXPECT_EQ(PixelOf(front, 10, 30), (Bytes{0, 0, 0, 255}));
}

} // namespace
