#include "shared/datasets/ui/DlgEditRefTime.h"

#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "Shared1/mfc/controls/ModalDialog.h"

#include "../../../support/PressOk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zyl::CDlgEditRefTime;

class DlgEditRefTimeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        zyl::mfc::MessageBoxFunctionSlot() = [this](zyl::mfc::MessageBoxRequest &request) {
            m_messages.push_back(request.text);
            return zyl::mfc::IDOK;
        };
        m_record.unit = 1;
        m_record.year = 2001;
        m_record.month = 3;
        m_record.days = 15.75;
    }
    void TearDown() override {
        zyl::mfc::MessageBoxFunctionSlot() = nullptr;
        zyl::mfc::ModalDialogScript() = nullptr;
    }

    static zyl::CEditJUVLFloat &Real(QDialog &dialog, int id) {
        return *static_cast<zyl::CEditJUVLFloat *>(
            static_cast<CDlgEditRefTime &>(dialog).GetDlgItem(id));
    }
    static zyl::CEditJUVLInt &Whole(QDialog &dialog, int id) {
        return *static_cast<zyl::CEditJUVLInt *>(
            static_cast<CDlgEditRefTime &>(dialog).GetDlgItem(id));
    }
    static void ChooseUnit(QDialog &dialog, int unit) {
        static_cast<zyl::CComboBoxJUVL *>(static_cast<CDlgEditRefTime &>(dialog).GetDlgItem(20))
            ->SetCurSel(unit);
    }

    reftimerec m_record;
    std::vector<std::string> m_messages;
};

} // namespace

TEST_F(DlgEditRefTimeTest, EachUnitShowsAndEnablesItsBoxes) {
    // Box ids: real year 18, whole year 12, month 1936, real day 1937, whole
    // day 2205, real hour 13, whole hour 14, real minute 17, whole minute 19,
    // second 16.
    const struct {
        int unit;
        std::vector<int> enabled;
        std::vector<int> hidden;
    } cases[] = {
        {0, {18}, {12, 1937, 13, 17}},
        {1, {12, 1936, 1937}, {18, 2205, 13, 17}},
        {2, {12, 1936, 2205, 13}, {18, 1937, 14, 17}},
        {3, {12, 1936, 2205, 14, 17}, {18, 1937, 13, 19}},
        {4, {12, 1936, 2205, 14, 19, 16}, {18, 1937, 13, 17}},
    };
    const int all[] = {18, 12, 1936, 1937, 2205, 13, 14, 17, 19, 16};
    for (const auto &c : cases) {
        m_record.unit = c.unit;
        CDlgEditRefTime dialog(m_record);
        zyl::mfc::ModalDialogScript() = [&c, &all](QDialog &shown) {
            EXPECT_TRUE(static_cast<CDlgEditRefTime &>(shown).GetDlgItem(25)->isHidden());
            for (const int id : all) {
                QWidget *box = static_cast<CDlgEditRefTime &>(shown).GetDlgItem(id);
                const bool enabled =
                    std::find(c.enabled.begin(), c.enabled.end(), id) != c.enabled.end();
                const bool hidden =
                    std::find(c.hidden.begin(), c.hidden.end(), id) != c.hidden.end();
                EXPECT_EQ(box->isEnabled(), enabled) << c.unit << " " << id;
                EXPECT_EQ(box->isHidden(), hidden) << c.unit << " " << id;
            }
            shown.reject();
        };
        dialog.DoModal();
    }
}

TEST_F(DlgEditRefTimeTest, AUnitChangeConvertsWhatTheBoxesHold) {
    CDlgEditRefTime dialog(m_record);
    zyl::mfc::ModalDialogScript() = [](QDialog &shown) {
        ChooseUnit(shown, 2);
        EXPECT_EQ(Whole(shown, 2205).GetValue(), 15);
        EXPECT_DOUBLE_EQ(Real(shown, 13).GetValue(), 18);
        EXPECT_EQ(Real(shown, 13).text().toStdString(), "18.000");
        // A typed value is taken before the next change converts it.
        Real(shown, 13).SetValue(6.5, 3);
        ChooseUnit(shown, 3);
        EXPECT_EQ(Whole(shown, 14).GetValue(), 6);
        EXPECT_DOUBLE_EQ(Real(shown, 17).GetValue(), 30);
        yvd_test::PressOk(shown);
    };
    ASSERT_EQ(dialog.DoModal(), zyl::mfc::IDOK);
    EXPECT_EQ(m_record.unit, 3);
    EXPECT_EQ(m_record.day, 15);
    EXPECT_EQ(m_record.hour, 6);
    EXPECT_DOUBLE_EQ(m_record.minutes, 30);
}

TEST_F(DlgEditRefTimeTest, CancelRestoresTheRecord) {
    CDlgEditRefTime dialog(m_record);
    zyl::mfc::ModalDialogScript() = [](QDialog &shown) {
        ChooseUnit(shown, 4);
        ChooseUnit(shown, 0);
        shown.reject();
    };
    EXPECT_EQ(dialog.DoModal(), zyl::mfc::IDCANCEL);
    EXPECT_EQ(m_record.unit, 1);
    EXPECT_EQ(m_record.year, 2001);
    EXPECT_EQ(m_record.month, 3);
    EXPECT_DOUBLE_EQ(m_record.days, 15.75);
    EXPECT_FALSE(fnRunEditRefTimeDialog(m_record));
}

TEST_F(DlgEditRefTimeTest, AnInvalidTimeKeepsTheDialogOpen) {
    m_record.unit = 2;
    m_record.month = 4;
    m_record.day = 31;
    m_record.hours = 1;
    CDlgEditRefTime dialog(m_record);
    zyl::mfc::ModalDialogScript() = [this](QDialog &shown) {
        yvd_test::PressOk(shown);
        EXPECT_TRUE(shown.isVisible());
        EXPECT_EQ(m_messages, std::vector<std::string>{"An invalid time has been entered"});
        Whole(shown, 2205).SetValue(30);
        yvd_test::PressOk(shown);
    };
    ASSERT_EQ(dialog.DoModal(), zyl::mfc::IDOK);
    EXPECT_EQ(m_record.day, 30);
}
