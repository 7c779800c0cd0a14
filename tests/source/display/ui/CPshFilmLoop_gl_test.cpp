#include "source/display/ui/CPshFilmLoop.h"

#include "Shared1/mfc/controls/ModalDialog.h"
#include "shared/datasets/DatasetOperations.h"
#include "shared/etree/ETreeItem.h"
#include "shared/etree/ETreeItemTIN.h"
#include "source/Main/ui/CommonCommands.h"
#include "source/terrain/tin/tinrecord.h"
#include "support/DatasetFixtures.h"
#include "support/DialogScript.h"
#include "support/FilmMaking.h"

#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

// Film making over a two-vertex TIN whose depth has three steps 30 minutes
// apart, run from the scratch folder, with the program's wizard installed.
class FilmLoopWizardFilm : public yvd_test::FilmMaking {
  protected:
    FilmLoopWizardFilm() {
        frameCurrentModuleHook() = [] { return 0; };
        tin = tnNewActiveTin();
        for (int i = 0; i < 2; ++i) {
            vertexrec *vertex = nullptr;
            vrNewVertex(tin->vertices, vertex, tin, false, nullptr);
        }
        functionrec *depth = fnNewFunction(&tin->vertices.scalarDatasets, 109, tin->treeItem, 0);
        yvd_test::WriteDatasetSteps(*depth, {{0, {0, 1}, {}}, {30, {2, 3}, {}}, {60, {4, 5}, {}}});
        tin->vertices.scalarDatasets.SetActiveFunction(depth);
        formerFolder = std::filesystem::current_path();
        std::filesystem::current_path(folder.Path());
        flmInstallFilmLoopWizard();
    }
    ~FilmLoopWizardFilm() override {
        zyl::mfc::ModalDialogScript() = nullptr;
        std::filesystem::current_path(formerFolder);
        tnDeleteAllTins(tnTinList());
    }

    tinrecord *tin = nullptr;
    std::filesystem::path formerFolder;
};

} // namespace

TEST_F(FilmLoopWizardFilm, TheFilmLoopCommandRunsTheWizardThenMakesSavesAndPlaysTheFilm) {
    exporter->exporting = false;
    zyl::mfc::ModalDialogScript() = [](QDialog &dialog) {
        const auto press = [&](int id) {
            QTest::mouseClick(zyl::mfc::GetDlgItem(&dialog, id), Qt::LeftButton);
        };
        press(zyl::CPropertySheetJUVL::ID_WIZNEXT);
        yvd_test::TypeIntoDialogItem(dialog, 17563, "5");
        press(zyl::CPropertySheetJUVL::ID_WIZNEXT);
        press(zyl::CPropertySheetJUVL::ID_WIZFINISH);
    };
    zyl::CommandRouter router;
    RegisterCommonCommands(router, std::make_shared<zyl::UpdateRuleContext>(), nullptr);
    ASSERT_EQ(router.Dispatch(32771), zyl::CommandRouter::Outcome::Ran);

    const auto saved = folder.Path() / "yvd.avi";
    EXPECT_EQ(MovieFrames(saved), 5u);
    EXPECT_EQ(flmFilmLoop().frameTimes, (std::vector<double>{0, 15, 30, 45, 60}));
    EXPECT_EQ(Recorded("played.txt"), saved.string() + "\n");
    // The TIN shows the last frame's values.
    for (const vertexrec *vertex = tin->vertices.head; vertex; vertex = vertex->next)
        EXPECT_EQ(vertex->activeValue, 3 + vertex->id) << vertex->id;
}
