#include "source/Main/ui/CommonCommands.h"
#include "source/display/gl/flmRunCommand.h"
#include "source/fileimport/KmzFilmLoopExporter.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <memory>

TEST(FilmLoopCommands, TheTinAndGridCommandsRunTheFilmLoopOnceTheWizardIsThere) {
    yvd_test::ScratchFolder folder;
    const std::shared_ptr<KmzFilmLoopExporter> saved = kmzGetFilmLoopExporter();
    kmzGetFilmLoopExporter() = std::make_shared<KmzFilmLoopExporter>();
    kmzGetFilmLoopExporter()->SetPath((folder.Path() / "film.kmz").string());
    zyl::CommandRouter router;
    RegisterCommonCommands(router, std::make_shared<zyl::UpdateRuleContext>(), nullptr);

    for (int id : {32771, 10509})
        EXPECT_EQ(router.Dispatch(id), zyl::CommandRouter::Outcome::Disabled) << id;
    int wizards = 0;
    flmRunWizardHook() = [&] {
        ++wizards;
        return false;
    };
    for (int id : {32771, 10509})
        EXPECT_EQ(router.Dispatch(id), zyl::CommandRouter::Outcome::Ran) << id;
    EXPECT_EQ(wizards, 2);

    flmRunWizardHook() = nullptr;
    kmzGetFilmLoopExporter() = saved;
}
