#pragma once

#include "support/TestFiles.h"
#include "zylng/misc/ZyLog.h"

#include <sstream>
#include <string>
#include <vector>

namespace yvd_test {

// Sends the kernel log of a test program to a private file (installed before
// any test runs) and reads back what was written after a mark.
class KernelLogLines {
  public:
    // Marks the current end of the log, after the start line of a fresh log.
    KernelLogLines() {
        zyl::ZyLog::Instance().Log(ZY_SEVERITY::debug, "test mark");
        m_start = ReadWholeFile(LogPath()).size();
    }

    std::vector<std::string> Lines() const {
        std::istringstream text(ReadWholeFile(LogPath()).substr(m_start));
        std::vector<std::string> lines;
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
        return lines;
    }

    // The messages of the lines, without the bracketed prefix.
    std::vector<std::string> Messages() const {
        std::vector<std::string> messages;
        for (const std::string &line : Lines()) {
            const size_t end = line.find("]: ");
            messages.push_back(end == std::string::npos ? line : line.substr(end + 3));
        }
        return messages;
    }

    static const std::filesystem::path &LogPath() {
        static const Installation installation;
        return installation.path;
    }

  private:
    struct Installation {
        ScratchFolder folder;
        std::filesystem::path path = folder.Path() / "debug.log";
        Installation() {
            zyl::ZyLog::SetLogFilePathFunction([p = path.string()] { return p; });
            zyl::ZyLog::Instance();
        }
    };

    size_t m_start = 0;
};

// Installs the private log file before the first test of the program.
inline const bool kernelLogInstalled = !KernelLogLines::LogPath().empty();

} // namespace yvd_test
