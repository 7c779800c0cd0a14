#include "fakes/FakeProgram.h"

#include <fstream>
#include <stdexcept>

namespace yvd_test {

namespace {

// Steps are stored as "<verb> <length>\n<bytes>\n", so any bytes pass through.
std::string Step(const std::string &verb, const std::string &payload) {
    return verb + " " + std::to_string(payload.size()) + "\n" + payload + "\n";
}

std::string ShellQuoted(const std::string &text) {
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

// The fake program is built beside the test executables.
std::filesystem::path FakeProgramExecutable() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "yvd_fake_program";
}

} // namespace

FakeProgram::FakeProgram(std::filesystem::path folder, std::string name)
    : m_folder(std::move(folder)), m_name(std::move(name)) {}

FakeProgram &FakeProgram::Print(const std::string &text) {
    m_steps.push_back(Step("stdout", text));
    return *this;
}

FakeProgram &FakeProgram::PrintError(const std::string &text) {
    m_steps.push_back(Step("stderr", text));
    return *this;
}

FakeProgram &FakeProgram::WriteFile(const std::filesystem::path &path,
                                    const std::string &contents) {
    m_steps.push_back(Step("path", path.string()) + Step("write", contents));
    return *this;
}

FakeProgram &FakeProgram::RecordArguments(const std::filesystem::path &path) {
    m_steps.push_back(Step("args", path.string()));
    return *this;
}

FakeProgram &FakeProgram::Sleep(int milliseconds) {
    m_steps.push_back(Step("sleep", std::to_string(milliseconds)));
    return *this;
}

FakeProgram &FakeProgram::Exit(int code) {
    m_steps.push_back(Step("exit", std::to_string(code)));
    return *this;
}

std::filesystem::path FakeProgram::Create() const {
    std::filesystem::create_directories(m_folder);
    const std::filesystem::path program = m_folder / m_name;
    const std::filesystem::path steps = m_folder / (m_name + ".steps");

    std::ofstream stepFile(steps, std::ios::binary | std::ios::trunc);
    for (const std::string &step : m_steps)
        stepFile << step;
    if (!stepFile.flush())
        throw std::runtime_error("cannot write " + steps.string());

    // exec keeps the process id, so signals and waits reach the fake itself.
    std::ofstream script(program, std::ios::trunc);
    script << "#!/bin/sh\nexec " << ShellQuoted(FakeProgramExecutable().string()) << ' '
           << ShellQuoted(steps.string()) << " \"$@\"\n";
    if (!script.flush())
        throw std::runtime_error("cannot write " + program.string());
    script.close();
    std::filesystem::permissions(program, std::filesystem::perms::owner_all |
                                              std::filesystem::perms::group_read |
                                              std::filesystem::perms::group_exec);
    return program;
}

} // namespace yvd_test
