#include "shared/datasets/Gages.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/seGageSelection.h"
#include "source/terrain/tin/DisplayUnits.h"

#include <gtest/gtest.h>

namespace {

class GageSelection : public ::testing::Test {
  protected:
    void SetUp() override {
        gaGages().gages.clear();
        for (int i = 0; i < 3; ++i)
            gages[i] = gaCreateGage();
        SetProjectModifiedFlag(1, false);
    }
    void TearDown() override {
        gaGages().gages.clear();
        SetProjectModifiedFlag(1, false);
    }

    gagerec *gages[3] = {};
};

TEST_F(GageSelection, ToggledGagesMarkTheProjectAndTheLastSelectedIsAnswered) {
    seToggleGage(gages[2], false);
    EXPECT_EQ(GetProjectModifiedFlag(1), 2);
    seToggleGage(gages[0], false);
    SetProjectModifiedFlag(1, false);
    seToggleGage(gages[0], false);
    EXPECT_TRUE(gages[0]->selected) << "unselecting not allowed";
    EXPECT_EQ(GetProjectModifiedFlag(1), 0) << "nothing changed";
    int count = 0;
    // The list holds the newest gage first.
    EXPECT_EQ(seGetSelectedGage(count), gages[0]);
    EXPECT_EQ(count, 2);

    seToggleGage(gages[0], true);
    EXPECT_FALSE(gages[0]->selected);
    dpTakeRedrawNeeded();
    seUnselectGages();
    EXPECT_TRUE(dpTakeRedrawNeeded());
    EXPECT_EQ(seGetSelectedGage(count), nullptr);
    EXPECT_EQ(count, 0);
    seSelectAllGages();
    seGetSelectedGage(count);
    EXPECT_EQ(count, 3);
}

} // namespace
