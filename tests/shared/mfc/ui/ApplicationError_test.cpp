#include "shared/mfc/ui/ApplicationError.h"

#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"

#include <gtest/gtest.h>

namespace {

TEST(ApplicationError, TitleIsTheFrameCaptionUpToItsFirstDash) {
    const struct {
        std::string caption, title;
    } cases[] = {{"YVD - basin.yvp", "YVD "},
                 {"YVD", "YVD"},
                 {"-lead", ""},
                 {std::string(300, 'c'), std::string(255, 'c')}};
    for (const auto &c : cases)
        EXPECT_EQ(ApplicationErrorTitle(&c.caption), c.title) << c.caption.substr(0, 20);
    EXPECT_EQ(ApplicationErrorTitle(nullptr), "Application Error");
}

TEST(ApplicationError, WithoutAFrameAWarningBoxTitledApplicationError) {
    zyl::mfc::MessageBoxRequest shown;
    zyl::mfc::MessageBoxFunctionSlot() = [&shown](zyl::mfc::MessageBoxRequest &request) {
        shown = request;
        return zyl::mfc::IDOK;
    };
    EXPECT_EQ(ShowApplicationError("The file is locked."), zyl::mfc::IDOK);
    zyl::mfc::MessageBoxFunctionSlot() = nullptr;
    EXPECT_EQ(shown.text, "The file is locked.");
    EXPECT_EQ(shown.title, "Application Error");
    EXPECT_EQ(shown.type & zyl::mfc::MB_ICONMASK, zyl::mfc::MB_ICONEXCLAMATION);
}

} // namespace
