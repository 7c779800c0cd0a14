#include "source/display/dpPlayAviFile.h"

#include "Shared1/sys_utils/ProcessRunner.h"
#include "fakes/FakeProgram.h"
#include "support/TestFiles.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

class PlayAviFile : public ::testing::Test {
  protected:
    ~PlayAviFile() override {
        dpAviPlayerProgram() = "xdg-open";
        int exitCode = 0;
        zyl::sys_utils::KillProcess(exitCode);
    }

    // Waits for the fake player to have written what it was given.
    std::string RecordedArguments() const {
        const auto record = folder.Path() / "arguments.txt";
        for (int i = 0; i < 100 && !std::filesystem::exists(record); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return yvd_test::ReadWholeFile(record);
    }

    yvd_test::ScratchFolder folder;
};

} // namespace

TEST_F(PlayAviFile, ThePathWithBlanksReachesThePlayerAsOneArgument) {
    const auto film = folder.Write("my film loop.avi", "RIFF");
    dpAviPlayerProgram() = yvd_test::FakeProgram(folder.Path(), "player")
                               .RecordArguments(folder.Path() / "arguments.txt")
                               .Create()
                               .string();
    dpPlayAviFile(film.string());
    EXPECT_EQ(RecordedArguments(), film.string() + "\n");
}

TEST_F(PlayAviFile, APlayerThatCannotStartIsIgnored) {
    dpAviPlayerProgram() = (folder.Path() / "no such player").string();
    dpPlayAviFile((folder.Path() / "film.avi").string());
    int exitCode = 0;
    EXPECT_EQ(zyl::sys_utils::PollProcess(&exitCode), -1);
}
