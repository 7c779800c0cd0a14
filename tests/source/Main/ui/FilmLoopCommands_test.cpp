#include "Shared1/mfc/controls/ModalDialog.h"
#include "source/Main/ui/CommonCommands.h"
#include "source/display/filmlooprec.h"
#include "source/display/gl/flmRunCommand.h"
#include "source/display/ui/CPshFilmLoop.h"
#include "source/fileimport/KmzFilmLoopExporter.h"
#include "support/TestFiles.h"

#include <QDialog>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

TEST(FilmLoopCommands, TheTinAndGridCommandsRunTheFilmLoopWizard) {
    yvd_test::ScratchFolder folder;
    const std::filesystem::path formerFolder = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    const std::shared_ptr<KmzFilmLoopExporter> saved = kmzGetFilmLoopExporter();
    kmzGetFilmLoopExporter() = std::make_shared<KmzFilmLoopExporter>();
    zyl::CommandRouter router;
    RegisterCommonCommands(router, std::make_shared<zyl::UpdateRuleContext>(), nullptr);
    flmInstallFilmLoopWizard();
    int wizards = 0;
    zyl::mfc::ModalDialogScript() = [&](QDialog &dialog) {
        ++wizards;
        EXPECT_EQ(dialog.windowTitle().toStdString(), "Film Loop Options");
        dialog.reject();
    };

    for (int id : {32771, 10509})
        EXPECT_EQ(router.Dispatch(id), zyl::CommandRouter::Outcome::Ran) << id;
    EXPECT_EQ(wizards, 2);
    EXPECT_FALSE(flmFilmLoop().filmPending);

    zyl::mfc::ModalDialogScript() = nullptr;
    flmRunWizardHook() = nullptr;
    flmFilmLoop() = filmlooprec();
    kmzGetFilmLoopExporter() = saved;
    std::filesystem::current_path(formerFolder);
}
