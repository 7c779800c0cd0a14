#include "source/Main/frameCurrentModule.h"
#include "source/display/dpDisplayAttributes.h"

#include <gtest/gtest.h>

TEST(DisplayAttributeRecords, InitFillsTheSlotsOfTheKind) {
    zyl::displayattribute line;
    line.on = false;
    dpInitDisplayAttribute(line, zyl::LINE_ATT, 1, 2, 3, 4, 3, 2);
    EXPECT_EQ(line.u.line.style, 3);
    EXPECT_EQ(line.u.line.width, 2);
    EXPECT_EQ(line.color, (zyl::Color4{1, 2, 3, 4}));
    EXPECT_FALSE(line.on);

    zyl::displayattribute symbol;
    dpInitDisplayAttribute(symbol, zyl::SYMBOL_ATT, 0, 0, 0, 0, 5, 9);
    EXPECT_EQ(symbol.u.symbol.symbolid, 5);
    EXPECT_EQ(symbol.u.symbol.size, 9);

    zyl::displayattribute text;
    text.u.text.fill = 7;
    const auto font = text.m_font;
    dpInitDisplayAttribute(text, zyl::TEXT_ATT, 9, 9, 9, 0, 5, 9);
    EXPECT_EQ(text.type, zyl::TEXT_ATT);
    EXPECT_EQ(text.color, (zyl::Color4{9, 9, 9, 0}));
    EXPECT_EQ(text.u.text.spacing, 1);
    EXPECT_EQ(text.u.text.fill, 7);
    EXPECT_EQ(text.m_font, font);
}

TEST(DisplayAttributeRecords, TreeIsDrawnByModuleAndSetting) {
    struct Case {
        int setting, module;
        bool drawn;
    };
    int module = 0;
    frameCurrentModuleHook() = [&] { return module; };
    for (const Case c :
         {Case{0, 3, true}, Case{0, 0, false}, Case{1, 0, true}, Case{2, 3, false}}) {
        g_displaytree = c.setting;
        module = c.module;
        EXPECT_EQ(dpGetDrawModeFlags(), c.drawn) << c.setting << " " << c.module;
    }
    frameCurrentModuleHook() = nullptr;
    g_displaytree = 0;
}

TEST(DisplayAttributeRecords, RiverSchematicCodesWithoutAttribute) {
    g_rivhydschlineatt.type = zyl::LINE_ATT;
    g_rivhydschlineatt.u.line.width = 3;
    g_rivhydschlineatt.u.line.style = 2;
    EXPECT_EQ(dpGetRiverSchematicLineValue(2004, 1), 3);
    EXPECT_EQ(dpGetRiverSchematicLineValue(2004, 2), 2);
    EXPECT_EQ(dpGetRiverSchematicAttribute(2011), &g_rivhydiconatt);
    for (const int code : {2005, 2009, 2010, 0}) {
        EXPECT_EQ(dpGetRiverSchematicAttribute(code), nullptr) << code;
        EXPECT_FALSE(dpIsRiverSchematicShown(code)) << code;
        EXPECT_EQ(dpGetRiverSchematicLineValue(code, 1), 0) << code;
        EXPECT_EQ(dpGetRiverSchematicFont(code), zyl::GetDefaultFontRecord()) << code;
        zyl::Color4 colour{7, 7, 7, 7};
        dpGetRiverSchematicColor(code, colour);
        EXPECT_EQ(colour, (zyl::Color4{7, 7, 7, 7})) << code;
    }
}
