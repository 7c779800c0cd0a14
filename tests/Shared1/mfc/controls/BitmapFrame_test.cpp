#include "Shared1/mfc/controls/BitmapFrame.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

using zyl::CBitmapFrame;

TEST(BitmapFrame, ImageIsCutToTheButtonAndPlacedByItsAlignment) {
    CBitmapFrame frame;
    frame.resize(20, 40);
    EXPECT_TRUE(frame.DrawnRect().isEmpty());
    QImage bitmap(32, 32, QImage::Format_RGB32);
    bitmap.fill(Qt::red);
    frame.SetBitmap(bitmap, 0x00FFFFFF);
    EXPECT_EQ(frame.DrawnRect(), QRect(0, 4, 20, 32));

    for (const auto &[horizontal, vertical, placed] :
         {std::tuple{CBitmapFrame::BS_LEFT, CBitmapFrame::BS_TOP, QRect(0, 0, 20, 32)},
          {CBitmapFrame::BS_RIGHT, CBitmapFrame::BS_BOTTOM, QRect(0, 8, 20, 32)},
          {CBitmapFrame::BS_CENTER, CBitmapFrame::BS_VCENTER, QRect(0, 4, 20, 32)}}) {
        frame.SetHorizontalAlignment(horizontal);
        frame.SetVerticalAlignment(vertical);
        EXPECT_EQ(frame.DrawnRect(), placed) << horizontal;
    }
    frame.resize(40, 40);
    EXPECT_EQ(frame.SetHorizontalAlignment(CBitmapFrame::BS_RIGHT), CBitmapFrame::BS_CENTER);
    EXPECT_EQ(frame.DrawnRect(), QRect(8, 4, 32, 32));
    EXPECT_EQ(frame.SetVerticalAlignment(0), CBitmapFrame::BS_VCENTER);
}

TEST(BitmapFrame, DisabledButtonDrawsTheGreyedImage) {
    CBitmapFrame frame;
    frame.resize(32, 32);
    QImage bitmap(32, 32, QImage::Format_RGB32);
    bitmap.fill(Qt::red);
    frame.SetBitmap(bitmap, 0);
    EXPECT_EQ(frame.DrawnImage(), 0);
    frame.setEnabled(false);
    EXPECT_EQ(frame.DrawnImage(), 1);
    frame.setEnabled(true);
    EXPECT_EQ(frame.DrawnImage(), 0);
}

} // namespace
