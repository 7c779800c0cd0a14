#include "Shared1/dataio/LineTokenReaders.h"
#include "Shared1/fonts/Font.h"
#include "Shared1/fonts/FontData.h"
#include "Shared1/fonts/FontFileFinder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

zyl::Font Custom(const char *face, int weight, int italic, int underline) {
    LOGFONTA d{};
    d.lfHeight = -16;
    d.lfWeight = weight;
    d.lfItalic = static_cast<std::uint8_t>(italic);
    d.lfUnderline = static_cast<std::uint8_t>(underline);
    d.lfOutPrecision = 3;
    d.lfClipPrecision = 2;
    d.lfQuality = 4;
    d.lfPitchAndFamily = 49;
    std::strcpy(d.lfFaceName, face);
    zyl::Font font;
    zyl::FontRecord::SetLogFont(font, d);
    return font;
}

TEST(FontRecord, RegisteringKeepsTheRequestAndReusesEqualEntries) {
    const std::size_t before = zyl_fonts::FontData::GetNumFonts();
    zyl_fonts::FontData first(-16, 0, 0, 0, 700, 0, 0, 0, 0, 3, 2, 4, 49, "Arial");
    EXPECT_EQ(zyl_fonts::FontData::GetNumFonts(), before + 1);
    EXPECT_FALSE(first.Fetched());
    const zyl::Font font = first.GetFont();
    EXPECT_TRUE(first.Fetched());
    EXPECT_TRUE(zyl::FontRecord::IsCustom(font));
    const LOGFONTA &d = font.description;
    EXPECT_EQ(d.lfHeight, -16);
    EXPECT_EQ(d.lfWeight, 700);
    EXPECT_EQ(d.lfOutPrecision, 3);
    EXPECT_EQ(d.lfClipPrecision, 2);
    EXPECT_EQ(d.lfQuality, 4);
    EXPECT_EQ(d.lfPitchAndFamily, 49);
    EXPECT_STREQ(d.lfFaceName, "Arial");

    zyl_fonts::FontData again(-16, 0, 0, 0, 700, 0, 0, 0, 0, 3, 2, 4, 49, "Arial");
    EXPECT_EQ(again.Index(), first.Index());
    EXPECT_EQ(zyl_fonts::FontData::GetNumFonts(), before + 1);

    // A face that is not installed keeps its record.
    zyl_fonts::FontData missing(-12, 0, 0, 0, 400, 1, 0, 0, 0, 3, 2, 1, 34, "No Such Face 123");
    EXPECT_STREQ(missing.GetFont().description.lfFaceName, "No Such Face 123");
    EXPECT_EQ(missing.GetFont().description.lfItalic, 1);
    zyl_fonts::FontData longName(-12, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, std::string(40, 'F'));
    EXPECT_EQ(std::string(longName.GetFont().description.lfFaceName), std::string(31, 'F'));
}

TEST(FontRecord, Equality) {
    EXPECT_TRUE(zyl::FontRecord::IsEqual(Custom("Arial", 400, 0, 0), Custom("Arial", 400, 0, 1)));
    EXPECT_FALSE(zyl::FontRecord::IsEqual(Custom("Arial", 400, 0, 0), Custom("Arial", 400, 1, 0)));
    EXPECT_FALSE(zyl::FontRecord::IsEqual(Custom("Arial", 400, 0, 0), Custom("arial", 400, 0, 0)));
    EXPECT_FALSE(zyl::FontRecord::IsEqual(*zyl::GetStockFontRecord1(), Custom("Arial", 400, 0, 0)));
    EXPECT_TRUE(zyl::FontRecord::IsEqual(*zyl::GetStockFontRecord2(), *zyl::GetStockFontRecord2()));
}

TEST(FontRecord, TextForms) {
    EXPECT_EQ(zyl::FontRecord::ToText(*zyl::GetDefaultFontRecord()), "1");
    EXPECT_EQ(zyl::FontRecord::ToText(*zyl::GetStockFontRecord1()), "1");
    EXPECT_EQ(zyl::FontRecord::ToText(*zyl::GetStockFontRecord2()), "2");
    const zyl::Font bold = Custom("Arial", 700, 0, 0);
    EXPECT_EQ(zyl::FontRecord::ToText(bold), "-16 0 0 0 700 0 0 0 0 3 2 4 49 \"Arial\"");
    char buffer[zyl::FontRecord::kTextBufferSize];
    zyl::FontRecord::ToTextBuffer(Custom("Times New Roman", 400, 1, 1), buffer);
    EXPECT_STREQ(buffer, "-16 0 0 0 400 1 1 0 0 3 2 4 49 \"Times New Roman\"");

    struct Case {
        const char *text;
        bool result;
        zyl::Font::Kind kind;
    };
    for (const Case &c :
         {Case{"2", true, zyl::Font::STOCK2}, Case{"1", true, zyl::Font::STOCK1},
          Case{"0", true, zyl::Font::STOCK1}, Case{"7", true, zyl::Font::STOCK1},
          Case{"-16 0 0 0 700", false, zyl::Font::STOCK2},
          Case{"-16 0 0 0 700 0 0 0 0 3 2 4 49", false, zyl::Font::STOCK2},
          Case{"-16 0 0 0 700 0 0 x 0 3 2 4 49 \"Arial\"", false, zyl::Font::STOCK2},
          Case{"-16 0 0 0 700 0 0 0 0 3 2 4 49 \"Arial", false, zyl::Font::STOCK2}}) {
        SCOPED_TRACE(c.text);
        zyl::Font font = bold;
        EXPECT_EQ(zyl::FontRecord::FromText(c.text, font), c.result);
        EXPECT_EQ(font.kind, c.kind);
    }
    zyl::Font unchanged = bold;
    daThrowExceptions = 1; // the caller's mode does not make it throw
    EXPECT_FALSE(zyl::FontRecord::FromText("", unchanged));
    zyl::Font broken;
    EXPECT_FALSE(zyl::FontRecord::FromText("-16 0 0 0 x", broken));
    EXPECT_EQ(daThrowExceptions, 1);
    daThrowExceptions = 0;
    EXPECT_TRUE(zyl::FontRecord::IsEqual(unchanged, bold));

    for (const zyl::Font &font : {bold, Custom("Arial", 400, 1, 0), Custom("Nowhere", 400, 0, 0)}) {
        zyl::Font back;
        ASSERT_TRUE(zyl::FontRecord::FromText(zyl::FontRecord::ToText(font), back));
        EXPECT_TRUE(zyl::FontRecord::IsEqual(back, font)) << zyl::FontRecord::ToText(font);
    }
    zyl::Font fromDefault;
    ASSERT_TRUE(zyl::FontRecord::FromText(zyl::FontRecord::ToText(*zyl::GetDefaultFontRecord()),
                                          fromDefault));
    EXPECT_TRUE(zyl::FontRecord::IsStock1(fromDefault));
}

TEST(FontRecord, NumbersBeyondAnIntLeaveTheFontUnchanged) {
    const zyl::Font bold = Custom("Arial", 700, 0, 0);
    // 1e999 reads as infinity.
    for (const char *text : {"1e10", "-1e10", "1e300", "1e999", "2 2147483648",
                             "-16 0 0 0 1e10 0 0 0 0 3 2 4 49 \"Arial\"",
                             "-16 0 0 0 700 0 0 0 0 3 2 4 -1e999 \"Arial\""}) {
        SCOPED_TRACE(text);
        zyl::Font font = bold;
        EXPECT_FALSE(zyl::FontRecord::FromText(text, font));
        EXPECT_TRUE(zyl::FontRecord::IsEqual(font, bold));
    }
    // The int range's ends themselves still read.
    zyl::Font font = bold;
    EXPECT_TRUE(zyl::FontRecord::FromText("2147483647.9", font));
    EXPECT_TRUE(zyl::FontRecord::IsStock1(font));
    EXPECT_TRUE(zyl::FontRecord::FromText("-2147483648", font));
    EXPECT_TRUE(zyl::FontRecord::IsStock1(font));
}

TEST(FontRecord, DefaultDescription) {
    zyl::InitDefaultLogFont(96);
    const zyl::Font font = zyl::NewDefaultFontRecord();
    EXPECT_TRUE(zyl::FontRecord::IsCustom(font));
    EXPECT_EQ(font.description.lfHeight, -11); // 8 * 96 / 72 = 10.67
    EXPECT_EQ(font.description.lfWeight, 400);
    EXPECT_EQ(font.description.lfPitchAndFamily, 18);
    EXPECT_STREQ(font.description.lfFaceName, "Arial");
    zyl::Font cleared = font;
    zyl::FontRecord::Clear(cleared);
    EXPECT_TRUE(zyl::FontRecord::IsDefault(cleared));
    EXPECT_EQ(zyl::FontRecord::GetLogFont(cleared)->lfWeight, 0);
}

TEST(FontFileFinder, LiberationStandsInForWindowsFaces) {
    std::string path;
    ASSERT_TRUE(zyl::FontFileFinder::Find("Arial Bold", path));
    EXPECT_NE(path.find("LiberationSans-Bold"), std::string::npos) << path;
    ASSERT_TRUE(zyl::FontFileFinder::Find("Times New Roman Italic", path));
    EXPECT_NE(path.find("LiberationSerif-Italic"), std::string::npos) << path;
}

} // namespace
