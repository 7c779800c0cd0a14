#include "Shared1/lighting/GlobalLighting.h"
#include "Shared1/lighting/Lighting.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

std::string DefaultSchemeText(int index) {
    zyl::LightingScheme scheme;
    scheme.SetName("Lighting scheme " + std::to_string(index));
    return scheme.ToString();
}

zyl::Lighting ReadLighting(const std::string &text) {
    zyl::Lighting lighting;
    std::istringstream stream(text);
    stream >> lighting;
    return lighting;
}

TEST(Lighting, TextFormAndReadingItBack) {
    zyl::Lighting lighting;
    const std::string defaultText = "0 0 2 " + DefaultSchemeText(0) + DefaultSchemeText(1) + " ";
    EXPECT_EQ(lighting.ToString(), defaultText);
    EXPECT_EQ(defaultText.substr(defaultText.size() - 3), "   ");

    lighting.SetSelect(1);
    lighting.SetEnable(true);
    lighting.Schemes()[1].SetName("my own scheme");
    lighting.Schemes()[1].SetShininess(0.62);
    const std::string text = lighting.ToString();
    EXPECT_EQ(text.substr(0, 6), "1 1 2 ");
    EXPECT_EQ(ReadLighting(text).ToString(), text);
}

TEST(Lighting, SelectIsCorrectedNotRefused) {
    zyl::Lighting lighting;
    lighting.SetSelect(5);
    EXPECT_EQ(lighting.GetSelect(), 1);
    lighting.SetSelect(-1);
    EXPECT_EQ(lighting.GetSelect(), 1);
    lighting.Schemes().pop_back();
    EXPECT_EQ(lighting.Selected().GetName(), "Lighting scheme 0");
    EXPECT_EQ(lighting.ToString().substr(0, 6), "0 0 1 ");
    lighting.Schemes().clear();
    EXPECT_EQ(lighting.GetSelect(), 0);
    lighting.SetSelect(3);
    EXPECT_EQ(lighting.ToString(), "0 0 0  ");
}

TEST(Lighting, ReadingStopsQuietlyOnBadText) {
    const std::string unchanged = zyl::Lighting().ToString();
    EXPECT_EQ(ReadLighting("").ToString(), unchanged);
    EXPECT_EQ(ReadLighting("1").ToString(), unchanged);
    EXPECT_EQ(ReadLighting("1 1 101 " + DefaultSchemeText(0)).ToString(), unchanged);

    std::string hundred = "1 3 100 ";
    for (int i = 0; i < 100; ++i)
        hundred += DefaultSchemeText(i);
    const zyl::Lighting many = ReadLighting(hundred);
    EXPECT_EQ(many.Schemes().size(), 100u);
    EXPECT_EQ(many.Schemes()[99].GetName(), "Lighting scheme 99");

    // Without a count, schemes are read up to one with a one-word name.
    const zyl::Lighting two = ReadLighting("0 0 " + DefaultSchemeText(0) + DefaultSchemeText(1));
    EXPECT_EQ(two.ToString(), unchanged);
    zyl::LightingScheme oneWord;
    oneWord.SetName("single");
    EXPECT_TRUE(ReadLighting("0 0 " + oneWord.ToString() + DefaultSchemeText(1)).Schemes().empty());
}

TEST(GlobalLighting, HoldersSeeChangesAtOnce) {
    const std::shared_ptr<zyl::Lighting> held = zyl::GlobalLighting::Instance()->GetLighting();
    EXPECT_EQ(zyl::GlobalLighting::Instance(), zyl::GlobalLighting::Instance());
    zyl::Lighting three;
    three.Schemes().resize(3);
    three.SetEnable(true);
    zyl::GlobalLighting::Instance()->SetLighting(three);
    EXPECT_EQ(held->Schemes().size(), 3u);
    EXPECT_TRUE(held->GetEnable());
    EXPECT_EQ(held, zyl::GlobalLighting::Instance()->GetLighting());
    zyl::GlobalLighting::Instance()->SetLighting(zyl::Lighting());
}

} // namespace
