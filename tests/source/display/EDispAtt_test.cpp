#include "Shared1/settings/SettingsAccess.h"
#include "Shared1/settings/SettingsFile.h"
#include "source/display/EDispAtt.h"
#include "support/ScratchProfile.h"
#include "support/TestFiles.h"
#include "zydf/ZyWrapFiles.h"
#include "zydf/ZyWrapGroups.h"
#include "zydf/ZyWrapProperties.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

zyl::Color4 DispAttColour(int r, int g, int b, int f = 0) {
    return zyl::Color4{std::uint8_t(r), std::uint8_t(g), std::uint8_t(b), std::uint8_t(f)};
}

TEST(DisplayAttribute, StartsShownBlackAndModifiedWithItsKindsDefaults) {
    const std::vector<std::pair<std::shared_ptr<EDispAtt>, int>> cases = {
        {std::make_shared<EDispAtt>(), EDispAtt::Plain},
        {std::make_shared<EDispAttPoint>(), EDispAtt::Point},
        {std::make_shared<EDispAttLine>(), EDispAtt::Line},
        {std::make_shared<EDispAttFont>(), EDispAtt::Text},
        {std::make_shared<EDispAttSymbol>(), EDispAtt::Symbol},
        {std::make_shared<EDispAttFill>(), EDispAtt::Fill},
    };
    for (const auto &[attribute, kind] : cases) {
        EXPECT_EQ(attribute->GetKind(), kind);
        EXPECT_TRUE(attribute->IsModified());
        EXPECT_TRUE(attribute->GetDisplay());
        EXPECT_EQ(attribute->GetColor(), DispAttColour(0, 0, 0));
    }
    const EDispAttLine line;
    EXPECT_EQ(line.width, 1);
    EXPECT_EQ(line.style, 0);
    const EDispAttFont font;
    EXPECT_EQ(font.font.kind, zyl::GetDefaultFontRecord()->kind);
    EXPECT_EQ(font.useFill, 0);
}

class DisplayAttributeSettings : public ::testing::Test {
  protected:
    void SetUp() override { stClearModules(false); }
    void TearDown() override { stClearModules(false); }
    yvd_test::ScratchProfile scratch;
};

TEST_F(DisplayAttributeSettings, ALineUsesItsFourKeys) {
    EDispAttLine triangles;
    triangles.SetAll(false, DispAttColour(10, 20, 30, 7), 3, 1);
    const std::string path = (scratch.Folder().Path() / "YVD101.INI").string();
    ASSERT_TRUE(stOpenFileForWrite(path));
    triangles.Serialize("TIN Disp Opts", "Triangles", true);
    ASSERT_TRUE(stCloseFile());
    // Exactly the four keys (the store sorts them when it writes).
    EXPECT_NE(yvd_test::ReadWholeFile(path).find("[TIN Disp Opts]\nDisplay Triangles=0\n"
                                                 "Triangles Color=10 20 30\n"
                                                 "Triangles Line Style=1\n"
                                                 "Triangles Line Width=3\n\n"),
              std::string::npos);

    ASSERT_TRUE(stWriteSettingsValue("TIN Disp Opts", "Triangles Color", "255 0 0", false));
    EDispAttLine read;
    read.SetColor(DispAttColour(1, 2, 3, 9));
    read.Serialize("TIN Disp Opts", "Triangles", false);
    EXPECT_EQ(read.GetColor(), DispAttColour(255, 0, 0, 9));
    EXPECT_FALSE(read.GetDisplay());
    EXPECT_EQ(read.width, 3);
    EXPECT_EQ(read.style, 1);
}

TEST_F(DisplayAttributeSettings, EveryKindReadsBackWhatItWrote) {
    EDispAttPoint point;
    point.SetAll(false, DispAttColour(1, 2, 3), 4);
    EDispAttSymbol symbol;
    symbol.SetAll(true, DispAttColour(4, 5, 6), 9, 7);
    EDispAttFill fill;
    fill.SetAll(false, DispAttColour(7, 8, 9), 12);
    EDispAttFont text;
    text.fillColor = DispAttColour(50, 60, 70);
    text.useFill = 1;
    text.font.kind = zyl::Font::STOCK2;
    point.Serialize("S", "P", true);
    symbol.Serialize("S", "Y", true);
    fill.Serialize("S", "F", true);
    text.Serialize("S", "T", true);
    std::string stored;
    ASSERT_TRUE(stReadSettingsValue("S", "Y Symbol ID", stored, false));
    EXPECT_EQ(stored, "7");

    EDispAttPoint point2;
    EDispAttSymbol symbol2;
    EDispAttFill fill2;
    EDispAttFont text2;
    point2.Serialize("S", "P", false);
    symbol2.Serialize("S", "Y", false);
    fill2.Serialize("S", "F", false);
    text2.Serialize("S", "T", false);
    EXPECT_EQ(point2.radius, 4);
    EXPECT_FALSE(point2.GetDisplay());
    EXPECT_EQ(symbol2.size, 9);
    EXPECT_EQ(symbol2.symbolId, 7);
    EXPECT_EQ(symbol2.GetColor(), DispAttColour(4, 5, 6));
    EXPECT_EQ(fill2.pattern, 12);
    EXPECT_EQ(text2.fillColor, DispAttColour(50, 60, 70));
    EXPECT_EQ(text2.useFill, 1);
    EXPECT_EQ(text2.font.kind, zyl::Font::STOCK2);
}

class DisplayAttributeFile : public ::testing::Test {
  protected:
    zf_hid_t Create() {
        zf_hid_t file = -1;
        zwCreateFile(path, &file, true);
        return file;
    }
    zf_hid_t Open() {
        zf_hid_t file = -1;
        zwOpenFile(path.c_str(), &file, true);
        return file;
    }
    yvd_test::ScratchFolder folder;
    std::string path = (folder.Path() / "attributes.h5").string();
};

TEST_F(DisplayAttributeFile, EachKindRoundTripsItsValuesAndAFontOnlyDisplayAndColour) {
    EDispAttPoint point;
    point.SetAll(false, DispAttColour(1, 2, 3), 4);
    EDispAttLine line;
    line.SetAll(true, DispAttColour(4, 5, 6), 5, 1);
    EDispAttSymbol symbol;
    symbol.SetAll(false, DispAttColour(7, 8, 9), 10, 3);
    EDispAttFill fill;
    fill.SetAll(true, DispAttColour(10, 11, 12), 22);
    EDispAttFont text;
    text.Set(false, DispAttColour(13, 14, 15));
    text.useFill = 1;
    text.font.kind = zyl::Font::STOCK1;
    zf_hid_t file = Create();
    point.WriteToFile(file, "point", -1);
    line.WriteToFile(file, "line", -1);
    symbol.WriteToFile(file, "symbol", -1);
    fill.WriteToFile(file, "fill", -1);
    text.WriteToFile(file, "text", -1);
    zwCloseFile(file);

    EDispAttPoint point2;
    EDispAttLine line2;
    EDispAttSymbol symbol2;
    EDispAttFill fill2;
    EDispAttFont text2;
    text2.font.kind = zyl::Font::STOCK2;
    file = Open();
    point2.ReadFromFile(file, "point");
    line2.ReadFromFile(file, "line");
    symbol2.ReadFromFile(file, "symbol");
    fill2.ReadFromFile(file, "fill");
    text2.ReadFromFile(file, "text");
    zwCloseFile(file);
    EXPECT_EQ(point2.radius, 4);
    EXPECT_FALSE(point2.GetDisplay());
    EXPECT_EQ(point2.GetColor(), DispAttColour(1, 2, 3));
    EXPECT_EQ(line2.width, 5);
    EXPECT_EQ(line2.style, 1);
    EXPECT_EQ(symbol2.size, 10);
    EXPECT_EQ(symbol2.symbolId, 3);
    EXPECT_EQ(fill2.pattern, 22);
    EXPECT_EQ(fill2.GetColor(), DispAttColour(10, 11, 12));
    EXPECT_FALSE(text2.GetDisplay());
    EXPECT_EQ(text2.GetColor(), DispAttColour(13, 14, 15));
    EXPECT_EQ(text2.useFill, 0);
    EXPECT_EQ(text2.font.kind, zyl::Font::STOCK2);
}

TEST_F(DisplayAttributeFile, APartialColourOrAMissingGroupChangesOnlyWhatIsThere) {
    zf_hid_t file = Create();
    zf_hid_t group = -1;
    zwCreateGenericGroup(file, "partial", &group);
    const int zero = 0, full = 255, radius = 6;
    zwWritePropertyInt(group, "Display", 1, &zero, -1);
    zwWritePropertyInt(group, "Color: red", 1, &full, -1);
    zwWritePropertyInt(group, "Color: blue", 1, &full, -1);
    zwWritePropertyInt(group, "Radius", 1, &radius, -1);
    zwCloseGroup(group);
    zwCloseFile(file);

    EDispAttPoint partial, missing;
    partial.SetAll(true, DispAttColour(1, 2, 3), 2);
    missing.SetAll(true, DispAttColour(1, 2, 3), 2);
    file = Open();
    partial.ReadFromFile(file, "partial");
    missing.ReadFromFile(file, "absent");
    zwCloseFile(file);
    EXPECT_FALSE(partial.GetDisplay());
    EXPECT_EQ(partial.GetColor(), DispAttColour(1, 2, 3));
    EXPECT_EQ(partial.radius, 6);
    EXPECT_TRUE(missing.GetDisplay());
    EXPECT_EQ(missing.GetColor(), DispAttColour(1, 2, 3));
    EXPECT_EQ(missing.radius, 2);
}

} // namespace
