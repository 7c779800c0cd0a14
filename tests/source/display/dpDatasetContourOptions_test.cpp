#include "shared/contours/cnContourOptions.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "shared/etree/ETreeItem.h"
#include "source/display/dpDatasetContourOptions.h"
#include "source/scatter/scatterrec.h"
#include "source/terrain/grid2d/fdActiveGrid.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A dataset with contour options, named "depth".
struct ContourDataset {
    ContourDataset() {
        dataset.SetName("depth");
        dataset.contourOptions = std::make_unique<cnContourOptions>();
    }
    functionrec dataset;
};

// The dialogs the runner was asked for, answering as told.
struct ScriptedContourDialog {
    bool answer = true;
    std::vector<std::pair<std::string, bool>> runs;
    dpRunDatasetContourOptions Runner() {
        return [this](cnContourOptions &options, bool restricted) {
            runs.emplace_back(options.title, restricted);
            options.numinterval = 7;
            return answer;
        };
    }
};

class DatasetContourOptions : public ::testing::Test {
  protected:
    ~DatasetContourOptions() override {
        cnSetGeneralContourOptions(savedGeneral);
        scActiveScatterSet = nullptr;
    }
    cnContourOptions savedGeneral = *cnGetGeneralContourOptions();
    ScriptedContourDialog dialog;
};

TEST_F(DatasetContourOptions, ScatterOptionsNeedAScatterSetAndBecomeGeneralOnOk) {
    EXPECT_EQ(dpEditScatterContourOptions(dialog.Runner()),
              "You nust define a scatter set before setting its contour options.");
    scatterrec set;
    scActiveScatterSet = &set;
    EXPECT_EQ(dpEditScatterContourOptions(dialog.Runner()), "") << "no dataset, no dialog";
    EXPECT_TRUE(dialog.runs.empty());

    ContourDataset depth;
    set.vertices.scalarDatasets.SetActiveFunction(&depth.dataset);
    dialog.answer = false;
    dpEditScatterContourOptions(dialog.Runner());
    EXPECT_NE(cnGetGeneralContourOptions()->numinterval, 7) << "Cancel leaves the general record";
    dialog.answer = true;
    dpEditScatterContourOptions(dialog.Runner());
    EXPECT_EQ(cnGetGeneralContourOptions()->numinterval, 7);
    EXPECT_EQ(depth.dataset.contourOptions->name, "depth");
    using Run = std::pair<std::string, bool>;
    EXPECT_EQ(dialog.runs, (std::vector<Run>{{"depth Contour Options", false},
                                             {"depth Contour Options", false}}));
    set.vertices.scalarDatasets.Clear();
}

TEST_F(DatasetContourOptions, AnIndexMapOfTheGridEditsItsContoursRestricted) {
    dpEdit2DGridContourOptions(dialog.Runner());
    EXPECT_TRUE(dialog.runs.empty()) << "no grid, no dialog";

    fdgridrecord *grid = fdSetActiveGrid(std::make_unique<fdgridrecord>());
    ContourDataset depth;
    grid->scalarlist.SetActiveFunction(&depth.dataset);
    zyl::ETreeItem item(zyl::ETreeItem::TIINDEXMAP, 6);
    depth.dataset.treeItem = &item;
    dpEdit2DGridContourOptions(dialog.Runner());
    depth.dataset.treeItem = nullptr;
    dpEdit2DGridContourOptions(dialog.Runner());
    using Run = std::pair<std::string, bool>;
    EXPECT_EQ(dialog.runs, (std::vector<Run>{{"depth Contour Options", true},
                                             {"depth Contour Options", false}}));
    grid->scalarlist.Clear();
    daDelete2DGrid();
}

} // namespace
