#include "shared/feature/ui/ConfirmOutputFiles.h"

#include "Shared1/filesystem/ui/FileChoosers.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

// Answers the file dialog with the queued names (Cancel when none is left)
// and the question boxes with the queued answers.
struct ScriptedUser {
    ScriptedUser() {
        zyl_filesystem::FileDialogFunctionSlot() = [this](const zyl_filesystem::FileDialogRequest &,
                                                          zyl_filesystem::FileDialogAnswer &a) {
            if (names.empty())
                return 0;
            a.folder = folder;
            a.names = {names.front()};
            names.pop_front();
            return 1;
        };
        zyl::mfc::MessageBoxFunctionSlot() = [this](zyl::mfc::MessageBoxRequest &request) {
            questions.push_back(request.text);
            const bool yes = !answers.empty() && answers.front();
            if (!answers.empty())
                answers.pop_front();
            return yes ? zyl::mfc::IDYES : zyl::mfc::IDNO;
        };
    }
    ~ScriptedUser() {
        zyl_filesystem::FileDialogFunctionSlot() = nullptr;
        zyl::mfc::MessageBoxFunctionSlot() = nullptr;
    }
    std::string folder;
    std::deque<std::string> names;
    std::deque<bool> answers;
    std::vector<std::string> questions;
};

} // namespace

TEST(ConfirmOutputFiles, HeadingsFollowTheSelectedOutputsThatExist) {
    yvd_test::ScratchFolder scratch;
    const std::string folder = scratch.Path().string() + "/";
    scratch.Write("run.web.dat", "x"); // exists but not selected
    ScriptedUser user;
    user.folder = folder;
    user.names = {"run.prj", "run.web.dat"};
    user.answers = {false, true};
    std::vector<std::string> paths;
    const std::vector<std::string> endings{".prj", ".web.dat", ".out"};
    ASSERT_EQ(1, gnConfirmOutputFiles("Save", paths, "*.*", endings, 0b101));
    ASSERT_EQ(2u, user.questions.size());
    const std::string listed = folder + "run.prj\n" + folder + "run.out\n";
    EXPECT_EQ("Create the following file(s)?\n\n" + listed, user.questions[0]);
    EXPECT_EQ("Create the following file(s)?\n\n" + listed, user.questions[1]);
    EXPECT_EQ(
        (std::vector<std::string>{folder + "run.prj", folder + "run.web.dat", folder + "run.out"}),
        paths);

    scratch.Write("run.out", "x");
    user.names = {"run.out"};
    user.answers = {true};
    user.questions.clear();
    ASSERT_EQ(1, gnConfirmOutputFiles("Save", paths, "*.*", endings, 0b101));
    EXPECT_EQ("Create or overwrite the following file(s)?\n\n" + listed, user.questions.at(0));

    user.names.clear();
    EXPECT_EQ(0, gnConfirmOutputFiles("Save", paths, "*.*", endings, 0b101));
}
