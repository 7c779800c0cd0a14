#include "Shared1/graphics/displayattribute.h"

#include <gtest/gtest.h>

using zyl::displayattribute;

TEST(displayattribute, Defaults) {
    const displayattribute att;
    EXPECT_TRUE(att.on);
    EXPECT_EQ(att.color, zyl::Color4());
    EXPECT_EQ(att.type, zyl::LINE_ATT);
    ASSERT_NE(att.m_font, nullptr);
    EXPECT_EQ(att.m_font->kind, 0);
    EXPECT_EQ(att.m_font->description.lfHeight, 0);
    EXPECT_EQ(att.m_font->description.lfFaceName[0], '\0');
    EXPECT_EQ(att.u.line.width, 1);
    EXPECT_EQ(att.u.line.style, 0);
    EXPECT_EQ(att.u.point.radius, 1);
    EXPECT_EQ(att.u.text.spacing, 1);
    EXPECT_FALSE(att.u.text.autoformat);
    EXPECT_FALSE(att.u.text.scientific);
    EXPECT_EQ(att.u.text.precision, 0);
    EXPECT_EQ(att.u.kind4.third, 0);
    EXPECT_NE(displayattribute().m_font, att.m_font);
}

TEST(displayattribute, AssignmentCopiesByKind) {
    displayattribute point;
    point.type = zyl::POINT_ATT;
    point.on = false;
    point.color = zyl::Color4{10, 20, 30, 40};
    point.u.point.radius = 4;
    displayattribute target;
    target.u.line.style = 7;
    const auto ownFont = target.m_font;
    target = point;
    EXPECT_EQ(target.type, zyl::POINT_ATT);
    EXPECT_FALSE(target.on);
    EXPECT_EQ(target.color, (zyl::Color4{10, 20, 30, 40}));
    EXPECT_EQ(target.u.point.radius, 4);
    EXPECT_EQ(target.u.line.style, 7); // not a value of points
    EXPECT_EQ(target.m_font, ownFont);

    displayattribute line;
    line.u.line.width = 3;
    line.u.line.style = 2;
    target = line;
    EXPECT_EQ(target.type, zyl::LINE_ATT);
    EXPECT_EQ(target.u.line.width, 3);
    EXPECT_EQ(target.u.line.style, 2);
    EXPECT_EQ(target.m_font, ownFont);

    displayattribute text;
    text.type = zyl::TEXT_ATT;
    text.u.text.spacing = 2;
    text.u.text.fill = 1;
    text.u.text.autoformat = true;
    text.u.text.scientific = false;
    text.u.text.precision = 3;
    text.m_font->kind = zyl::Font::CUSTOM;
    text.m_font->description.lfHeight = -12;
    target.u.text.scientific = true;
    target = text;
    EXPECT_EQ(target.u.text.spacing, 2);
    EXPECT_EQ(target.u.text.fill, 1);
    EXPECT_TRUE(target.u.text.autoformat);
    EXPECT_FALSE(target.u.text.scientific);
    EXPECT_EQ(target.u.text.precision, 3);
    EXPECT_EQ(target.m_font, text.m_font);
    text.m_font->description.lfWeight = 700;
    EXPECT_EQ(target.m_font->description.lfWeight, 700);
    target = point; // a point record after a text record keeps the text's font
    EXPECT_EQ(target.type, zyl::POINT_ATT);
    EXPECT_EQ(target.m_font, text.m_font);

    struct Case {
        int type;
        int first, second, third;
    };
    for (const Case &c : {Case{4, 5, 6, 7}, Case{5, 5, 0, 0}, Case{2, 0, 0, 0}, Case{9, 0, 0, 0}}) {
        displayattribute source;
        source.type = c.type;
        source.u.kind4 = {5, 6, 7};
        displayattribute copy;
        copy.u.kind4 = {0, 0, 0};
        copy = source;
        EXPECT_EQ(copy.type, c.type);
        EXPECT_EQ(copy.u.kind4.first, c.first) << c.type;
        EXPECT_EQ(copy.u.kind4.second, c.second) << c.type;
        EXPECT_EQ(copy.u.kind4.third, c.third) << c.type;
    }

    displayattribute &self = text;
    text = self;
    EXPECT_EQ(text.u.text.precision, 3);
    EXPECT_EQ(text.m_font->description.lfHeight, -12);
}
