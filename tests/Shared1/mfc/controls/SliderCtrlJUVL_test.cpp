#include "Shared1/mfc/controls/SliderCtrlJUVL.h"

#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/controls/EditJUVL.h"

#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

using zyl::mfc::BuddyValue;

BuddyValue Value(BuddyValue::Kind kind, int integer, double real, std::string text,
                 int decimals = -1) {
    BuddyValue value;
    value.kind = kind;
    value.integer = integer;
    value.real = real;
    value.text = std::move(text);
    value.decimals = decimals;
    return value;
}

// A buddy that records what it is handed.
class RecordingBuddy : public QWidget, public zyl::mfc::BuddyLink {
  public:
    using QWidget::QWidget;
    void SetBuddy(int) override {}
    void TakeBuddyValue(const BuddyValue &value) override { taken.push_back(value); }
    std::vector<BuddyValue> taken;
};

TEST(SliderCtrlJUVL, IntegerSliderTakesEveryKindAndIgnoresOthers) {
    zyl::CSliderCtrlJUVL slider;
    slider.setRange(-100, 100);
    for (const auto &[value, position] :
         {std::pair{Value(BuddyValue::Integer, 7, 0, ""), 7},
          {Value(BuddyValue::Real, 0, 7.9, ""), 7},
          {Value(BuddyValue::Real, 0, -7.9, ""), -7},
          {Value(BuddyValue::Text, 0, 0, "12abc"), 12},
          {Value(static_cast<BuddyValue::Kind>(3), 50, 50, "50"), 12}}) {
        slider.TakeBuddyValue(value);
        EXPECT_EQ(slider.value(), position) << value.kind;
    }
}

TEST(SliderCtrlJUVL, RealSliderPositionsAreTheValueInItsDigits) {
    zyl::CSliderCtrlJUVLFloat slider;
    slider.SetDigits(2);
    slider.SetRange(0, 1);
    EXPECT_EQ(slider.maximum(), 100);
    for (const auto &[value, position] : {std::pair{0.257, 25}, {0.29, 29}, {1.0, 100}}) {
        slider.SetPos(value);
        EXPECT_EQ(slider.value(), position) << value;
        EXPECT_DOUBLE_EQ(slider.GetPos(), position / 100.0) << value;
    }
    slider.setPageStep(10);
    EXPECT_DOUBLE_EQ(slider.SetPageSize(0.25), 0.1);
    EXPECT_EQ(slider.pageStep(), 25);
}

TEST(SliderCtrlJUVL, ARealWithMoreDigitsSwitchesTheSliderToThem) {
    zyl::CSliderCtrlJUVLFloat slider;
    slider.SetDigits(1);
    slider.SetRange(0, 1);
    slider.SetPageSize(0.5);
    slider.TakeBuddyValue(Value(BuddyValue::Real, 0, 0.1234, "", 3));
    EXPECT_EQ(slider.GetDigits(), 3);
    EXPECT_EQ(slider.maximum(), 1000);
    EXPECT_EQ(slider.pageStep(), 500);
    EXPECT_EQ(slider.value(), 123);
    // Without digits of its own the value keeps the slider's.
    slider.TakeBuddyValue(Value(BuddyValue::Real, 0, 0.5, ""));
    EXPECT_EQ(slider.GetDigits(), 3);
    EXPECT_EQ(slider.value(), 500);
}

TEST(SliderCtrlJUVL, LinkedBuddyFollowsTheThumbWithoutAnEchoBack) {
    QWidget dialog;
    auto *slider = new zyl::CSliderCtrlJUVLFloat(&dialog);
    auto *buddy = new RecordingBuddy(&dialog);
    zyl::mfc::SetDlgCtrlID(slider, 4);
    zyl::mfc::SetDlgCtrlID(buddy, 3);
    slider->SetDigits(1);
    slider->SetRange(0, 5);
    slider->setSingleStep(1);
    slider->SetPos(2.0);
    dialog.show();

    slider->SetBuddy(3);
    ASSERT_EQ(buddy->taken.size(), 1u);
    EXPECT_DOUBLE_EQ(buddy->taken[0].real, 2.0);
    EXPECT_EQ(buddy->taken[0].decimals, 1);

    slider->TakeBuddyValue(Value(BuddyValue::Real, 0, 3.5, "", 1));
    EXPECT_EQ(slider->value(), 35);
    EXPECT_EQ(buddy->taken.size(), 1u);

    QTest::keyClick(slider, Qt::Key_Right);
    ASSERT_EQ(buddy->taken.size(), 2u);
    EXPECT_DOUBLE_EQ(buddy->taken[1].real, 3.6);
}

TEST(SliderCtrlJUVL, NumberBoxAndSliderMoveEachOther) {
    QWidget dialog;
    auto *slider = new zyl::CSliderCtrlJUVLFloat(&dialog);
    auto *edit = new zyl::CEditJUVLFloat(&dialog);
    zyl::mfc::SetDlgCtrlID(slider, 4);
    zyl::mfc::SetDlgCtrlID(edit, 3);
    slider->SetDigits(2);
    slider->SetRange(0, 1);
    slider->setSingleStep(1);
    dialog.show();
    slider->SetBuddy(3);
    edit->SetBuddy(4);
    edit->SetValue(0.4, 2);
    EXPECT_EQ(slider->value(), 40);
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_DOUBLE_EQ(edit->GetValue(), 0.41);
}

TEST(SliderCtrlJUVL, DraggingShowsTheValueBesideTheThumb) {
    zyl::CSliderCtrlJUVLFloat slider;
    slider.SetDigits(2);
    slider.SetRange(0, 1);
    slider.show();
    slider.setSliderDown(true);
    slider.setSliderPosition(40);
    EXPECT_EQ(slider.TipText(), "0.40");
    EXPECT_EQ(QToolTip::text(), "0.40");
    slider.setSliderDown(false);
}

} // namespace
