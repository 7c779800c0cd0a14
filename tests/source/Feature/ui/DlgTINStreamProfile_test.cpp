#include "source/Feature/ui/DlgTINStreamProfile.h"

#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "shared/datasets/functionrec.h"
#include "shared/general/ui/DlgAskMe.h"
#include "source/Hydrology/StreamNode.h"
#include "source/display/seSelectionLists.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "support/ScratchProfile.h"
#include "support/TinFixtures.h"

#include "../../../support/PressOk.h"
#include "source/display/seClearAllSelections.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zyl::CDlgEditElevProfile;

// A stream from A (downstream) up through N1, which branches to a dead end X
// and to N2, and on to B; C lies off the stream.
class DlgTINStreamProfileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        zyl::dem::SetActiveDem(zyl::dem::AddDem(
            std::make_shared<zyl::dem::demrecord>(3, 3, 20, 0, 20, 0, 10, 10, "d", false), false));
        tin = tnNewTin(tnTinList(), false, nullptr);
        tnSetActiveTin(tin, tnTinList());
        const auto v = yvd_test::AddTinVertices(
            *tin, {{0, 0, 1}, {3, 4, 2}, {3, 14, 5}, {6, 8, 3}, {6, 11, 4}, {20, 20, 7}});
        a = v[0], n1 = v[1], x = v[2], n2 = v[3], b = v[4], c = v[5];
        nodes[0] = {a, {&nodes[1]}};
        nodes[1] = {n1, {&nodes[2], &nodes[3]}};
        nodes[2] = {x, {}};
        nodes[3] = {n2, {&nodes[4]}};
        nodes[4] = {b, {}};
        for (Node &node : nodes)
            node.vertex->drainage = &node;
        zyl::mfc::MessageBoxFunctionSlot() = [this](zyl::mfc::MessageBoxRequest &request) {
            messages.push_back(request.text);
            return answer;
        };
    }
    void TearDown() override {
        for (Node &node : nodes)
            node.vertex->drainage = nullptr;
        seClearAllSelections();
        tnDeleteAllTins(tnTinList());
        zyl::dem::DeleteAllDems();
        zyl::mfc::ModalDialogScript() = nullptr;
        zyl::mfc::MessageBoxFunctionSlot() = zyl::mfc::ShowQtMessageBox;
    }
    static void Select(const std::vector<vertexrec *> &vertices) {
        for (vertexrec *vertex : vertices)
            seToggleSelectedNode(vertex);
    }
    // Runs the dialog, raising every elevation by the offset before OK.
    bool RunWithOffset(const char *offset) {
        zyl::mfc::ModalDialogScript() = [offset](QDialog &shown) {
            if (dynamic_cast<zyl::CDlgAskMe *>(&shown)) {
                qobject_cast<QLineEdit *>(zyl::mfc::GetDlgItem(&shown, zyl::CDlgAskMe::IDC_VALUE))
                    ->setText(offset);
                yvd_test::PressOk(shown);
                return;
            }
            QTest::mouseClick(zyl::mfc::GetDlgItem(&shown, CDlgEditElevProfile::IDC_OFFSET),
                              Qt::LeftButton);
            yvd_test::PressOk(shown);
        };
        return feRunTINStreamProfile();
    }
    std::vector<double> Elevations() const { return {a->z, n1->z, x->z, n2->z, b->z, c->z}; }

    yvd_test::ScratchProfile settings;
    tinrecord *tin = nullptr;
    vertexrec *a, *n1, *x, *n2, *b, *c;
    std::vector<Node> nodes = std::vector<Node>(5);
    std::vector<std::string> messages;
    int answer = zyl::mfc::IDOK;
};

TEST_F(DlgTINStreamProfileTest, SelectionsThatMakeNoStreamPathAreRefused) {
    const std::vector<std::pair<std::vector<vertexrec *>, std::string>> refusals = {
        {{a}, "Must select two vertices before displaying profile"},
        {{a, b, n1}, "You may not select more than two vertices"},
        {{a, c}, "Selected vertices must be stream nodes"},
        {{b, a}, "Second vertex must be upstream of first"},
    };
    for (const auto &[selected, message] : refusals) {
        seClearAllSelections();
        Select(selected);
        messages.clear();
        zyl::mfc::ModalDialogScript() = [](QDialog &) {};
        EXPECT_FALSE(feRunTINStreamProfile()) << message;
        EXPECT_EQ(messages, std::vector<std::string>{message});
    }
}

TEST_F(DlgTINStreamProfileTest, ProfileFollowsTheBranchToTheUpstreamVertex) {
    Select({a, b});
    zyl::CDlgTINStreamProfile dialog;
    zyl::mfc::ModalDialogScript() = [](QDialog &) {};
    dialog.DoModal();
    EXPECT_EQ(dialog.GetStreamNodes(), (std::vector<vertexrec *>{a, n1, n2, b}));
    std::vector<double> distances;
    std::vector<double> elevations;
    for (const Pt3d &point : dialog.GetProfile()) {
        distances.push_back(point.x);
        elevations.push_back(point.y);
    }
    EXPECT_EQ(distances, (std::vector<double>{13, 8, 3, 0}));
    EXPECT_EQ(elevations, (std::vector<double>{1, 2, 3, 4}));
}

TEST_F(DlgTINStreamProfileTest, OkWritesTheStreamAndRebuildsTheElevationDataset) {
    Select({a, b});
    EXPECT_TRUE(RunWithOffset("10"));
    EXPECT_EQ(messages, std::vector<std::string>{}) << "the elevation dataset alone asks nothing";
    EXPECT_EQ(Elevations(), (std::vector<double>{11, 12, 5, 13, 14, 7}));
    ASSERT_EQ(tin->vertices.scalarDatasets.GetCount(), 1);
    EXPECT_EQ(tin->vertices.scalarDatasets.GetHead()->GetNameStd(), "elevation (elev)");
    EXPECT_EQ(b->activeValue, 14.0);
}

TEST_F(DlgTINStreamProfileTest, DatasetsGoOnlyWhenTheUserAgrees) {
    Select({a, b});
    tin->vertices.vectorDatasets.NewElevationFunction(nullptr);
    answer = zyl::mfc::IDCANCEL;
    EXPECT_TRUE(RunWithOffset("10")) << "the dialog itself still ended with OK";
    EXPECT_EQ(messages, std::vector<std::string>{
                            "Changing stream node elevations will delete all data sets."});
    EXPECT_EQ(Elevations(), (std::vector<double>{1, 2, 5, 3, 4, 7}));
    EXPECT_EQ(tin->vertices.vectorDatasets.GetCount(), 1);

    answer = zyl::mfc::IDOK;
    EXPECT_TRUE(RunWithOffset("10"));
    EXPECT_EQ(Elevations(), (std::vector<double>{11, 12, 5, 13, 14, 7}));
    EXPECT_EQ(tin->vertices.vectorDatasets.GetCount(), 0);
    EXPECT_EQ(tin->vertices.scalarDatasets.GetCount(), 1);
}

} // namespace
