#include "Shared1/mfc/controls/OpenGLLibraryChoice.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

const std::string kAllFeatures = "GL_ARB_multitexture GL_ARB_window_pos GL_ARB_vertex_shader "
                                 "GL_EXT_framebuffer_object GL_ARB_point_sprite GL_EXT_other";
const std::string kNoPointSprites = "GL_ARB_multitexture GL_ARB_window_pos GL_ARB_vertex_shader "
                                    "GL_EXT_framebuffer_object";

TEST(OpenGLLibraryChoice, MissingFeaturesAreNamed) {
    EXPECT_TRUE(MissingOpenGLFeatures(kAllFeatures).empty());
    EXPECT_EQ(MissingOpenGLFeatures(kNoPointSprites),
              std::vector<std::string>{"GL_ARB_point_sprite"});
}

TEST(OpenGLLibraryChoice, ModesAndAnswersChooseTheLibrary) {
    const struct {
        int mode;
        const std::string *extensions;
        OpenGLChoiceAnswer answer;
        bool system;
        int modeAfter;
        bool asked;
    } cases[] = {
        {2, &kNoPointSprites, {}, true, 2, false},
        {7, &kAllFeatures, {}, false, 7, false},
        {1, &kAllFeatures, {}, true, 1, false},
        {1, &kNoPointSprites, {}, false, 1, false},
        {0, &kAllFeatures, {}, true, 0, false},
        {0, &kNoPointSprites, {2, false}, true, 2, true},
        {0, &kNoPointSprites, {2, true}, true, 0, true},
        {0, &kNoPointSprites, {1, true}, false, 1, true},
        {0, &kNoPointSprites, {3, true}, false, 0, true},
    };
    for (const auto &c : cases) {
        int mode = c.mode;
        bool asked = false;
        const bool system = ChooseOpenGLLibrary(mode, *c.extensions, true, [&] {
            asked = true;
            return c.answer;
        });
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", choice " << c.answer.choice);
        EXPECT_EQ(system, c.system);
        EXPECT_EQ(mode, c.modeAfter);
        EXPECT_EQ(asked, c.asked);
    }
}

TEST(OpenGLLibraryChoice, DebugSwitchForcesTheSoftwareLibrary) {
    setenv("YVD_DEBUG", "zyl_mesa", 1);
    int mode = 2;
    EXPECT_FALSE(ChooseOpenGLLibrary(mode, kAllFeatures, true, nullptr));
    unsetenv("YVD_DEBUG");
}

} // namespace
