#pragma once
// Plays the user around the projection dialogs: records the message boxes
// and answers questions, plays the projection chooser, and starts and ends
// with a local display.
#include "Shared1/latlon/GisSdk.h"
#include "Shared1/latlon/LaLatlon.h"
#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "support/LocalDisplayTest.h"

#include <optional>
#include <string>
#include <vector>

namespace yvd_test {

class ProjectionDialogTest : public LocalDisplayTest {
  protected:
    void SetUp() override {
        LocalDisplayTest::SetUp();
        zyl::LaDisplayProjectionChosen = false;
        zyl::mfc::MessageBoxFunctionSlot() = [this](zyl::mfc::MessageBoxRequest &request) {
            messages.push_back(request.text);
            return answer;
        };
        GM_SelectProjectionSlot() = [this](GmProjection &chosen, const GmProjection &initial) {
            chooserInitials.push_back(initial);
            if (!chooserAnswer) {
                chosen.mProjSys = GM_PRJ_NONE;
                return 18;
            }
            chosen = *chooserAnswer;
            return 0;
        };
    }
    void TearDown() override {
        zyl::mfc::MessageBoxFunctionSlot() = nullptr;
        zyl::mfc::ModalDialogScript() = nullptr;
        GM_SelectProjectionSlot() = nullptr;
        zyl::LaDisplayProjectionChosen = false;
        LocalDisplayTest::TearDown();
    }

    // What the message boxes answer.
    int answer = zyl::mfc::IDOK;
    std::vector<std::string> messages;
    // What the chooser answers; none cancels it.
    std::optional<GmProjection> chooserAnswer;
    std::vector<GmProjection> chooserInitials;
};

template <class W> W *Item(const QWidget &a_window, int a_id) {
    return static_cast<W *>(zyl::mfc::GetDlgItem(&a_window, a_id));
}

// The user picks an entry of a list.
inline void ChooseEntry(const QWidget &a_window, int a_id, int a_index) {
    auto *list = Item<zyl::CComboBoxJUVL>(a_window, a_id);
    list->setCurrentIndex(a_index);
    Q_EMIT list->activated(a_index);
}

} // namespace yvd_test
