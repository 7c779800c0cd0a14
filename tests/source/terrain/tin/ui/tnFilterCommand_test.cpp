#include "source/terrain/tin/ui/tnFilterCommand.h"

#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnOptions.h"
#include "support/CapturedMessages.h"
#include "support/PressOk.h"
#include "support/TinFixtures.h"

#include <QDialog>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using zyl::mfc::ModalDialogScript;

class FilterCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        tnOptions() = {};
        tin = tnNewTin(tnTinList(), false, nullptr);
        tnSetActiveTin(tin, tnTinList());
        // A square with a middle vertex raised by 0.5.
        const auto v = yvd_test::AddTinVertices(
            *tin, {{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}, {1, 1, 0.5}});
        yvd_test::AddTinTriangles(*tin, v, {{0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}});
        vrCopyElevationsToActiveValues(tin->vertices);
    }
    void TearDown() override {
        ModalDialogScript() = nullptr;
        yvd_test::ExpectTinInvariants(*tin);
        tnDeleteAllTins(tnTinList());
        tnOptions() = {};
    }
    // Answers the angle prompt with the text, by OK or by Escape.
    static void AnswerAngle(const char *text, bool ok) {
        ModalDialogScript() = [text, ok](QDialog &dialog) {
            auto *edit = dialog.findChild<zyl::CEditJUVLFloat *>();
            ASSERT_NE(edit, nullptr);
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, text);
            if (ok)
                yvd_test::PressOk(dialog);
            else
                QTest::keyClick(&dialog, Qt::Key_Escape);
        };
    }

    yvd_test::CapturedMessages messages;
    tinrecord *tin = nullptr;
};

TEST_F(FilterCommand, FiltersWithTheAngleGivenAndNotWhenCancelled) {
    AnswerAngle("170", false);
    tnFilterCommand();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(tin->vertices.count, 5);

    // The faces around the peak lean 27 degrees each way, 53 apart; the
    // boundary turns by 90 at each corner.
    AnswerAngle("60", true);
    tnFilterCommand();
    EXPECT_EQ(tnOptions().maxFilterAngle, 60);
    EXPECT_EQ(messages.Texts().back(), "One point of 5 was deleted.");
    EXPECT_EQ(tin->vertices.count, 4);
}

} // namespace
