#include "Shared1/mfc/controls/FileDialogJUVLTemplate.h"

#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "support/TestFiles.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using zyl::CFileDialogJUVLTemplate;
using zyl::mfc::ModalDialogScript;

QLineEdit *NameBox(QDialog &dialog) { return dialog.findChild<QLineEdit *>("fileNameEdit"); }

// Picks the next file type in the type list, as the Down key does.
void NextFileType(QDialog &dialog) {
    QTest::keyClick(dialog.findChild<QComboBox *>("fileTypeCombo"), Qt::Key_Down);
}

class FileDialogTest : public ::testing::Test {
  protected:
    FileDialogTest() : startDirectory(QDir::currentPath()) {
        for (const char *name : {"a.txt", "b.txt", "c.txt"})
            folder.Write(name, "x");
    }
    ~FileDialogTest() override {
        ModalDialogScript() = nullptr;
        QDir::setCurrent(startDirectory);
    }
    std::string Folder() const { return folder.Path().string() + "/"; }

    yvd_test::ScratchFolder folder;
    QString startDirectory;
};

TEST_F(FileDialogTest, MultipleSelectionGivesTheFolderAndBareNamesInOrder) {
    for (const auto &[typed, expected] :
         {std::pair{"\"c.txt\" \"a.txt\" \"b.txt\"",
                    std::vector<std::string>{"c.txt", "a.txt", "b.txt"}},
          {"b.txt", std::vector<std::string>{"b.txt"}}}) {
        std::string chosenFolder = Folder();
        std::vector<std::string> names;
        int index = 0;
        CFileDialogJUVLTemplate dialog("Open", true, true, "Text (*.txt)|*.txt||", &index,
                                       chosenFolder, names, false);
        ModalDialogScript() = [&](QDialog &shown) {
            NameBox(shown)->setText(typed);
            shown.accept();
        };
        ASSERT_EQ(dialog.DoModal(), zyl::mfc::IDOK) << typed;
        EXPECT_EQ(chosenFolder, Folder());
        EXPECT_EQ(names, expected);
        EXPECT_EQ(QDir::currentPath().toStdString(), folder.Path().string());
    }
}

TEST_F(FileDialogTest, SavedNameFollowsTheTypeAndTheIndexIsWrittenEvenOnCancel) {
    std::string chosenFolder = Folder();
    std::vector<std::string> names{"run1"};
    int index = 0;
    CFileDialogJUVLTemplate dialog("Save", false, false,
                                   "Data (*.dat)|*.dat|All (*.*)|*.*|Text (*.txt)|*.txt||", &index,
                                   chosenFolder, names, true);
    ModalDialogScript() = [&](QDialog &shown) {
        EXPECT_EQ(dialog.GetFileNameText(), "run1.dat");
        EXPECT_EQ(dialog.defaultSuffix(), "dat");
        NextFileType(shown);
        EXPECT_EQ(dialog.GetFileNameText(), "run1.dat");
        EXPECT_EQ(dialog.defaultSuffix(), "");
        EXPECT_EQ(index, 1);
        NextFileType(shown);
        EXPECT_EQ(dialog.GetFileNameText(), "run1.txt");
        shown.reject();
    };
    EXPECT_EQ(dialog.DoModal(), zyl::mfc::IDCANCEL);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(names, std::vector<std::string>{"run1"});
    EXPECT_EQ(chosenFolder, Folder());
    EXPECT_EQ(QDir::currentPath(), startDirectory);
}

TEST_F(FileDialogTest, TypedNameTakesTheExtensionOfTheType) {
    for (const auto &[proposed, shown] : {std::pair{"report", "report.txt"},
                                          {"report.dat", "report.txt"},
                                          {"report.TXT", "report.txt"},
                                          {"'report'", "report.txt"},
                                          {"mytxt.dat", "mytxt"}}) {
        std::string chosenFolder = Folder();
        std::vector<std::string> names{proposed};
        int index = 1;
        CFileDialogJUVLTemplate dialog("Save", false, false,
                                       "Shapes (*.shp;*.dbf)|*.shp;*.dbf|Text (*.txt)|*.txt||",
                                       &index, chosenFolder, names, false);
        ModalDialogScript() = [&](QDialog &) {
            EXPECT_EQ(dialog.GetFileNameText(), shown) << proposed;
            EXPECT_EQ(dialog.GetDefaultExtension(), "txt");
        };
        dialog.DoModal();
    }
}

// Records what is typed into its name box.
class WatchingFileDialog : public CFileDialogJUVLTemplate {
  public:
    using CFileDialogJUVLTemplate::CFileDialogJUVLTemplate;
    std::vector<std::string> edits;

  protected:
    void OnFileNameEdit(const std::string &text) override { edits.push_back(text); }
};

TEST_F(FileDialogTest, TheRunningDialogIsCurrentAndSeesTheNameBeingTyped) {
    std::string outerFolder = Folder(), innerFolder = Folder();
    std::vector<std::string> outerNames, innerNames;
    WatchingFileDialog outer("Open", true, false, "Text (*.txt)|*.txt||", nullptr, outerFolder,
                             outerNames, false);
    WatchingFileDialog inner("Open", true, false, "Text (*.txt)|*.txt||", nullptr, innerFolder,
                             innerNames, false);
    ModalDialogScript() = [&](QDialog &shown) {
        if (&shown == &inner) {
            EXPECT_EQ(CFileDialogJUVLTemplate::Current(), &inner);
            return;
        }
        EXPECT_EQ(CFileDialogJUVLTemplate::Current(), &outer);
        QTest::keyClicks(NameBox(shown), "ab");
        inner.DoModal();
        EXPECT_EQ(CFileDialogJUVLTemplate::Current(), &outer);
    };
    outer.DoModal();
    EXPECT_EQ(CFileDialogJUVLTemplate::Current(), nullptr);
    EXPECT_EQ(outer.edits, (std::vector<std::string>{"a", "ab"}));
    EXPECT_TRUE(inner.edits.empty());
}

} // namespace
