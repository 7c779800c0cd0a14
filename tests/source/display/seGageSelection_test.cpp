#include "source/display/seGageSelection.h"

#include "shared/datasets/Gages.h"
#include "shared/general/gen_messages.h"
#include "shared/view/vwViewTransform.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/seGridGageTools.h"
#include "source/terrain/tin/DisplayUnits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

namespace {

// A plan view of one pixel per unit, y growing downwards; gages are put at
// pixel positions.
class GageSelectionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gaGages() = GageState{};
        vwCurrentView() = vwViewTransform{};
        vwCurrentView().scaleY = -1;
        gnGetMessageHooks().beep = [this] { ++beeps; };
        SetProjectModifiedFlag(1, false);
        gnGetMessageHooks().askYesNo = [this](const std::string &question, bool) {
            questions.push_back(question);
            return yesAnswers > 0 && yesAnswers-- > 0;
        };
    }
    void TearDown() override {
        gaGages() = GageState{};
        vwCurrentView() = vwViewTransform{};
        gnGetMessageHooks().askYesNo = nullptr;
        gnGetMessageHooks().beep = nullptr;
        SetProjectModifiedFlag(1, false);
    }
    // Put at the head of the list, as new gages are.
    gagerec &Gage(const std::string &name, const Pt2i &pixel) {
        gagerec &gage = gaGages().gages.emplace_front();
        gage.name = name;
        gage.location = Pt3d(pixel.x, -pixel.y, 0);
        return gage;
    }
    gagerec *Find(const Pt2i &click) {
        gagerec *gage = nullptr;
        bool found = true;
        seFindClosestMonitorGage(click, gage, found);
        EXPECT_EQ(found, gage != nullptr);
        return gage;
    }

    std::vector<std::string> questions;
    int beeps = 0;
    // The next this many questions are answered Yes, the rest No.
    int yesAnswers = 0;
};

} // namespace

TEST_F(GageSelectionTest, TheRadiusIsASquareAroundTheClick) {
    EXPECT_EQ(Find({100, 100}), nullptr) << "no gages";
    gagerec &gage = Gage("G1", {100, 100});
    struct Case {
        Pt2i click;
        bool found;
    };
    for (const Case c : {Case{{89, 100}, false}, Case{{90, 100}, true}, Case{{108, 108}, true},
                         Case{{92, 92}, true}, Case{{100, 111}, false}})
        EXPECT_EQ(Find(c.click), c.found ? &gage : nullptr) << c.click.x << "," << c.click.y;
}

TEST_F(GageSelectionTest, TheNearestWinsAndTheFirstOnATie) {
    gagerec &far = Gage("far", {106, 100});
    gagerec &near = Gage("near", {103, 100});
    EXPECT_EQ(Find({100, 100}), &near);
    Gage("left", {97, 100});
    EXPECT_EQ(Find({100, 100}), &gaGages().gages.front()) << "first in the list on a tie";
    EXPECT_EQ(Find({105, 100}), &far);
    EXPECT_TRUE(questions.empty());
}

TEST_F(GageSelectionTest, CoincidentGagesAreOfferedFromTheEndOfTheList) {
    gagerec &older = Gage("older", {50, 50});
    Gage("newer", {50, 50});
    EXPECT_EQ(Find({50, 50}), nullptr) << "both declined";
    EXPECT_EQ(questions, (std::vector<std::string>{"Coincident gages, do you want gage older?",
                                                   "Coincident gages, do you want gage newer?"}));
    yesAnswers = 1;
    EXPECT_EQ(Find({52, 52}), &older);
}

TEST_F(GageSelectionTest, PickInvertsAndMissesBeep) {
    gagerec &gage = Gage("G1", {100, 100});
    sePickGage({105, 95});
    EXPECT_TRUE(gage.selected);
    EXPECT_EQ(GetProjectModifiedFlag(1), 2);
    sePickGage({100, 100});
    EXPECT_FALSE(gage.selected);
    sePickGage({120, 100});
    EXPECT_FALSE(gage.selected);
    EXPECT_EQ(beeps, 1);
}

TEST_F(GageSelectionTest, BoxAndPolygonSelectTheGagesOnTheirPixels) {
    gagerec &inside = Gage("inside", {20, 20});
    gagerec &edge = Gage("edge", {30, 10});
    gagerec &outside = Gage("outside", {31, 20});
    seBoxSelectGages({30, 30}, {10, 10});
    EXPECT_TRUE(inside.selected);
    EXPECT_TRUE(edge.selected) << "edges included";
    EXPECT_FALSE(outside.selected);
    EXPECT_EQ(GetProjectModifiedFlag(1), 2);

    for (gagerec &gage : gaGages().gages)
        gage.selected = false;
    seBoxSelectGages({19, 19}, {21, 21});
    EXPECT_EQ(beeps, 1) << "a box of 2 x 2 pixels is a click";
    EXPECT_FALSE(inside.selected);

    sePolygonSelectGages({{10, 10}, {30, 10}, {30, 30}, {10, 30}});
    EXPECT_TRUE(inside.selected);
    EXPECT_FALSE(edge.selected) << "a pixel on the polygon's border is not inside";
    EXPECT_FALSE(outside.selected);
}

TEST_F(GageSelectionTest, TheGageToolClearsUnlessShiftAndLeavesADragFromAGageToTheCaller) {
    gagerec *dragged = nullptr;
    EXPECT_FALSE(seGridGageToolLeftButton(3, {100, 100}, 0, false, dragged)) << "not its tool";
    EXPECT_TRUE(seGridGageToolLeftButton(45, {100, 100}, 0, false, dragged));
    EXPECT_EQ(beeps, 1) << "no gages";

    gagerec &first = Gage("G1", {100, 100});
    gagerec &second = Gage("G2", {200, 100});
    seGridGageToolLeftButton(45, {100, 100}, 0, false, dragged);
    seGridGageToolLeftButton(45, {200, 100}, 4, false, dragged);
    EXPECT_TRUE(first.selected && second.selected) << "Shift keeps";
    seGridGageToolLeftButton(45, {200, 100}, 0, true, dragged);
    EXPECT_EQ(dragged, &second);
    EXPECT_TRUE(first.selected) << "a drag from a gage keeps the selection";
    seGridGageToolLeftButton(45, {150, 100}, 0, false, dragged);
    EXPECT_FALSE(first.selected || second.selected) << "a missed click still clears";
    EXPECT_EQ(dragged, nullptr);

    gaGages().settings.showGages = gaGages().settings.showVectors = gaGages().settings.showNames =
        false;
    seGridGageToolLeftButton(45, {100, 100}, 0, false, dragged);
    EXPECT_FALSE(first.selected) << "hidden gages are not picked";
    EXPECT_EQ(beeps, 3) << "no gages, the missed click, the hidden gages";
}
