#include "Shared1/lighting/LightingScheme.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

std::string Repeat(const std::string &a_text, int a_times) {
    std::string all;
    for (int i = 0; i < a_times; ++i)
        all += a_text;
    return all;
}

void ExpectSameLight(const zyl::Light &a_a, const zyl::Light &a_b) {
    EXPECT_EQ(a_a.GetEnable(), a_b.GetEnable());
    EXPECT_EQ(a_a.GetPosition().x, a_b.GetPosition().x);
    EXPECT_EQ(a_a.GetPosition().y, a_b.GetPosition().y);
    EXPECT_EQ(a_a.GetPosition().z, a_b.GetPosition().z);
    EXPECT_EQ(a_a.GetAmbient(), a_b.GetAmbient());
    EXPECT_EQ(a_a.GetDiffuse(), a_b.GetDiffuse());
    EXPECT_EQ(a_a.GetSpecular(), a_b.GetSpecular());
}

} // namespace

TEST(LightingScheme, LightTextForm) {
    zyl::Light light;
    EXPECT_EQ(light.ToString(), "0 0 0 1 0 0.4 0.4 ");
    light.SetPosition(Pt3d(0.6, 0, 1));
    light.SetAmbient(0.62);
    light.SetDiffuse(0.64);
    light.SetSpecular(0.66);
    EXPECT_EQ(light.ToString(), "0 0.6 0 1 0.62 0.64 0.66 ");
    light.SetEnable(true);
    light.SetDiffuse(1.0 / 3.0);
    EXPECT_EQ(light.ToString(), "1 0.6 0 1 0.62 0.333333 0.66 ");

    zyl::Light read;
    std::istringstream("1 -2.5 3 4e-3 0.1 0.2 0.3") >> read;
    EXPECT_TRUE(read.GetEnable());
    EXPECT_EQ(read.GetPosition().x, -2.5);
    EXPECT_EQ(read.GetPosition().z, 4e-3);
    EXPECT_EQ(read.GetSpecular(), 0.3);
}

TEST(LightingScheme, DefaultSchemeTextForm) {
    zyl::LightingScheme scheme;
    EXPECT_EQ(scheme.GetName(), "");
    EXPECT_TRUE(scheme.GetSmooth());
    EXPECT_EQ(scheme.GetShininess(), 0.4);
    ASSERT_EQ(scheme.Lights().size(), 8u);
    scheme.SetName(" set set");
    scheme.SetShininess(0.6);
    EXPECT_EQ(scheme.ToString(),
              "\" set set\" 1 0.6 1 0 0 1 0.4 0.4 0.4 " + Repeat("0 0 0 1 0 0.4 0.4 ", 7) + " ");
}

TEST(LightingScheme, ReadingItsOwnTextGivesTheSameScheme) {
    zyl::LightingScheme written;
    written.SetName("Evening light");
    written.SetSmooth(false);
    written.SetShininess(0.25);
    written.Lights()[3].SetEnable(true);
    written.Lights()[3].SetPosition(Pt3d(-1, 0.5, 2));
    written.Lights()[7].SetSpecular(0.9);

    zyl::LightingScheme read;
    std::istringstream text("prefix " + written.ToString());
    text >> read;
    EXPECT_EQ(read.GetName(), "Evening light");
    EXPECT_FALSE(read.GetSmooth());
    EXPECT_EQ(read.GetShininess(), 0.25);
    ASSERT_EQ(read.Lights().size(), 8u);
    for (size_t i = 0; i < 8; ++i)
        ExpectSameLight(read.Lights()[i], written.Lights()[i]);
    EXPECT_EQ(read.ToString(), written.ToString());
}

TEST(LightingScheme, CopiesAreIndependent) {
    zyl::LightingScheme original;
    original.SetName("a");
    zyl::LightingScheme copy(original);
    zyl::LightingScheme assigned;
    assigned = original;
    original.Lights()[0].SetDiffuse(0.9);
    original.Lights()[1].SetEnable(true);
    original.SetName("b");
    for (const zyl::LightingScheme *other : {&copy, &assigned}) {
        EXPECT_EQ(other->GetName(), "a");
        EXPECT_EQ(other->Lights()[0].GetDiffuse(), 0.4);
        EXPECT_FALSE(other->Lights()[1].GetEnable());
    }
    zyl::Light light = original.Lights()[0];
    original.Lights()[0].SetDiffuse(0.1);
    EXPECT_EQ(light.GetDiffuse(), 0.9);
}
