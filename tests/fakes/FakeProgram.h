#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace yvd_test {

// Builds a fake outside program: an executable that runs the steps given
// here, in order, whatever arguments it is started with.
//
//   auto hec1 = FakeProgram(folder, "hec1").Print("DONE\n").Exit(3).Create();
class FakeProgram {
  public:
    FakeProgram(std::filesystem::path folder, std::string name);

    FakeProgram &Print(const std::string &text);      // to standard output
    FakeProgram &PrintError(const std::string &text); // to standard error
    FakeProgram &WriteFile(const std::filesystem::path &path, const std::string &contents);
    // Writes the arguments it was started with, one per line, to `path`.
    FakeProgram &RecordArguments(const std::filesystem::path &path);
    FakeProgram &Sleep(int milliseconds);
    FakeProgram &Exit(int code);

    // Writes the program and its steps; returns the program's path.
    std::filesystem::path Create() const;

  private:
    std::filesystem::path m_folder;
    std::string m_name;
    std::vector<std::string> m_steps;
};

} // namespace yvd_test
