#include "Shared1/sys_utils/CRedirect.h"

#include "fakes/FakeProgram.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Records every hook call; waits for the end of a run.
class RecordingRedirect : public zyl::CRedirect {
  public:
    ~RecordingRedirect() override { TerminateChildProcess(true); }

    // Waits until `count` runs have ended.
    bool WaitForEnd(std::chrono::milliseconds limit = 20s, int count = 1) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, limit, [&] { return m_ended >= count; });
    }
    // Waits until the child's output holds `text`.
    bool WaitForStdout(const std::string &text, std::chrono::milliseconds limit = 20s) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, limit,
                                  [&] { return m_stdout.find(text) != std::string::npos; });
    }
    std::string Stdout() {
        std::lock_guard lock(m_mutex);
        return m_stdout;
    }
    std::string Stderr() {
        std::lock_guard lock(m_mutex);
        return m_stderr;
    }
    std::vector<std::size_t> PieceSizes() {
        std::lock_guard lock(m_mutex);
        return m_pieceSizes;
    }
    int Ended() {
        std::lock_guard lock(m_mutex);
        return m_ended;
    }
    std::string Started() {
        std::lock_guard lock(m_mutex);
        return m_started;
    }
    bool RunningWhenEnded() {
        std::lock_guard lock(m_mutex);
        return m_runningWhenEnded;
    }
    // One letter per hook call: S started, O output, R error output, E ended.
    std::string HookOrder() {
        std::lock_guard lock(m_mutex);
        return m_hookOrder;
    }

  protected:
    void OnChildStarted(const char *commandLine) override {
        std::lock_guard lock(m_mutex);
        m_started = commandLine;
        m_hookOrder += 'S';
    }
    void OnChildStdout(const char *text) override {
        std::lock_guard lock(m_mutex);
        m_hookOrder += 'O';
        m_stdout += text;
        m_pieceSizes.push_back(std::strlen(text));
        m_changed.notify_all();
    }
    void OnChildStderr(const char *text) override {
        std::lock_guard lock(m_mutex);
        m_hookOrder += 'R';
        m_stderr += text;
        m_pieceSizes.push_back(std::strlen(text));
    }
    void OnChildEnded() override {
        const bool running = IsChildRunning();
        std::lock_guard lock(m_mutex);
        m_runningWhenEnded = running;
        m_hookOrder += 'E';
        ++m_ended;
        m_changed.notify_all();
    }

  private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::string m_started;
    std::string m_stdout;
    std::string m_stderr;
    std::vector<std::size_t> m_pieceSizes;
    std::string m_hookOrder;
    int m_ended = 0;
    bool m_runningWhenEnded = false;
};

// Slow to take in its start, and ending the run from its end hook, as the
// runner allows; the descriptors freed there go to files of its own at once.
class EndingInItsHook : public RecordingRedirect {
  public:
    explicit EndingInItsHook(std::filesystem::path folder) : m_folder(std::move(folder)) {}
    ~EndingInItsHook() override {
        for (int file : m_files)
            ::close(file);
    }
    // Whatever landed in the files that took the run's descriptor numbers.
    std::string Stray() const {
        std::string text;
        for (int i = 0; i < kFiles; ++i)
            text += yvd_test::ReadWholeFile(m_folder / std::to_string(i));
        return text;
    }

  protected:
    void OnChildStarted(const char *commandLine) override {
        std::this_thread::sleep_for(200ms);
        RecordingRedirect::OnChildStarted(commandLine);
    }
    void OnChildEnded() override {
        TerminateChildProcess(false);
        for (int i = 0; i < kFiles; ++i)
            m_files.push_back(::open((m_folder / std::to_string(i)).c_str(),
                                     O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
        RecordingRedirect::OnChildEnded();
    }

  private:
    static constexpr int kFiles = 8;
    std::filesystem::path m_folder;
    std::vector<int> m_files;
};

// A shell script of the given lines, ready to run.
std::filesystem::path WriteScript(const yvd_test::ScratchFolder &folder, const std::string &name,
                                  const std::string &lines) {
    const auto script = folder.Write(name, "#!/bin/sh\n" + lines);
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    return script;
}

std::string Quoted(const std::filesystem::path &path) { return "\"" + path.string() + "\""; }

bool ProcessGone(pid_t pid) {
    // Gone, or a zombie nobody in this container reaps.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(stat, text))
        return true;
    const auto close = text.rfind(')');
    return close != std::string::npos && close + 2 < text.size() && text[close + 2] == 'Z';
}

} // namespace

TEST(CRedirect, MissingProgramIsReported) {
    RecordingRedirect run;
    EXPECT_EQ(run.StartChildProcess("/no/such/program -x", "", 1), 0);
    EXPECT_EQ(run.Stdout(), "Unable to start /no/such/program -x\n");
    EXPECT_FALSE(run.IsChildRunning());
    EXPECT_EQ(run.Ended(), 0);
    EXPECT_EQ(run.StartChildProcess("", "", 1), 0);
    run.WriteChildStdin("ignored\n"); // no pipe: nothing happens
}

TEST(CRedirect, LongOutputArrivesInPiecesAndWhole) {
    yvd_test::ScratchFolder folder;
    std::string out(1000, 'o');
    out += "\nand a last line without a line feed";
    const std::string err(700, 'e');
    // More than a pipe holds, so the readers must keep reading while it runs.
    const std::string bulk(300000, 'b');
    const auto program = yvd_test::FakeProgram(folder.Path(), "model")
                             .Print(out)
                             .PrintError(err)
                             .Print(bulk)
                             .Exit(0)
                             .Create();
    RecordingRedirect run;
    ASSERT_EQ(run.StartChildProcess(Quoted(program).c_str(), "", 0), 1);
    EXPECT_EQ(run.Started(), Quoted(program));
    ASSERT_TRUE(run.WaitForEnd());
    EXPECT_EQ(run.Stdout(), out + bulk);
    EXPECT_EQ(run.Stderr(), err);
    EXPECT_FALSE(run.RunningWhenEnded());
    for (std::size_t size : run.PieceSizes())
        EXPECT_LE(size, 256u);
    EXPECT_GT(run.PieceSizes().size(), 3u);
    EXPECT_EQ(run.ChildExitCode(), 0);
    EXPECT_EQ(run.Ended(), 1);
}

TEST(CRedirect, TailWithoutLineFeedIsNeverLost) {
    yvd_test::ScratchFolder folder;
    const auto program =
        yvd_test::FakeProgram(folder.Path(), "tail").Print("first\nlast words").Exit(0).Create();
    for (int i = 0; i < 20; ++i) {
        RecordingRedirect run;
        ASSERT_EQ(run.StartChildProcess({program.string()}, nullptr, 0), 1);
        ASSERT_TRUE(run.WaitForEnd());
        ASSERT_EQ(run.Stdout(), "first\nlast words") << "run " << i;
    }
}

TEST(CRedirect, RealExitStatus) {
    yvd_test::ScratchFolder folder;
    for (const auto &[code, expected] : {std::pair{0, 0}, {3, 3}, {259, 3}, {255, 255}}) {
        const auto program =
            yvd_test::FakeProgram(folder.Path(), "exit" + std::to_string(code)).Exit(code).Create();
        RecordingRedirect run;
        ASSERT_EQ(run.StartChildProcess({program.string()}, nullptr, 0), 1);
        ASSERT_TRUE(run.WaitForEnd());
        EXPECT_EQ(run.ChildExitCode(), expected) << code;
        EXPECT_FALSE(run.IsChildRunning()) << code;
    }
}

TEST(CRedirect, TerminatingASleepingChild) {
    yvd_test::ScratchFolder folder;
    const auto program =
        yvd_test::FakeProgram(folder.Path(), "sleeper").Print("started\n").Sleep(60000).Create();
    RecordingRedirect run;
    ASSERT_EQ(run.StartChildProcess({program.string()}, nullptr, 0), 1);
    // Terminate only once the child has surely started sleeping.
    ASSERT_TRUE(run.WaitForStdout("started\n"));
    EXPECT_TRUE(run.IsChildRunning());
    const auto before = std::chrono::steady_clock::now();
    EXPECT_TRUE(run.TerminateChildProcess(true));
    EXPECT_LT(std::chrono::steady_clock::now() - before, 5s);
    EXPECT_EQ(run.Ended(), 1);
    EXPECT_FALSE(run.IsChildRunning());
    EXPECT_EQ(run.ChildExitCode(), 128 + SIGTERM);
    EXPECT_EQ(run.Stdout(), "started\n");
    run.TerminateChildProcess(true); // a second end changes nothing
    EXPECT_EQ(run.Ended(), 1);
}

TEST(CRedirect, TerminationReachesTheWholeProcessGroup) {
    yvd_test::ScratchFolder folder;
    const auto pidFile = folder.Path() / "grandchild.pid";
    // A model that starts a helper of its own, which holds the output pipe.
    const auto script = WriteScript(folder, "spawner.sh",
                                    "sleep 60 &\necho $! > \"" + pidFile.string() + "\"\nwait\n");
    RecordingRedirect run;
    ASSERT_EQ(run.StartChildProcess({script.string()}, nullptr, 0), 1);
    pid_t grandchild = 0;
    for (int i = 0; i < 200 && grandchild == 0; ++i) {
        std::this_thread::sleep_for(10ms);
        std::ifstream(pidFile) >> grandchild;
    }
    ASSERT_GT(grandchild, 0);
    EXPECT_FALSE(ProcessGone(grandchild));
    run.TerminateChildProcess(true);
    EXPECT_EQ(run.Ended(), 1);
    bool gone = false;
    for (int i = 0; i < 200 && !gone; ++i) {
        gone = ProcessGone(grandchild);
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_TRUE(gone);
}

TEST(CRedirect, ArgumentsWorkingDirectoryAndInput) {
    yvd_test::ScratchFolder folder;
    const auto work = folder.Path() / "work dir";
    std::filesystem::create_directories(work);
    const auto program = yvd_test::FakeProgram(folder.Path() / "bin folder", "model")
                             .RecordArguments(folder.Path() / "args.txt")
                             .WriteFile("relative.out", "written")
                             .Exit(0)
                             .Create();
    RecordingRedirect run;
    const std::string line = Quoted(program) + " plain \"two words\" say\\\"hi\\\"";
    ASSERT_EQ(run.StartChildProcess(line.c_str(), work.c_str(), 0), 1);
    ASSERT_TRUE(run.WaitForEnd());
    EXPECT_EQ(yvd_test::ReadWholeFile(folder.Path() / "args.txt"), "plain\ntwo words\nsay\"hi\"\n");
    EXPECT_EQ(yvd_test::ReadWholeFile(work / "relative.out"), "written");

    // A child that answers a prompt from its standard input.
    const auto echo = WriteScript(folder, "echo.sh", "read answer\necho \"got $answer\"\n");
    RecordingRedirect prompt;
    prompt.WriteChildStdin("before any start\n");
    ASSERT_EQ(prompt.StartChildProcess({echo.string()}, nullptr, 0), 1);
    prompt.WriteChildStdin("");
    prompt.WriteChildStdin("yes\n");
    ASSERT_TRUE(prompt.WaitForEnd());
    EXPECT_EQ(prompt.Stdout(), "got yes\n");
    prompt.WriteChildStdin("after the end\n"); // the reader is gone: ignored, no SIGPIPE
}

TEST(CRedirect, SecondStartEndsTheFirstRun) {
    yvd_test::ScratchFolder folder;
    const auto sleeper = yvd_test::FakeProgram(folder.Path(), "sleeper").Sleep(60000).Create();
    const auto quick = yvd_test::FakeProgram(folder.Path(), "quick").Print("quick\n").Create();
    RecordingRedirect run;
    ASSERT_EQ(run.StartChildProcess({sleeper.string()}, nullptr, 0), 1);
    const auto before = std::chrono::steady_clock::now();
    ASSERT_EQ(run.StartChildProcess({quick.string()}, nullptr, 0), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - before, 5s);
    ASSERT_TRUE(run.WaitForEnd(20s, 2));
    run.TerminateChildProcess(true);
    EXPECT_EQ(run.Ended(), 2);
    EXPECT_EQ(run.Stdout(), "quick\n");
}

// A child that ends at once still has its start told first and its end
// last, and the run may be ended from the end hook.
TEST(CRedirect, HooksComeInOrderForAChildThatEndsAtOnce) {
    yvd_test::ScratchFolder folder;
    const auto program =
        yvd_test::FakeProgram(folder.Path(), "quick").Print("done\n").Exit(0).Create();
    for (int i = 0; i < 3; ++i) {
        EndingInItsHook run(folder.Path());
        ASSERT_EQ(run.StartChildProcess({program.string()}, nullptr, 0), 1);
        ASSERT_TRUE(run.WaitForEnd());
        const std::string order = run.HookOrder();
        EXPECT_EQ(order.front(), 'S') << order;
        EXPECT_EQ(order.back(), 'E') << order;
        EXPECT_EQ(order.find_first_not_of('O', 1), order.size() - 1) << order;
        EXPECT_EQ(run.Stdout(), "done\n");
    }
}

// Input written while the run is ended from the end hook reaches the child's
// pipe or nothing: never a file that took the pipe's descriptor number.
TEST(CRedirect, InputWrittenWhileTheRunEndsNeverReachesAnotherFile) {
    yvd_test::ScratchFolder folder;
    // The child ends at once; a helper keeps its input open and starts
    // reading only later, so a long write is under way when the run ends.
    const auto script = WriteScript(folder, "helper.sh",
                                    "exec 3<&0\n(sleep 0.5; cat <&3) >/dev/null 2>&1 &\nexit 0\n");
    const std::string input(1 << 20, 'i');
    EndingInItsHook run(folder.Path());
    ASSERT_EQ(run.StartChildProcess({script.string()}, nullptr, 0), 1);
    run.WriteChildStdin(input.c_str());
    ASSERT_TRUE(run.WaitForEnd());
    run.WriteChildStdin("after the end\n");
    EXPECT_EQ(run.Stray(), "");
    EXPECT_EQ(run.HookOrder(), "SE");
}

TEST(CRedirect, NulBytesLoseNoTextAfterThem) {
    yvd_test::ScratchFolder folder;
    const auto script =
        WriteScript(folder, "nul.sh", "printf 'before\\000after\\n'\nprintf 'err\\000or' >&2\n");
    RecordingRedirect run;
    ASSERT_EQ(run.StartChildProcess({script.string()}, nullptr, 0), 1);
    ASSERT_TRUE(run.WaitForEnd());
    EXPECT_EQ(run.Stdout(), "beforeafter\n");
    EXPECT_EQ(run.Stderr(), "error");
}

// A daemon that leaves the child's process group and keeps the outputs open
// does not keep the run from ending.
TEST(CRedirect, ADaemonHoldingTheOutputsDoesNotHoldTheEnd) {
    yvd_test::ScratchFolder folder;
    const auto pidFile = folder.Path() / "daemon.pid";
    const auto script = WriteScript(folder, "daemon.sh",
                                    "setsid sleep 30 &\necho $! > \"" + pidFile.string() +
                                        "\"\necho started\nexit 4\n");
    RecordingRedirect run;
    ASSERT_EQ(run.StartChildProcess({script.string()}, nullptr, 0), 1);
    const bool ended = run.WaitForEnd(10s);
    pid_t daemon = 0;
    std::ifstream(pidFile) >> daemon;
    if (daemon > 0)
        ::kill(daemon, SIGKILL);
    ASSERT_TRUE(ended);
    EXPECT_EQ(run.Stdout(), "started\n");
    EXPECT_EQ(run.ChildExitCode(), 4);
    EXPECT_EQ(run.HookOrder(), "SOE");
}
