#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace yvd_test {

// A private folder for one test, removed with everything in it at the end.
class ScratchFolder {
  public:
    ScratchFolder() {
        const char *base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/yvd-test-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a scratch folder");
        m_path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

    const std::filesystem::path &Path() const { return m_path; }

    // Writes a file below the folder and returns its path.
    std::filesystem::path Write(const std::string &name, const std::string &contents) const {
        const std::filesystem::path path = m_path / name;
        std::ofstream(path, std::ios::binary | std::ios::trunc) << contents;
        return path;
    }

  private:
    std::filesystem::path m_path;
};

// Reads a whole file; empty when it cannot be read.
inline std::string ReadWholeFile(const std::filesystem::path &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The path of a fixture in tests/data; ctest names the folder, and a test
// executable run by hand in build/<tree>/tests finds it from its own place.
inline std::filesystem::path DataPath(const std::string &name) {
    const char *folder = std::getenv("YVD_TEST_DATA_DIR");
    if (folder && *folder)
        return std::filesystem::path(folder) / name;
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../../../tests/data" /
           name;
}

} // namespace yvd_test
