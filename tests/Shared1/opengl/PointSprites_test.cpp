#include "Shared1/opengl/AddOns.h"
#include "Shared1/opengl/Callbacks.h"
#include "Shared1/opengl/PointSpriteMasks.h"
#include "Shared1/opengl/PointSprites.h"
#include "support/GlCanvasTest.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using zyl::opengl::PointSize;
using zyl::opengl::PointSprites;
using zyl::opengl::SpriteMask;

TEST(PointSymbols, KindFromSymbol) {
    const std::pair<int, int> cases[] = {{0, 2},  {1, 0},  {11, 15}, {13, 12},
                                         {14, 0}, {15, 0}, {-1, 0},  {5, 3}};
    for (const auto &[symbol, kind] : cases)
        EXPECT_EQ(PointSprites::KindFromSymbol(symbol), kind) << symbol;
}

TEST(PointSizes, SnapIntoTheDriversSizes) {
    const PointSize sizes(1, 64, 0.125f);
    const std::pair<float, float> cases[] = {{0.5f, 1},         {1.0000005f, 1},   {3.3f, 3.25f},
                                             {3.3125f, 3.375f}, {64.0000005f, 64}, {100, 64}};
    for (const auto &[size, snapped] : cases)
        EXPECT_EQ(sizes.Snap(size), snapped) << size;
    const PointSize noGranularity(1, 64, 0);
    EXPECT_EQ(noGranularity.Snap(3.3f), 3.3f);
    EXPECT_EQ(noGranularity.Snap(0.5f), 1);
    EXPECT_EQ(noGranularity.Snap(70), 64);
}

TEST(PointSpriteMasks, LargeShapesFillTheirSquare) {
    struct Reach {
        int left, right, top, bottom;
    };
    const auto reachOf = [](const SpriteMask &mask) {
        Reach reach{32, -1, 32, -1};
        for (int row = 0; row < 32; ++row)
            for (int column = 0; column < 32; ++column)
                if (mask.At(column, row) != 0) {
                    reach = {std::min(reach.left, column), std::max(reach.right, column),
                             std::min(reach.top, row), std::max(reach.bottom, row)};
                }
        return reach;
    };
    EXPECT_EQ(zyl::opengl::LargeSpriteMask(0).size, 0);
    for (int kind = 1; kind < zyl::opengl::POINT_SPRITE_KIND_COUNT; ++kind) {
        const SpriteMask &mask = zyl::opengl::LargeSpriteMask(kind);
        ASSERT_EQ(mask.size, 32) << kind;
        Reach expected{0, 31, 0, 31};
        if (kind == zyl::opengl::PT_GAUGE)
            expected.left = 10, expected.right = 22;
        if (kind == zyl::opengl::PT_STAR)
            expected.top = 1;
        if (kind == zyl::opengl::PT_SMILEY)
            expected.left = 1, expected.right = 30;
        if (kind == zyl::opengl::PT_SKULL)
            expected.top = 1, expected.bottom = 30;
        const Reach reach = reachOf(mask);
        EXPECT_EQ((std::array{reach.left, reach.right, reach.top, reach.bottom}),
                  (std::array{expected.left, expected.right, expected.top, expected.bottom}))
            << kind;
        if (kind >= zyl::opengl::PT_PLUS) {
            for (std::uint8_t value : mask.values)
                ASSERT_LE(value, 1) << kind;
        }
    }
    // Outline kinds have an inside to leave out.
    EXPECT_EQ(zyl::opengl::LargeSpriteMask(3).At(15, 15), 2);
}

// Records what the sprites ask of the pen.
class RecordingCallbacks : public zyl::opengl::Callbacks {
  public:
    explicit RecordingCallbacks(std::vector<bool> &calls) : m_calls(calls) {}
    void SetTransparency(bool on, double) override { m_calls.push_back(on); }
    Pt3d GetViewOffset() override { return {}; }
    int ConnectOffsetChanged(std::function<void()>) override { return -1; }
    std::shared_ptr<zyl::graphics::vtk::ZylWindow> NewWindow() override { return nullptr; }
    std::shared_ptr<vtkRenderWindow>
    GetRenderWindow(std::shared_ptr<zyl::graphics::vtk::ZylWindow>) override {
        return nullptr;
    }
    int ConnectWindowSignal(std::function<void()>) override { return -1; }
    zyl::opengl::View *GetCurrentView() override { return nullptr; }
    void *GetActorMember(vtkActor2D *) override { return nullptr; }

  private:
    std::vector<bool> &m_calls;
};

class PointSpritesTest : public yvd_test::GlCanvasTest {
  protected:
    PointSpritesTest() : GlCanvasTest(64, 64) {
        zyl::opengl::SetCallbacks(new RecordingCallbacks(transparency));
        zyl::opengl::AddOns::Get().hasPointSprites = true;
    }
    ~PointSpritesTest() override {
        zyl::opengl::SetCallbacks(nullptr);
        zyl::opengl::AddOns::Get().hasPointSprites = true;
    }

    PointSprites &Sprites() { return *canvas.device.GetPointSprites(); }

    // Which pixels a white point of the kind marks around (32, 32), rows
    // from the top of the point.
    std::vector<std::uint8_t> DrawnPoint(int kind, int size) {
        yvd_test::StartInkPicture();
        Sprites().Begin(kind, static_cast<float>(size), false);
        glBegin(GL_POINTS);
        glVertex2d(32, 32);
        glEnd();
        Sprites().End();
        std::vector<std::uint8_t> marked;
        for (int row = 0; row < size; ++row)
            for (int column = 0; column < size; ++column)
                marked.push_back(
                    yvd_test::GlPixel(32 - size / 2 + column, 32 + size / 2 - 1 - row)[0] > 127);
        return marked;
    }

    std::vector<bool> transparency;
};

std::vector<std::uint8_t> Opaque(const SpriteMask &mask, bool outline) {
    std::vector<std::uint8_t> opaque;
    for (std::uint8_t value : mask.values)
        opaque.push_back(outline ? value == 1 : value != 0);
    return opaque;
}

TEST_F(PointSpritesTest, SizesChooseTheTextureAndShowTheShape) {
    ASSERT_NE(canvas.device.GetPointSprites(), nullptr);
    EXPECT_EQ(DrawnPoint(4, 8), Opaque(zyl::opengl::SmallSpriteMask(4), false));
    EXPECT_EQ(DrawnPoint(5, 32), Opaque(zyl::opengl::LargeSpriteMask(5), true));
    EXPECT_EQ(transparency, (std::vector<bool>{true, false, true, false}));

    Sprites().Begin(4, 5, false);
    EXPECT_EQ(yvd_test::GlInteger(GL_TEXTURE_BINDING_2D),
              static_cast<GLint>(Sprites().SmallTexture(4)));
    EXPECT_TRUE(glIsEnabled(GL_POINT_SPRITE));
    Sprites().End();
    Sprites().Begin(4, 10, false);
    EXPECT_EQ(yvd_test::GlInteger(GL_TEXTURE_BINDING_2D),
              static_cast<GLint>(Sprites().LargeTexture(4)));
    Sprites().End();
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
}

TEST_F(PointSpritesTest, SmallSizesStayPlainSquares) {
    const float snapped = PointSize::Instance().Snap(4.9f);
    ASSERT_LT(snapped, 5.0f);
    Sprites().Begin(4, 4.9f, false);
    GLfloat size = 0;
    glGetFloatv(GL_POINT_SIZE, &size);
    EXPECT_EQ(size, snapped);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_TRUE(transparency.empty());
    Sprites().End();
    EXPECT_EQ(transparency, std::vector<bool>{false});
}

TEST_F(PointSpritesTest, WithoutSpritesShapesAreRoundPoints) {
    zyl::opengl::AddOns::Get().hasPointSprites = false;
    Sprites().Begin(9, 12, false);
    EXPECT_TRUE(glIsEnabled(GL_POINT_SMOOTH));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    Sprites().End();
    Sprites().Begin(0, 12, false);
    EXPECT_FALSE(glIsEnabled(GL_POINT_SMOOTH));
    Sprites().End();
}

TEST(SymbolSwatch, OutlinesLeaveTheInsideToTheBackground) {
    int size = 0;
    const auto ring = PointSprites::SwatchPixels(5, 0x00FF00, 0x0000FF, 0xFFFFFF, size);
    ASSERT_EQ(size, 8);
    EXPECT_EQ(ring[0 * 8 + 3], 0xFF0000u); // red ring
    EXPECT_EQ(ring[3 * 8 + 3], 0xFFFFFFu); // white inside
    EXPECT_EQ(ring[0 * 8 + 0], 0xFFFFFFu); // white outside
    const auto fallback = PointSprites::SwatchPixels(5, 0x00FF00, 0xFF000000, 0xFFFFFF, size);
    EXPECT_EQ(fallback[0 * 8 + 3], 0x00FF00u);
    const auto smiley = PointSprites::SwatchPixels(11, 0, 0x0000FF, 0xFFFFFF, size);
    EXPECT_EQ(smiley[3], 0xFF0000u); // its one inside pixel is inked like the outline
    PointSprites::SwatchPixels(10, 0, 0x0000FF, 0xFFFFFF, size);
    EXPECT_EQ(size, 16);
}

} // namespace
