#include "Shared1/mfc/controls/ScrollBarJUVL.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(ScrollBarJUVL, ScrollCodesMoveWithinTheRange) {
    struct Case {
        int position, code, thumb, expected;
    };
    const Case cases[] = {
        {95, zyl::SB_PAGEDOWN, 0, 100},
        {95, zyl::SB_LINEUP, 0, 94},
        {95, zyl::SB_LINEDOWN, 0, 96},
        {100, zyl::SB_LINEDOWN, 0, 100},
        {50, zyl::SB_PAGEDOWN, 0, 60},
        {50, zyl::SB_PAGEUP, 0, 40},
        {0, zyl::SB_LINEUP, 0, 0},
        {0, zyl::SB_PAGEUP, 0, 0},
        {5, zyl::SB_PAGEUP, 0, 0},
        {20, zyl::SB_THUMBPOSITION, 73, 73},
        {20, zyl::SB_THUMBTRACK, 12, 12},
        {20, zyl::SB_TOP, 73, 0},
        {20, zyl::SB_BOTTOM, 0, 100},
        {40, zyl::SB_ENDSCROLL, 70, 40},
        {40, 9, 70, 40},
        {40, -1, 70, 40},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "position " << c.position << " code " << c.code);
        zyl::CScrollBarJUVL bar(Qt::Vertical);
        bar.setRange(0, 100);
        bar.setPageStep(10);
        bar.setValue(c.position);
        QSignalSpy moved(&bar, &QScrollBar::valueChanged);
        zyl::ApplyScrollCode(&bar, c.code, c.thumb);
        EXPECT_EQ(bar.value(), c.expected);
        EXPECT_EQ(moved.count(), c.expected == c.position ? 0 : 1);
    }
}

TEST(ScrollBarJUVL, IsAScrollBarToQtsTypeSystem) {
    zyl::CScrollBarJUVL bar(Qt::Horizontal);
    EXPECT_STREQ(bar.metaObject()->className(), "zyl::CScrollBarJUVL");
    EXPECT_STREQ(bar.metaObject()->superClass()->className(), "QScrollBar");
    EXPECT_EQ(bar.orientation(), Qt::Horizontal);
}
