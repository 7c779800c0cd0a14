#include "Shared1/mfc/controls/ControlCallbacks.h"

#include <gtest/gtest.h>

namespace {

class RecordingCallbacks : public zyl::mfc::Callbacks {
  public:
    void DrawButtonBitmap(QImage &, unsigned) override {}
    unsigned ButtonBitmapValue() override { return 17; }
};

TEST(ControlCallbacks, InstallingKeepsAnObjectAlreadyInPlace) {
    zyl::mfc::SetCallbacks(nullptr);
    zyl::mfc_ns::InstallRKWCallbacks();
    const auto installed = zyl::mfc::GetCallbacks();
    ASSERT_TRUE(std::dynamic_pointer_cast<zyl::mfc_ns::RKWCallbacks>(installed));
    // The program's own leave a button's image empty.
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    installed->DrawButtonBitmap(image, installed->ButtonBitmapValue());
    EXPECT_EQ(installed->ButtonBitmapValue(), 0u);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::blue));

    auto recording = std::make_shared<RecordingCallbacks>();
    zyl::mfc::SetCallbacks(recording);
    zyl::mfc_ns::InstallRKWCallbacks();
    EXPECT_EQ(zyl::mfc::GetCallbacks(), recording);
    zyl::mfc::SetCallbacks(nullptr);
    EXPECT_FALSE(zyl::mfc::GetCallbacks());
}

} // namespace
