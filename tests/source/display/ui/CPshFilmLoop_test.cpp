#include "source/display/ui/CPshFilmLoop.h"

#include "Shared1/filesystem/TempDirectory.h"
#include "Shared1/filesystem/ui/FileChoosers.h"
#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/ListBoxJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "Shared1/mfc/controls/StaticJUVL.h"
#include "Shared1/mfc/grid/GridCellBase.h"
#include "Shared1/mfc/spreadsheet/SpreadSheetJUVL.h"
#include "Shared1/opengl/View.h"
#include "fakes/FakeProgram.h"
#include "source/display/dpPlayAviFile.h"
#include "source/display/gl/EFilmLoopClock.h"
#include "source/display/ui/CDlgFilmLoopDispPage.h"
#include "source/display/ui/CDlgFilmLoopGenPage.h"
#include "source/display/ui/CDlgFilmLoopTSPage.h"
#include "source/display/ui/CDlgFilmLoopView.h"
#include "source/display/ui/CDlgFilmLoopViewsPage.h"
#include "source/fileimport/KmzFilmLoopExporter.h"
#include "source/scatter/scatterrec.h"
#include "support/CapturedMessages.h"
#include "support/DialogScript.h"
#include "support/FilmLoopState.h"
#include "support/PressOk.h"
#include "support/TestFiles.h"

#include <QAbstractButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace yvd_test;
using Sheet = zyl::CPropertySheetJUVL;
using Gen = CDlgFilmLoopGenPage;
using Ts = CDlgFilmLoopTSPage;
using Views = CDlgFilmLoopViewsPage;

namespace {

struct AddedView {
    double bearing;
    double dip;
    int steps;
};

// An exporter whose export switch holds what it is given.
class SwitchedExporter : public KmzFilmLoopExporter {
  public:
    bool GetExport() const override { return exporting; }
    void SetExport(bool on) override { exporting = on; }
    bool exporting = true;
};

// The wizard over the one-vertex TIN, run in a scratch folder that is the
// current folder, with a switched exporter; `script` plays the user's part
// in the sheet and `addView` in the "Add View" dialog.
class FilmLoopWizard : public FilmLoopState {
  protected:
    void SetUp() override {
        FilmLoopState::SetUp();
        formerFolder = std::filesystem::current_path();
        std::filesystem::current_path(folder.Path());
        savedExporter = kmzGetFilmLoopExporter();
        kmzGetFilmLoopExporter() = exporter;
        zyl::mfc::ModalDialogScript() = [this](QDialog &dialog) {
            if (auto *view = dynamic_cast<CDlgFilmLoopView *>(&dialog)) {
                if (addView)
                    addView(*view);
                return;
            }
            auto *sheet = dynamic_cast<Sheet *>(&dialog);
            if (!sheet) {
                otherDialogs.push_back(dialog.windowTitle().toStdString());
                dialog.reject();
                return;
            }
            ASSERT_TRUE(script);
            script(*sheet);
        };
    }
    void TearDown() override {
        zyl::mfc::ModalDialogScript() = nullptr;
        zyl_filesystem::FileDialogFunctionSlot() = nullptr;
        dpAviPlayerProgram() = "xdg-open";
        kmzGetFilmLoopExporter() = savedExporter;
        scScatterSetList = nullptr;
        std::filesystem::current_path(formerFolder);
        FilmLoopState::TearDown();
    }

    bool Run() { return flmRunWizard(nullptr); }

    template <class T> static T *Item(Sheet &sheet, int id) { return DialogItem<T>(sheet, id); }
    static std::string Text(Sheet &sheet, int id) {
        return Item<zyl::CStaticJUVL>(sheet, id)->GetFullText();
    }
    static void Press(Sheet &sheet, int id) {
        QTest::mouseClick(zyl::mfc::GetDlgItem(&sheet, id), Qt::LeftButton);
    }
    // Which of Back, Next and Finish are offered.
    static std::string Buttons(Sheet &sheet) {
        std::string offered;
        for (const auto &[id, name] :
             {std::pair{Sheet::ID_WIZBACK, "Back"}, std::pair{Sheet::ID_WIZNEXT, "Next"},
              std::pair{Sheet::ID_WIZFINISH, "Finish"}})
            if (IsDialogItemEnabled(sheet, id))
                offered += offered.empty() ? name : std::string(" ") + name;
        return offered;
    }
    // The user's choice in a combo box.
    static void Choose(Sheet &sheet, int id, int index) {
        auto *combo = Item<zyl::CComboBoxJUVL>(sheet, id);
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    }
    static bool Enabled(zyl::CSpreadSheetJUVL &table, int row, int col) {
        return !table.GetCell(row, col)->IsDisabled();
    }
    void Depth() {
        tin->vertices.scalarDatasets.SetActiveFunction(
            NewDataset(false, "depth", {0, 60, 120, 180}));
    }

    ScratchFolder folder;
    std::filesystem::path formerFolder;
    std::shared_ptr<SwitchedExporter> exporter = std::make_shared<SwitchedExporter>();
    std::shared_ptr<KmzFilmLoopExporter> savedExporter;
    std::function<void(Sheet &)> script;
    std::function<void(CDlgFilmLoopView &)> addView;
    // The titles of the other dialogs opened, which are cancelled.
    std::vector<std::string> otherDialogs;
    CapturedMessages messages;
};

} // namespace

TEST_F(FilmLoopWizard, TheGeneralPageNamesTheFilmAndOffersATimeFilmForTransientData) {
    Depth();
    folder.Write("yvd.avi", "an older film");
    const std::string here = folder.Path().string() + "/";
    flmFilmLoop().filmKind = 1;
    script = [&](Sheet &sheet) {
        EXPECT_EQ(sheet.windowTitle().toStdString(), "Film Loop Options");
        EXPECT_EQ(Text(sheet, Gen::kAviFileNameId), here + "yvd (2).avi");
        EXPECT_EQ(Text(sheet, Gen::kKmzFileNameId), here + "yvd.kmz");
        EXPECT_TRUE(Item<QAbstractButton>(sheet, Gen::kExportKmzId)->isChecked());
        EXPECT_TRUE(Item<QAbstractButton>(sheet, Gen::kCreateNewId)->isChecked());
        EXPECT_TRUE(Item<QAbstractButton>(sheet, Gen::kScalarVectorId)->isChecked());
        EXPECT_TRUE(IsDialogItemEnabled(sheet, Gen::kScalarVectorId));
        EXPECT_FALSE(IsDialogItemEnabled(sheet, Gen::kPlotWindowId));
        EXPECT_FALSE(IsDialogItemEnabled(sheet, Gen::kPlotWindowListId));
        EXPECT_EQ(Text(sheet, Gen::kDescriptionId),
                  "Animation that plots the variation of scalar contours and/or velocity "
                  "vectors over a change in time.");
        EXPECT_EQ(Buttons(sheet), "Next");

        ClickDialogCheckBox(sheet, Gen::kExportKmzId);
        EXPECT_FALSE(IsDialogItemEnabled(sheet, Gen::kKmzBrowseId));
        EXPECT_FALSE(IsDialogItemEnabled(sheet, Gen::kKmzFileNameId));
        Item<QAbstractButton>(sheet, Gen::kMultipleViewsId)->click();
        EXPECT_EQ(flmFilmLoop().filmKind, 1);
        Item<QAbstractButton>(sheet, Gen::kOpenExistingId)->click();
        EXPECT_FALSE(IsDialogItemEnabled(sheet, Gen::kScalarVectorId));
        EXPECT_FALSE(IsDialogItemEnabled(sheet, Gen::kMultipleViewsId));
        EXPECT_EQ(Text(sheet, Gen::kDescriptionId), "Open an existing film loop.");
        Item<QAbstractButton>(sheet, Gen::kCreateNewId)->click();
        EXPECT_TRUE(IsDialogItemEnabled(sheet, Gen::kScalarVectorId));
        EXPECT_EQ(Text(sheet, Gen::kDescriptionId),
                  "Animation from one view of the current data to any number of other views.");
        QTest::keyClick(&sheet, Qt::Key_Escape);
    };
    EXPECT_FALSE(Run());
    const filmlooprec &film = flmFilmLoop();
    EXPECT_EQ(film.filmKind, 1) << "Cancel brings back the kind of the start";
    EXPECT_FALSE(film.filmPending);
    EXPECT_EQ(film.aviName, "yvd (2).avi");
    EXPECT_EQ(film.filmPath, zyl_filesystem::TempDirectoryStd() + "temp_yvd.avi");
    EXPECT_TRUE(exporter->exporting) << "Cancel leaves the export switch";
}

TEST_F(FilmLoopWizard, TheBrowseButtonsTakeTheChosenFiles) {
    Depth();
    std::vector<bool> opened;
    zyl_filesystem::FileDialogFunctionSlot() = [&](const zyl_filesystem::FileDialogRequest &request,
                                                   zyl_filesystem::FileDialogAnswer &answer) {
        opened.push_back(request.open);
        EXPECT_NE(request.filter.find(request.name->ends_with(".kmz") ? "*.kmz" : "*.avi"),
                  std::string::npos);
        answer.folder = "/films/";
        answer.names = {request.open ? "old.avi" : "new.kmz"};
        return 1;
    };
    script = [&](Sheet &sheet) {
        Item<QAbstractButton>(sheet, Gen::kOpenExistingId)->click();
        Press(sheet, Gen::kAviBrowseId);
        EXPECT_EQ(Text(sheet, Gen::kAviFileNameId), "/films/old.avi");
        Press(sheet, Gen::kKmzBrowseId);
        EXPECT_EQ(Text(sheet, Gen::kKmzFileNameId), "/films/new.kmz");
        QTest::keyClick(&sheet, Qt::Key_Escape);
    };
    Run();
    EXPECT_EQ(opened, (std::vector<bool>{true, false}));
    EXPECT_EQ(flmFilmLoop().aviFolder + flmFilmLoop().aviName, "/films/old.avi");
    EXPECT_EQ(exporter->GetPath(), "/films/new.kmz");
}

TEST_F(FilmLoopWizard, OpeningAnExistingFilmPlaysItAndEndsTheWizard) {
    Depth();
    dpAviPlayerProgram() = FakeProgram(folder.Path(), "player")
                               .RecordArguments(folder.Path() / "played.txt")
                               .Create()
                               .string();
    script = [&](Sheet &sheet) {
        Item<QAbstractButton>(sheet, Gen::kOpenExistingId)->click();
        Press(sheet, Sheet::ID_WIZNEXT);
        EXPECT_FALSE(sheet.isVisible());
    };
    EXPECT_FALSE(Run());
    EXPECT_FALSE(flmFilmLoop().filmPending);
    const auto played = folder.Path() / "played.txt";
    for (int i = 0; i < 100 && !std::filesystem::exists(played); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(ReadWholeFile(played), (folder.Path() / "yvd.avi").string() + "\n");
}

TEST_F(FilmLoopWizard, TheTimeStepPageShowsTheRangeAndTakesWhatIsTyped) {
    Depth();
    flmFilmLoop().frameWidth = 800;
    flmFilmLoop().frameHeight = 600;
    script = [&](Sheet &sheet) {
        ClickDialogCheckBox(sheet, Gen::kExportKmzId);
        Press(sheet, Sheet::ID_WIZNEXT);
        ASSERT_EQ(sheet.GetActiveIndex(), 1);
        EXPECT_FALSE(exporter->exporting) << "Next takes the export switch";
        EXPECT_EQ(Buttons(sheet), "Back Next");
        EXPECT_EQ(Item<QLineEdit>(sheet, Ts::kFrameCountId)->text().toStdString(), "4");
        EXPECT_EQ(Text(sheet, Ts::kStepSizeId), "60.00");
        // 4 steps of 72 bytes for the one vertex.
        EXPECT_EQ(Text(sheet, Ts::kMemoryId), "0.3 KB");
        EXPECT_EQ(Item<QLineEdit>(sheet, Ts::kScaleFactorId)->text().toStdString(), "1");
        EXPECT_EQ(Text(sheet, Ts::kVectorNameId), "(none)");
        EXPECT_FALSE(IsDialogItemEnabled(sheet, Ts::kVectorId));
        EXPECT_EQ(Item<zyl::CComboBoxJUVL>(sheet, Ts::kEndTimeId)->count(), 4);
        EXPECT_EQ(Item<zyl::CComboBoxJUVL>(sheet, Ts::kEndTimeId)->GetCurSel(), 3);

        TypeIntoDialogItem(sheet, Ts::kFrameCountId, "100");
        EXPECT_EQ(Text(sheet, Ts::kStepSizeId), "1.82");
        TypeIntoDialogItem(sheet, Ts::kScaleFactorId, "4");
        Press(sheet, Sheet::ID_WIZNEXT);
        ASSERT_EQ(sheet.GetActiveIndex(), 2);
        EXPECT_EQ(Buttons(sheet), "Back Finish");
        EXPECT_EQ(Text(sheet, CDlgFilmLoopDispPage::kMemoryId), "46875 KB");
        // Back and Next keep what was typed.
        Press(sheet, Sheet::ID_WIZBACK);
        EXPECT_EQ(Buttons(sheet), "Back Next");
        Press(sheet, Sheet::ID_WIZBACK);
        ASSERT_EQ(sheet.GetActiveIndex(), 0);
        Press(sheet, Sheet::ID_WIZNEXT);
        EXPECT_EQ(Item<QLineEdit>(sheet, Ts::kFrameCountId)->text().toStdString(), "100");
        Press(sheet, Sheet::ID_WIZNEXT);
        Press(sheet, Sheet::ID_WIZFINISH);
    };
    ASSERT_TRUE(Run());
    const filmlooprec &film = flmFilmLoop();
    EXPECT_TRUE(film.filmPending);
    EXPECT_EQ(film.scaleFactor, 4);
    ASSERT_EQ(film.frameCount, 100);
    EXPECT_DOUBLE_EQ(film.frameTimes.back(), 180);
}

TEST_F(FilmLoopWizard, AnEndPickedBeforeTheStartRunsTheFilmForwardAndOneStepIsRefused) {
    Depth();
    script = [&](Sheet &sheet) {
        Press(sheet, Sheet::ID_WIZNEXT);
        Choose(sheet, Ts::kStartTimeId, 2);
        Choose(sheet, Ts::kEndTimeId, 2);
        EXPECT_EQ(Item<QLineEdit>(sheet, Ts::kFrameCountId)->text().toStdString(), "1");
        Press(sheet, Sheet::ID_WIZNEXT);
        EXPECT_EQ(sheet.GetActiveIndex(), 1);
        EXPECT_EQ(messages.Texts(),
                  std::vector<std::string>{"Error: must select more than one time step."});
        Choose(sheet, Ts::kEndTimeId, 0);
        Press(sheet, Sheet::ID_WIZNEXT);
        EXPECT_EQ(sheet.GetActiveIndex(), 2);
        Press(sheet, Sheet::ID_WIZFINISH);
    };
    ASSERT_TRUE(Run());
    EXPECT_EQ(flmFilmLoop().frameTimes, (std::vector<double>{0, 60, 120}));

    // The next wizard starts where the last one did.
    script = [&](Sheet &sheet) {
        Press(sheet, Sheet::ID_WIZNEXT);
        EXPECT_EQ(Item<zyl::CComboBoxJUVL>(sheet, Ts::kStartTimeId)->GetCurSel(), 2);
        EXPECT_EQ(Item<zyl::CComboBoxJUVL>(sheet, Ts::kEndTimeId)->GetCurSel(), 3);
        QTest::keyClick(&sheet, Qt::Key_Escape);
    };
    Run();
}

TEST_F(FilmLoopWizard, TheDisplayPageOpensTheDisplayAndClockOptions) {
    Depth();
    // The view whose settings the display options show.
    zyl::opengl::View view;
    int clockDialogs = 0;
    zyl::FilmLoopClockDialogHook() = [&](zyl::EFilmLoopClock &clock) {
        EXPECT_EQ(&clock, flmGetFilmLoopClock().get());
        ++clockDialogs;
    };
    script = [&](Sheet &sheet) {
        Press(sheet, Sheet::ID_WIZNEXT);
        Press(sheet, Sheet::ID_WIZNEXT);
        ASSERT_EQ(sheet.GetActiveIndex(), 2);
        Press(sheet, CDlgFilmLoopDispPage::kDisplayOptionsId);
        Press(sheet, CDlgFilmLoopDispPage::kClockOptionsId);
        QTest::keyClick(&sheet, Qt::Key_Escape);
    };
    Run();
    zyl::FilmLoopClockDialogHook() = nullptr;
    EXPECT_EQ(otherDialogs, std::vector<std::string>{"Display Options"});
    EXPECT_EQ(clockDialogs, 1);
}

TEST_F(FilmLoopWizard, AVectorOnlyObjectStartsWithViewsAndItsTimeFilmNeedsTheVectors) {
    tin->vertices.vectorDatasets.SetActiveFunction(NewDataset(true, "velocity", {0, 30, 60}));
    script = [&](Sheet &sheet) {
        EXPECT_TRUE(Item<QAbstractButton>(sheet, Gen::kMultipleViewsId)->isChecked());
        EXPECT_FALSE(IsDialogItemEnabled(sheet, Gen::kScalarVectorId));
        Item<QAbstractButton>(sheet, Gen::kCreateNewId)->click();
        ASSERT_TRUE(IsDialogItemEnabled(sheet, Gen::kScalarVectorId));
        Item<QAbstractButton>(sheet, Gen::kScalarVectorId)->click();
        Press(sheet, Sheet::ID_WIZNEXT);
        ASSERT_EQ(sheet.GetActiveIndex(), 1);
        EXPECT_EQ(Text(sheet, Ts::kVectorNameId), "(velocity)");
        Press(sheet, Sheet::ID_WIZNEXT);
        EXPECT_EQ(messages.Texts(),
                  std::vector<std::string>{"Error: must select scalar or vector option."});
        ClickDialogCheckBox(sheet, Ts::kVectorId);
        Press(sheet, Sheet::ID_WIZNEXT);
        ASSERT_EQ(sheet.GetActiveIndex(), 2);
        Press(sheet, Sheet::ID_WIZFINISH);
    };
    ASSERT_TRUE(Run());
    EXPECT_TRUE(flmFilmLoop().animateVectors);
    EXPECT_EQ(flmFilmLoop().frameTimes, (std::vector<double>{0, 30, 60}));
}

TEST_F(FilmLoopWizard, TheDatasetTableChoosesTheAviDatasetAndTheKmzAnswers) {
    NewDataset(false, "depth", {0, 60});
    tin->vertices.scalarDatasets.SetActiveFunction(NewDataset(false, "velocity", {0, 60}));
    script = [&](Sheet &sheet) {
        Press(sheet, Sheet::ID_WIZNEXT);
        auto *table = Item<zyl::CSpreadSheetJUVL>(sheet, Ts::kDatasetSheetId);
        ASSERT_EQ(table->GetRowCount(), 3);
        EXPECT_EQ(table->GetItemText(0, 3), "Altitude (m)");
        EXPECT_EQ(table->GetItemText(1, 0), "depth");
        EXPECT_EQ(table->GetItemData(1, 0), 0);
        EXPECT_EQ(table->GetItemData(2, 0), 1) << "the active dataset goes to the AVI";
        EXPECT_EQ(table->GetItemData(2, 1), 1);
        EXPECT_FALSE(Enabled(*table, 1, 2)) << "no altitude without the KMZ";
        EXPECT_TRUE(Enabled(*table, 2, 2));
        EXPECT_FALSE(Enabled(*table, 2, 3)) << "clamped to the ground";

        for (const int col : {0, 1}) {
            table->SetFocusCell(1, col);
            QTest::keyClick(table, Qt::Key_Space);
        }
        EXPECT_EQ(table->GetItemData(2, 0), 0) << "one dataset goes to the AVI";
        EXPECT_TRUE(Enabled(*table, 1, 2));
        table->SetItemText(1, 2, "Absolute");
        table->SetItemText(1, 3, "250");
        table->SendNotify(zyl::gridnotify::EndEdit, 1, 3);
        EXPECT_TRUE(Enabled(*table, 1, 3));
        QTest::keyClick(&sheet, Qt::Key_Escape);
    };
    Run();
    const filmlooprec &film = flmFilmLoop();
    EXPECT_EQ(film.aviDataset, 0);
    EXPECT_EQ(film.kmzFlags, (std::vector<bool>{true, true}));
    EXPECT_EQ(film.altitudeModes, (std::vector<int>{1, 0}));
    EXPECT_DOUBLE_EQ(film.altitudes[0], 250);
}

TEST_F(FilmLoopWizard, TheScatterDatasetOfTheKmzDefaultsToTheStreamDepthOfTheLinks) {
    Depth();
    scatterrec other;
    other.name = "Survey";
    scatterrec links;
    links.name = "link/NODE";
    other.next = &links;
    for (scatterrec *set : {&other, &links})
        for (const char *name : {"Stream Depth", "Still"}) {
            functionrec *dataset = fnNewFunction(&set->vertices.scalarDatasets, 109, nullptr, 0);
            dataset->SetName(name);
            for (int i = 0; i < (std::string(name) == "Still" ? 1 : 2); ++i)
                fniNewFunctionTimeStep(dataset)->time = i;
        }
    scScatterSetList = &other;
    script = [&](Sheet &sheet) {
        Press(sheet, Sheet::ID_WIZNEXT);
        auto *names = Item<zyl::CComboBoxJUVL>(sheet, Ts::kScatterDatasetId);
        ASSERT_EQ(names->count(), 2) << "only datasets that change";
        EXPECT_EQ(names->GetCurSel(), 1);
        EXPECT_TRUE(names->isEnabled());
        ClickDialogCheckBox(sheet, Ts::kScatterKmzId);
        EXPECT_FALSE(names->isEnabled());
        ClickDialogCheckBox(sheet, Ts::kScatterKmzId);
        Press(sheet, Sheet::ID_WIZNEXT);
        QTest::keyClick(&sheet, Qt::Key_Escape);
    };
    Run();
    EXPECT_TRUE(flmFilmLoop().writeScatterKmz);
    EXPECT_EQ(flmFilmLoop().scatterDatasetName, "Stream Depth");
    for (scatterrec *set : {&other, &links})
        fnDeleteAllFunctions(&set->vertices.scalarDatasets);
}

TEST_F(FilmLoopWizard, TheViewsPageBuildsTheSequenceAndFinishCountsItsSteps) {
    std::vector<std::string> offered;
    std::vector<AddedView> answers{{90, 45, 10}, {180, -30, 0}, {270, 10, 5}};
    addView = [&](CDlgFilmLoopView &dialog) {
        offered.push_back(
            DialogItem<QLineEdit>(dialog, CDlgFilmLoopView::kStepsId)->text().toStdString());
        const AddedView answer = answers[offered.size() - 1];
        TypeIntoDialogItem(dialog, CDlgFilmLoopView::kBearingId,
                           std::to_string(answer.bearing).c_str());
        TypeIntoDialogItem(dialog, CDlgFilmLoopView::kDipId, std::to_string(answer.dip).c_str());
        TypeIntoDialogItem(dialog, CDlgFilmLoopView::kStepsId,
                           std::to_string(answer.steps).c_str());
        PressOk(dialog);
    };
    script = [&](Sheet &sheet) {
        Press(sheet, Sheet::ID_WIZNEXT);
        ASSERT_EQ(sheet.GetActiveIndex(), 3);
        EXPECT_EQ(Buttons(sheet), "Back Finish");
        EXPECT_FALSE(zyl::mfc::GetDlgItem(&sheet, Views::kShowBearingDipId)->isVisibleTo(&sheet));
        for (int i = 0; i < 3; ++i)
            Press(sheet, Views::kAddViewId);
        auto *list = Item<zyl::CListBoxJUVL>(sheet, Views::kViewListId);
        ASSERT_EQ(list->count(), 3);
        EXPECT_EQ(list->item(1)->text().toStdString(), "Bearing 180.00;  Dip -30.00;    0 steps");
        list->setCurrentRow(2);
        Press(sheet, Views::kRemoveId);
        TypeIntoDialogItem(sheet, Views::kDipId, "60");
        Press(sheet, Sheet::ID_WIZBACK);
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        EXPECT_EQ(Buttons(sheet), "Next");
        Press(sheet, Sheet::ID_WIZNEXT);
        Press(sheet, Sheet::ID_WIZFINISH);
    };
    ASSERT_TRUE(Run());
    // The first view starts at 10 steps, later ones at the last view's.
    EXPECT_EQ(offered, (std::vector<std::string>{"10", "10", "0"}));
    const filmlooprec &film = flmFilmLoop();
    ASSERT_EQ(film.views.size(), 2u);
    EXPECT_EQ(film.frameCount, 10) << "a view of no steps adds no frame";
    EXPECT_DOUBLE_EQ(film.initialDip, 60);
    EXPECT_TRUE(film.filmPending);

    script = [&](Sheet &sheet) {
        Press(sheet, Sheet::ID_WIZNEXT);
        EXPECT_EQ(Item<zyl::CListBoxJUVL>(sheet, Views::kViewListId)->count(), 0);
        QTest::keyClick(&sheet, Qt::Key_Escape);
    };
    EXPECT_FALSE(Run());
    EXPECT_TRUE(flmFilmLoop().views.empty()) << "each wizard starts a new sequence";
    EXPECT_FALSE(flmFilmLoop().filmPending);
}
