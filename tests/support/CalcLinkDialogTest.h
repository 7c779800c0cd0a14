#pragma once
// A fixture for the dialogs that link features to calculators: an empty
// calculator project before and after each test, and the dialogs' controls
// by id.
#include "Models/hydcalcs/TarnwickProject.h"
#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "support/ScratchProfile.h"

#include <gtest/gtest.h>

namespace yvd_test {

class CalcLinkDialogTest : public ::testing::Test {
  protected:
    void SetUp() override { TarnwickProject::GetProject() = TarnwickProject::ETarnwickProject(); }
    void TearDown() override {
        TarnwickProject::GetProject() = TarnwickProject::ETarnwickProject();
        zyl::mfc::ModalDialogScript() = nullptr;
    }
    static QWidget *Item(QWidget &dialog, int id) { return zyl::mfc::GetDlgItem(&dialog, id); }

    ScratchProfile settings;
};

} // namespace yvd_test
