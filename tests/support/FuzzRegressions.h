#pragma once
// The inputs under fuzz/regressions/<target>/, which the fuzz targets
// replay: a unit test builds its smallest input in code and checks that the
// file holds the same bytes. With YVD_WRITE_FUZZ_REGRESSIONS=1 in the
// environment the test writes the file instead, to make or remake it.
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace yvd_test {

// fuzz/regressions/<target>/<name>, found beside tests/data.
inline std::filesystem::path FuzzRegressionPath(const std::string &target,
                                                const std::string &name) {
    return DataPath("../../fuzz/regressions") / target / name;
}

// Checks that the regression file holds exactly a_bytes (or writes it).
inline void ExpectFuzzRegression(const std::string &target, const std::string &name,
                                 const std::string &bytes) {
    const std::filesystem::path path = FuzzRegressionPath(target, name);
    const char *write = std::getenv("YVD_WRITE_FUZZ_REGRESSIONS");
    if (write && std::string(write) == "1") {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    EXPECT_TRUE(ReadWholeFile(path) == bytes)
        << path << " should hold the " << bytes.size() << " bytes built here";
}

} // namespace yvd_test
