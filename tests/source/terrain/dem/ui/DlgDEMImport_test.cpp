#include "source/terrain/dem/ui/DlgDEMImport.h"

#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "Shared1/mfc/controls/StaticJUVL.h"
#include "shared/general/gen_messages.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "source/terrain/dem/ui/DemDialogItems.h"
#include "support/PressOk.h"
#include "support/ScratchProfile.h"
#include "support/TestFiles.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using dem_test::Item;
using zyl::CDlgDEMImport;
using zyl::mfc::GetDlgItem;
using zyl::mfc::ModalDialogScript;

std::string Text(QDialog &dialog, int id) { return Item<QLabel>(dialog, id)->text().toStdString(); }

double Edge(QDialog &dialog, int id) { return Item<zyl::CEditJUVLFloat>(dialog, id)->GetValue(); }

// Counts the messages shown while it lives.
struct MessageCounter {
    MessageCounter() : saved(gnGetMessageHooks().showMessage) {
        gnGetMessageHooks().showMessage = [this](int, const std::string &) { ++count; };
    }
    ~MessageCounter() { gnGetMessageHooks().showMessage = saved; }
    int count = 0;
    std::function<void(int, const std::string &)> saved;
};

class DlgDEMImportTest : public ::testing::Test {
  protected:
    void SetUp() override { dmDeleteAllDemData(); }
    void TearDown() override {
        ModalDialogScript() = nullptr;
        dmDeleteAllDemData();
    }
    std::string Grid100() {
        std::string text = "ncols 100\nnrows 100\nxllcorner 0\nyllcorner 0\ncellsize 10\n"
                           "NODATA_value -9999\n";
        for (int i = 0; i < 100 * 100; ++i)
            text += i % 100 == 99 ? "1\n" : "1 ";
        return text;
    }
    yvd_test::ScratchProfile profile;
    yvd_test::ScratchFolder folder;
};

} // namespace

TEST_F(DlgDEMImportTest, OneArcGridThinnedAndImported) {
    folder.Write("grid.asc", Grid100());
    ModalDialogScript() = [](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Importing ArcInfo Grid");
        auto *list = Item<QListWidget>(dialog, CDlgDEMImport::IDC_LIST);
        ASSERT_EQ(list->count(), 1);
        EXPECT_EQ(list->item(0)->text(), "grid.asc");
        EXPECT_EQ(Edge(dialog, CDlgDEMImport::IDC_WEST), 5);
        EXPECT_EQ(Edge(dialog, CDlgDEMImport::IDC_EAST), 995);
        EXPECT_EQ(Edge(dialog, CDlgDEMImport::IDC_NORTH), 995);
        EXPECT_FALSE(Item<QRadioButton>(dialog, CDlgDEMImport::IDC_METERS)->isEnabled());
        EXPECT_FALSE(Item<QRadioButton>(dialog, CDlgDEMImport::IDC_FEET)->isEnabled());
        EXPECT_FALSE(Item<QCheckBox>(dialog, CDlgDEMImport::IDC_SMOOTH)->isChecked());
        EXPECT_EQ(Text(dialog, CDlgDEMImport::IDC_TOTAL), "Approximate total points: 10000");
        auto *thinning = Item<zyl::CEditJUVLInt>(dialog, CDlgDEMImport::IDC_THINNING);
        thinning->setFocus();
        thinning->SetValue(2);
        Q_EMIT thinning->editingFinished();
        EXPECT_EQ(Text(dialog, CDlgDEMImport::IDC_CLIPPED),
                  "Approximate clipped/thinned points: 2500");
        yvd_test::PressOk(dialog);
    };
    ASSERT_TRUE(zyl::dmRunDemImport(kDemImportArcAscii, folder.Path().string(), {"grid.asc"}));
    const auto dem = zyl::dem::GetActiveDem();
    ASSERT_NE(dem, nullptr);
    EXPECT_EQ(dem->NumCols(), 50);
    EXPECT_EQ(dem->NumRows(), 50);
    EXPECT_TRUE(dmImportRasters().empty());
}

TEST_F(DlgDEMImportTest, DeletingTheOnlyRasterEmptiesTheDialog) {
    folder.Write("grid.asc", Grid100());
    ModalDialogScript() = [](QDialog &dialog) {
        QTest::mouseClick(GetDlgItem(&dialog, CDlgDEMImport::IDC_DELETE), Qt::LeftButton);
        auto *list = Item<QListWidget>(dialog, CDlgDEMImport::IDC_LIST);
        EXPECT_EQ(list->count(), 0);
        EXPECT_FALSE(list->isEnabled());
        EXPECT_FALSE(GetDlgItem(&dialog, CDlgDEMImport::IDC_DELETE)->isEnabled());
        EXPECT_EQ(Text(dialog, CDlgDEMImport::IDC_NORTH_UNITS), " ");
        EXPECT_EQ(Edge(dialog, CDlgDEMImport::IDC_WEST), 0);
        EXPECT_EQ(Edge(dialog, CDlgDEMImport::IDC_SOUTH), 0);
        EXPECT_EQ(Edge(dialog, CDlgDEMImport::IDC_EAST), 1);
        EXPECT_EQ(Edge(dialog, CDlgDEMImport::IDC_NORTH), 1);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    };
    EXPECT_FALSE(zyl::dmRunDemImport(kDemImportArcAscii, folder.Path().string(), {"grid.asc"}));
    EXPECT_EQ(zyl::dem::DemCount(), 0u);
}

TEST_F(DlgDEMImportTest, DraggingTheWindowOnTheCanvas) {
    folder.Write("grid.asc", Grid100());
    ModalDialogScript() = [](QDialog &dialog) {
        auto &import = static_cast<CDlgDEMImport &>(dialog);
        QWidget *canvas = GetDlgItem(&dialog, CDlgDEMImport::IDC_CANVAS);
        const auto mapping = import.Mapping();
        const int h = canvas->height();
        // Within 7 pixels of the east edge: only the east edge moves.
        const QPoint start(mapping.east - 7, h - (mapping.south + mapping.north) / 2);
        QTest::mousePress(canvas, Qt::LeftButton, {}, start);
        QTest::mouseMove(canvas, start - QPoint(30, 0));
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, start - QPoint(30, 0));
        EXPECT_NEAR(Edge(dialog, CDlgDEMImport::IDC_EAST), 995 - 30 / mapping.scale,
                    1 / mapping.scale);
        EXPECT_EQ(Edge(dialog, CDlgDEMImport::IDC_WEST), 5);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    };
    zyl::dmRunDemImport(kDemImportArcAscii, folder.Path().string(), {"grid.asc"});
}

TEST_F(DlgDEMImportTest, AnAddWithoutReadableFilesCancels) {
    MessageCounter messages;
    ModalDialogScript() = [](QDialog &dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); };
    EXPECT_FALSE(zyl::dmRunDemImport(kDemImportArcAscii, folder.Path().string(), {"none.asc"}));
    EXPECT_TRUE(dmImportRasters().empty());
    EXPECT_EQ(messages.count, 1) << "Cannot open raster file.";
}

TEST_F(DlgDEMImportTest, UsgsDemsShowTheirTitles) {
    std::string record(1024, ' ');
    const auto put = [&record](std::size_t first, const std::string &text) {
        record.replace(first - 1, text.size(), text);
    };
    put(1, "MY QUAD");
    put(529, "     2");
    put(817, "         1.0");
    put(829, "         1.0");
    put(841, "         1.0");
    put(859, "     1");
    folder.Write("q.dem", record);
    ModalDialogScript() = [](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Importing USGS DEMs");
        EXPECT_EQ(Item<QListWidget>(dialog, CDlgDEMImport::IDC_LIST)->item(0)->text(), "MY QUAD");
        EXPECT_TRUE(Item<QRadioButton>(dialog, CDlgDEMImport::IDC_FEET)->isEnabled());
        EXPECT_TRUE(Item<QCheckBox>(dialog, CDlgDEMImport::IDC_SMOOTH)->isChecked());
        QTest::keyClick(&dialog, Qt::Key_Escape);
    };
    zyl::dmRunDemImport(kDemImportUsgs, folder.Path().string(), {"q.dem"});
}
