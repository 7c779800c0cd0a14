#include "shared/feature/ui/DlgCleanFeatureObjects.h"

#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/controls/ModalDialog.h"

#include <QCheckBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using zyl::CDlgCleanFeatureObjects;
using zyl::mfc::GetDlgItem;
using zyl::mfc::ModalDialogScript;

QCheckBox *Box(QDialog &dialog, int id) {
    return qobject_cast<QCheckBox *>(GetDlgItem(&dialog, id));
}

struct DialogView {
    bool snapSelected, intersectSelected, intersectChecked, intersectEnabled;
    bool operator==(const DialogView &) const = default;
};

} // namespace

TEST(DlgCleanFeatureObjects, SelectionEnablesOneSelectionChoiceAndIntersectArcsIsAlwaysOff) {
    struct Case {
        bool nodes, arcs;
        DialogView view;
    };
    for (const Case &c : {Case{true, true, {true, false, false, false}},
                          Case{false, true, {false, true, false, false}},
                          Case{false, false, {false, false, false, false}}}) {
        CleanOptions options;
        options.intersectArcs = true;
        options.nodesSelected = c.nodes;
        options.arcsSelected = c.arcs;
        DialogView seen{};
        ModalDialogScript() = [&seen](QDialog &dialog) {
            EXPECT_EQ("Clean Options", dialog.windowTitle());
            seen = {Box(dialog, CDlgCleanFeatureObjects::IDC_SNAP_SELECTED)->isEnabled(),
                    Box(dialog, CDlgCleanFeatureObjects::IDC_INTERSECT_SELECTED)->isEnabled(),
                    Box(dialog, CDlgCleanFeatureObjects::IDC_INTERSECT_ARCS)->isChecked(),
                    Box(dialog, CDlgCleanFeatureObjects::IDC_INTERSECT_ARCS)->isEnabled()};
            QTest::keyClick(&dialog, Qt::Key_Return);
        };
        CDlgCleanFeatureObjects dialog(options);
        dialog.DoModal();
        EXPECT_TRUE(seen == c.view) << c.nodes << c.arcs;
        EXPECT_FALSE(dialog.Options().intersectArcs);
    }
    ModalDialogScript() = nullptr;
}

TEST(DlgCleanFeatureObjects, SnapNodesSwitchesTheToleranceAtOnce) {
    std::vector<bool> enabled;
    ModalDialogScript() = [&enabled](QDialog &dialog) {
        QWidget *tolerance = GetDlgItem(&dialog, CDlgCleanFeatureObjects::IDC_TOLERANCE);
        QCheckBox *snap = Box(dialog, CDlgCleanFeatureObjects::IDC_SNAP_NODES);
        enabled.push_back(tolerance->isEnabled());
        QTest::mouseClick(snap, Qt::LeftButton);
        enabled.push_back(tolerance->isEnabled());
        QTest::mouseClick(snap, Qt::LeftButton);
        enabled.push_back(tolerance->isEnabled());
        QTest::keyClick(&dialog, Qt::Key_Escape);
    };
    CDlgCleanFeatureObjects dialog{CleanOptions()};
    dialog.DoModal();
    ModalDialogScript() = nullptr;
    EXPECT_EQ((std::vector<bool>{true, false, true}), enabled);
}
