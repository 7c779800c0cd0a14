#include "shared/general/ui/gnOpenInTextEditor.h"

#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "Shared1/settings/Profile.h"
#include "fakes/FakeProgram.h"
#include "shared/general/TextEditorPrograms.h"
#include "shared/general/ui/DialogChooseTextEditor.h"
#include "support/PressOk.h"
#include "support/TestFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTest>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <thread>

namespace {

using zyl::mfc::GetDlgItem;
using zyl::mfc::ModalDialogScript;

// A desktop whose default program for plain text and HTML is one fake editor.
class OpenInTextEditorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        editor =
            yvd_test::FakeProgram(desktop.Path(), "fake editor").RecordArguments(record).Create();
        std::filesystem::create_directories(desktop.Path() / "config");
        desktop.Write(
            "config/mimeapps.list",
            "[Default Applications]\ntext/plain=viewer.desktop\ntext/html=viewer.desktop;\n");
        std::filesystem::create_directories(desktop.Path() / "data/applications");
        desktop.Write("data/applications/viewer.desktop",
                      "[Desktop Entry]\nName=Text Viewer\nExec=\"" + editor.string() + "\" %U\n");
        for (const char *name : kDesktopVariables)
            if (const char *old = std::getenv(name))
                savedEnvironment[name] = old;
        for (const auto &[name, value] : {std::pair{"XDG_CONFIG_HOME", desktop.Path() / "config"},
                                          {"XDG_DATA_HOME", desktop.Path() / "data"},
                                          {"XDG_CONFIG_DIRS", desktop.Path() / "none"},
                                          {"XDG_DATA_DIRS", desktop.Path() / "none"}})
            setenv(name, value.c_str(), 1);
        unsetenv("VISUAL");
        unsetenv("EDITOR");
        zyl::mfc::MessageBoxFunctionSlot() = [this](zyl::mfc::MessageBoxRequest &request) {
            messages.push_back(request.text);
            return zyl::mfc::IDOK;
        };
    }
    void TearDown() override {
        for (const char *name : kDesktopVariables)
            if (auto saved = savedEnvironment.find(name); saved != savedEnvironment.end())
                setenv(name, saved->second.c_str(), 1);
            else
                unsetenv(name);
        ModalDialogScript() = nullptr;
        zyl::mfc::MessageBoxFunctionSlot() = zyl::mfc::ShowQtMessageBox;
    }
    std::string RecordedArguments() const {
        for (int i = 0; i < 100 && !std::filesystem::exists(record); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return yvd_test::ReadWholeFile(record);
    }

    static constexpr const char *kDesktopVariables[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                                        "XDG_CONFIG_DIRS", "XDG_DATA_DIRS"};
    std::map<std::string, std::string> savedEnvironment;
    yvd_test::ScratchFolder desktop;
    std::filesystem::path record = desktop.Path() / "arguments.txt";
    std::filesystem::path editor;
    std::vector<std::string> messages;
};

TEST_F(OpenInTextEditorTest, DesktopDefaultsGiveTheCommandWithoutItsFileArguments) {
    std::string command, description;
    ASSERT_EQ(FindAssociatedProgram(command, ".htm", &description), 0);
    EXPECT_EQ(command, "\"" + editor.string() + "\"");
    EXPECT_EQ(description, "Text Viewer");
    EXPECT_NE(FindAssociatedProgram(command, ".doc", &description), 0);
    EXPECT_EQ(SplitCommandLine("\"/opt/my editor\" -n 'a b' c\\ d"),
              (std::vector<std::string>{"/opt/my editor", "-n", "a b", "c d"}));
}

TEST_F(OpenInTextEditorTest, ChooserListsTheDesktopsProgramOnceAndThePathIsOneArgument) {
    const std::string file = desktop.Write("my data.txt", "1 2 3").string();
    ModalDialogScript() = [](QDialog &dialog) {
        auto *list = qobject_cast<QComboBox *>(GetDlgItem(&dialog, 11));
        EXPECT_EQ(list->count(), 1);
        EXPECT_EQ(list->currentText(), "Text Viewer");
        auto *never = qobject_cast<QCheckBox *>(GetDlgItem(&dialog, 21));
        EXPECT_FALSE(never->isChecked());
        QTest::mouseClick(never, Qt::LeftButton);
        yvd_test::PressOk(dialog);
    };
    EXPECT_TRUE(gnOpenInTextEditor(file));
    EXPECT_EQ(RecordedArguments(), file + "\n");
    EXPECT_EQ(zyl::settings::GetProfileInt("Generals", "AskEd", -1), 0);
    EXPECT_EQ(zyl::settings::GetProfileString("Generals", "DefEd", ""),
              "\"" + editor.string() + "\"");

    // Not asked again: the stored editor opens the file at once.
    std::filesystem::remove(record);
    ModalDialogScript() = [](QDialog &) { ADD_FAILURE() << "the chooser showed again"; };
    EXPECT_TRUE(gnOpenInTextEditor(file));
    EXPECT_EQ(RecordedArguments(), file + "\n");
}

TEST_F(OpenInTextEditorTest, StoredEditorOutsideTheListIsAddedAndAFailedStartIsReported) {
    zyl::settings::WriteProfileString("Generals", "DefEd", "/nonexistent/editor -n");
    ModalDialogScript() = [](QDialog &dialog) {
        auto *list = qobject_cast<QComboBox *>(GetDlgItem(&dialog, 11));
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->currentIndex(), 1);
        EXPECT_EQ(list->currentText(), "/nonexistent/editor -n");
        yvd_test::PressOk(dialog);
    };
    EXPECT_FALSE(gnOpenInTextEditor(desktop.Write("a.txt", "x").string()));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("/nonexistent/editor"), std::string::npos);
    EXPECT_EQ(zyl::settings::GetProfileInt("Generals", "AskEd", -1), 1);
}

TEST_F(OpenInTextEditorTest, CancellingTheFileChooserStartsNothing) {
    ModalDialogScript() = [](QDialog &dialog) {
        EXPECT_EQ(dynamic_cast<zyl::CDialogChooseTextEditor *>(&dialog), nullptr);
        dialog.reject();
    };
    EXPECT_FALSE(gnOpenInTextEditor(""));
    EXPECT_FALSE(std::filesystem::exists(record));
}

} // namespace
