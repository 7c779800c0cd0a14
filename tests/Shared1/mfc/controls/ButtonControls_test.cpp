#include "Shared1/mfc/controls/BitmapButtonJUVL.h"
#include "Shared1/mfc/controls/BitmapButtonJUVLEX.h"
#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/controls/DialogItemFunctions.h"
#include "Shared1/mfc/controls/DialogJUVL.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/ReflectButtons.h"
#include "Shared1/mfc/controls/SpinButtonCtrlJUVL.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A window that records the reports of the controls inside it.
class RecordingWindow : public QWidget,
                        public zyl::mfc::ControlHoverSink,
                        public zyl::mfc::ButtonReflectSink {
  public:
    void OnControlHover(int controlId) override { hovered.push_back(controlId); }
    void OnButtonReflect(int controlId, QWidget *button) override {
        reflected.push_back(controlId);
        lastButton = button;
    }
    std::vector<int> hovered;
    std::vector<int> reflected;
    QWidget *lastButton = nullptr;
};

QImage Filled(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

TEST(BitmapButtonJUVL, NegativeIdsKeepTheStoredBitmaps) {
    zyl::CBitmapButtonJUVL button;
    button.SetBitmaps(3, 4, 5);
    button.SetBitmaps(-1, -1, 7);
    EXPECT_EQ(button.NormalBitmap(), 3);
    EXPECT_EQ(button.PressedBitmap(), 4);
    EXPECT_EQ(button.DisabledBitmap(), 7);
    button.SetBitmaps(0, -5, -1);
    EXPECT_EQ(button.NormalBitmap(), 0);
    EXPECT_EQ(button.PressedBitmap(), 4);
}

TEST(BitmapButtonJUVL, PlacesTheImageByAlignmentAndClipsItInside) {
    struct Case {
        QSize item, image;
        Qt::Alignment alignment;
        bool pressed;
        QPoint target, source;
        QSize copy;
    };
    const Case cases[] = {
        // Wider than the inside: clipped equally, drawn from 3 borders in.
        {{20, 20}, {30, 10}, Qt::AlignCenter, false, {3, 5}, {7, 0}, {13, 10}},
        {{20, 20}, {30, 10}, Qt::AlignCenter, true, {4, 6}, {7, 0}, {11, 9}},
        // Narrower: centred in the item.
        {{40, 20}, {10, 10}, Qt::AlignCenter, false, {15, 5}, {0, 0}, {10, 10}},
        {{40, 20}, {10, 10}, Qt::AlignLeft | Qt::AlignTop, false, {3, 3}, {0, 0}, {10, 10}},
        {{40, 20}, {10, 10}, Qt::AlignRight | Qt::AlignBottom, false, {27, 7}, {0, 0}, {9, 9}},
        {{20, 20}, {30, 30}, Qt::AlignRight | Qt::AlignBottom, false, {3, 3}, {14, 14}, {13, 13}},
    };
    for (const Case &c : cases) {
        const auto placement = zyl::mfc::PlaceButtonImage(c.item, c.image, c.alignment, c.pressed);
        SCOPED_TRACE(c.item.width() * 1000 + c.image.width());
        EXPECT_EQ(placement.target, c.target);
        EXPECT_EQ(placement.source, c.source);
        EXPECT_EQ(placement.copy, c.copy);
    }
}

TEST(BitmapButtonJUVL, DitherLaysACheckerboardOfTheFaceColour) {
    QImage image = Filled(4, 2, Qt::red);
    zyl::mfc::DitherImage(image, Qt::blue);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(image.pixelColor(x, y), (x + y) % 2 == 0 ? QColor(Qt::blue) : QColor(Qt::red))
                << x << "," << y;
}

TEST(BitmapButtonJUVL, ChoosesTheImageOfItsState) {
    yvd_test::ScratchFolder folder;
    const QString path = QString::fromStdString(folder.Path().string());
    Filled(6, 4, Qt::red).save(path + "/9101.png");
    Filled(6, 4, Qt::green).save(path + "/9102.png");
    Filled(6, 4, Qt::yellow).save(path + "/9103.png");
    QDir::addSearchPath("bitmaps", path);

    zyl::CBitmapButtonJUVL button;
    button.SetBitmaps(9101, 9102, 0);
    EXPECT_EQ(button.ImageForState(false, false).pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(button.ImageForState(true, false).pixelColor(0, 0), QColor(Qt::green));
    // Disabled without an image of its own: the normal one, dithered.
    const QImage dithered = button.ImageForState(false, true);
    EXPECT_EQ(dithered.pixelColor(0, 0), button.palette().color(QPalette::Button));
    EXPECT_EQ(dithered.pixelColor(1, 0), QColor(Qt::red));
    button.SetBitmaps(-1, -1, 9103);
    const QImage disabled = button.ImageForState(false, true);
    EXPECT_EQ(disabled.pixelColor(0, 0), QColor(Qt::yellow));
    EXPECT_EQ(disabled.pixelColor(1, 0), QColor(Qt::yellow));
    // A missing resource leaves the button without an image.
    button.SetBitmaps(9199, 0, 0);
    EXPECT_TRUE(button.ImageForState(false, false).isNull());
    button.show();
    QTest::qWait(1);
}

TEST(BitmapButtonJUVLEX, GreysItsCopyAndKeepsTheMaskColourTransparent) {
    QImage source = Filled(4, 3, Qt::red);
    source.setPixelColor(0, 0, Qt::magenta);
    zyl::CBitmapButtonJUVLEX button;
    EXPECT_TRUE(button.Image(0).isNull());
    button.SetImage(source, Qt::magenta);
    const QImage normal = button.Image(0).toImage();
    const QImage greyed = button.Image(1).toImage();
    EXPECT_EQ(normal.pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(greyed.pixelColor(1, 1), QColor(164, 164, 164));
    EXPECT_EQ(normal.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(greyed.pixelColor(0, 0).alpha(), 0);
    button.setEnabled(false);
    button.show();
    QTest::qWait(1);
}

TEST(BitmapButtonJUVLEX, PlacesTheImageClippedToTheInside) {
    using zyl::mfc::PlaceButtonImageEX;
    EXPECT_EQ(PlaceButtonImageEX({40, 20}, {10, 10}, Qt::AlignCenter, false), QRect(15, 5, 10, 10));
    EXPECT_EQ(PlaceButtonImageEX({40, 20}, {10, 10}, Qt::AlignCenter, true), QRect(16, 6, 10, 10));
    EXPECT_EQ(PlaceButtonImageEX({40, 20}, {10, 10}, Qt::AlignLeft | Qt::AlignTop, false),
              QRect(0, 0, 10, 10));
    EXPECT_EQ(PlaceButtonImageEX({40, 20}, {10, 10}, Qt::AlignRight | Qt::AlignBottom, false),
              QRect(28, 8, 10, 10));
    EXPECT_EQ(PlaceButtonImageEX({20, 20}, {30, 30}, Qt::AlignCenter, false), QRect(2, 2, 16, 16));
}

TEST(ReflectButtons, ClicksGoToTheOwnerElseToTheParent) {
    RecordingWindow parent;
    RecordingWindow owner;
    auto *push = new zyl::CButtonJUVLReflect("Browse", &parent);
    auto *image = new zyl::CBitmapButtonJUVLReflect({}, &parent);
    auto *listImage = new zyl::CBitmapButtonJUVLReflectEX({}, &parent);
    zyl::mfc::SetDlgCtrlID(push, 505);
    zyl::mfc::SetDlgCtrlID(image, 506);
    zyl::mfc::SetDlgCtrlID(listImage, 507);
    parent.show();

    QTest::mouseClick(push, Qt::LeftButton);
    QTest::mouseClick(image, Qt::LeftButton);
    QTest::mouseClick(listImage, Qt::LeftButton);
    EXPECT_EQ(parent.reflected, (std::vector<int>{505, 506, 507}));
    EXPECT_EQ(parent.lastButton, listImage);

    push->SetOwner(&owner);
    push->click();
    // Pressing without a release is no click.
    QTest::mousePress(image, Qt::LeftButton);
    EXPECT_EQ(owner.reflected, (std::vector<int>{505}));
    EXPECT_EQ(parent.reflected.size(), 3u);
    QTest::mouseRelease(image, Qt::LeftButton);
}

TEST(ButtonControls, ReportTheMouseOverThem) {
    RecordingWindow window;
    auto *layout = new QVBoxLayout(&window);
    auto *image = new zyl::CBitmapButtonJUVL;
    auto *spin = new zyl::CSpinButtonCtrlJUVL;
    layout->addWidget(image);
    layout->addWidget(spin);
    zyl::mfc::SetDlgCtrlID(image, 30);
    zyl::mfc::SetDlgCtrlID(spin, 31);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QTest::mouseMove(image, image->rect().center());
    QToolButton *up = spin->findChildren<QToolButton *>().front();
    QTest::mouseMove(up, up->rect().center());
    EXPECT_NE(std::find(window.hovered.begin(), window.hovered.end(), 30), window.hovered.end());
    EXPECT_NE(std::find(window.hovered.begin(), window.hovered.end(), 31), window.hovered.end());
}

// A dialog with an integer box and its spin control linked both ways.
class SpinButtonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto *layout = new QVBoxLayout(&dialog);
        edit = dialog.Control(5, new zyl::CEditJUVLInt);
        spin = dialog.Control(17648, new zyl::CSpinButtonCtrlJUVL);
        plain = dialog.Control(6, new QLineEdit);
        layout->addWidget(edit);
        layout->addWidget(spin);
        layout->addWidget(plain);
        spin->SetRange(0, 10);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        const auto arrows = spin->findChildren<QToolButton *>();
        up = arrows.at(0);
        down = arrows.at(1);
    }

    zyl::CDialogJUVL dialog;
    zyl::CEditJUVLInt *edit;
    zyl::CSpinButtonCtrlJUVL *spin;
    QLineEdit *plain;
    QToolButton *up;
    QToolButton *down;
};

TEST_F(SpinButtonTest, StepsWithinItsRangeAndSetsTheBuddy) {
    ASSERT_TRUE(LinkDlgItems(&dialog, 5, 17648));
    QSignalSpy ended(spin, &zyl::CSpinButtonCtrlJUVL::StepEnded);
    QTest::mouseClick(up, Qt::LeftButton);
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(spin->GetPos(), 2);
    EXPECT_EQ(edit->GetValue(), 2);
    EXPECT_EQ(ended.count(), 2);
    QTest::mouseClick(down, Qt::LeftButton);
    QTest::mouseClick(down, Qt::LeftButton);
    QTest::mouseClick(down, Qt::LeftButton);
    EXPECT_EQ(spin->GetPos(), 0);
    EXPECT_EQ(edit->GetValue(), 0);

    // An inverted range turns the arrows round.
    spin->SetRange(10, 0);
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(spin->GetPos(), 0);
    QTest::mouseClick(down, Qt::LeftButton);
    EXPECT_EQ(spin->GetPos(), 1);
}

TEST_F(SpinButtonTest, FollowsTheBuddyWithoutSendingTheValueBack) {
    ASSERT_TRUE(LinkDlgItems(&dialog, 5, 17648));
    edit->SetValue(7);
    EXPECT_EQ(spin->GetPos(), 7);
    edit->SetValue(40);
    EXPECT_EQ(spin->GetPos(), 10);
    // The spin clamps, the box keeps what it was given.
    EXPECT_EQ(edit->GetValue(), 40);

    zyl::mfc::BuddyValue text;
    text.kind = zyl::mfc::BuddyValue::Text;
    text.text = "4";
    spin->TakeBuddyValue(text);
    EXPECT_EQ(spin->GetPos(), 4);
    EXPECT_EQ(edit->GetValue(), 40);
}

TEST_F(SpinButtonTest, SetsAPlainBuddysText) {
    spin->SetBuddy(6);
    EXPECT_EQ(plain->text(), "0");
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(plain->text(), "1");
}

} // namespace
