#include "shared/graphics/gl/grPackedNormal.h"
#include "support/GlCanvasTest.h"

#include <gtest/gtest.h>

namespace {

TEST(PackedNormal, AnglesInWholeDegreesOneByteEach) {
    const struct {
        Pt3d normal;
        int packed;
    } cases[] = {
        {{0, 0, 1}, 0x5A5A00},
        {{0, 0, -1}, 0x5A5AB4},
        {{0.70710678, 0, 0.70710678}, 0x2D5A2D},
        {{1, 0, 0}, 0x005A5A},
    };
    for (const auto &c : cases)
        EXPECT_EQ(grPackNormal(c.normal), c.packed) << c.normal.x << " " << c.normal.z;
    double x = 9, y = 9, z = 9;
    grUnpackNormal(0x5A5A00, x, y, z);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(z, 1);
    grUnpackNormal(0x2D5A2D, x, y, z);
    EXPECT_EQ(x, 0.70710678);
}

using TextureDeletionTest = yvd_test::GlCanvasTest;

TEST_F(TextureDeletionTest, NoNamesMakeNoCall) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    grDeleteTextures(0, &name);
    EXPECT_TRUE(glIsTexture(name));
    grDeleteTextures(1, &name);
    EXPECT_FALSE(glIsTexture(name));
}

} // namespace
