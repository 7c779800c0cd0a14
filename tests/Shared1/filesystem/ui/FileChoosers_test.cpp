#include "Shared1/filesystem/ui/FileChoosers.h"

#include "Shared1/mfc/controls/ModalDialog.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

using zyl::mfc::ModalDialogScript;

// Types into the dialog's name box and presses its accept button, as a user does.
void Choose(QFileDialog &dialog, const QString &typed) {
    dialog.findChild<QLineEdit *>("fileNameEdit")->setText(typed);
    static_cast<QDialog &>(dialog).accept();
}

class FileChoosersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder.Write("a.txt", "a");
        folder.Write("b.txt", "b");
        startDirectory = QDir::currentPath();
    }
    void TearDown() override {
        ModalDialogScript() = nullptr;
        QDir::setCurrent(startDirectory);
    }
    std::string Folder() const { return folder.Path().string() + "/"; }

    yvd_test::ScratchFolder folder;
    QString startDirectory;
};

TEST_F(FileChoosersTest, OpenChooserQuotesNamesOnlyWithMultipleSelection) {
    for (const bool multiple : {true, false}) {
        ModalDialogScript() = [&](QDialog &dialog) {
            auto &chooser = dynamic_cast<QFileDialog &>(dialog);
            EXPECT_EQ(chooser.nameFilters(), QStringList({"Text (*.txt)", "All Files (*.*) (*)"}));
            EXPECT_EQ(chooser.directory().absolutePath().toStdString(), folder.Path().string());
            Choose(chooser, "a.txt");
        };
        std::string chosenFolder = Folder(), name;
        int index = 0;
        ASSERT_EQ(zyl_filesystem::SelectFileToOpen("Select a file", chosenFolder, name,
                                                   "Text (*.txt)|*.txt|All Files (*.*)|*.*||",
                                                   &index, multiple, 10000),
                  1);
        EXPECT_EQ(name, multiple ? "\"a.txt\"" : "a.txt");
        EXPECT_EQ(chosenFolder, Folder());
        EXPECT_EQ(QDir::currentPath().toStdString(), folder.Path().string());
        QDir::setCurrent(startDirectory);
    }
}

TEST_F(FileChoosersTest, CancelLeavesTextsAndWorkingDirectoryAlone) {
    ModalDialogScript() = [](QDialog &dialog) { dialog.reject(); };
    std::string chosenFolder = Folder(), name = "proposed.txt";
    int index = 0;
    EXPECT_EQ(zyl_filesystem::SelectFileToOpen("Select", chosenFolder, name, "Text (*.txt)|*.txt||",
                                               &index, false, 10000),
              0);
    EXPECT_EQ(name, "proposed.txt");
    EXPECT_EQ(chosenFolder, Folder());
    EXPECT_EQ(QDir::currentPath(), startDirectory);
}

TEST_F(FileChoosersTest, SaveChooserTakesTheExtensionOfTheChosenType) {
    ModalDialogScript() = [](QDialog &dialog) {
        auto &chooser = dynamic_cast<QFileDialog &>(dialog);
        EXPECT_FALSE(chooser.testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(chooser.defaultSuffix(), "prj");
        Choose(chooser, "model");
    };
    std::string chosenFolder = Folder(), name;
    int index = 0;
    ASSERT_EQ(zyl_filesystem::SelectFileToSave("Save", chosenFolder, name,
                                               "GSSHA Project File (*.prj)|*.prj||", &index, true),
              1);
    EXPECT_EQ(name, "model.prj");
    EXPECT_EQ(chosenFolder, Folder());
}

TEST_F(FileChoosersTest, FolderChooserAnswersTheFolderWithItsSeparator) {
    ModalDialogScript() = [&](QDialog &dialog) {
        auto &chooser = dynamic_cast<QFileDialog &>(dialog);
        EXPECT_EQ(chooser.directory().absolutePath().toStdString(), folder.Path().string());
        Choose(chooser, QString::fromStdString(folder.Path().string()));
    };
    std::string chosen = Folder();
    ASSERT_TRUE(zyl_filesystem::BrowseForFolderStd("Select directory", chosen, false));
    EXPECT_EQ(chosen, Folder());
    EXPECT_EQ(QDir::currentPath(), startDirectory);
}

} // namespace
