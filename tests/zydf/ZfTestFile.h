#pragma once

#include "zydf/ZfFile.h"

#include "../support/TestFiles.h"
#include "H5ToolOutput.h"

#include <gtest/gtest.h>

#include <string>

namespace yvd_test {

// A new model data file in a scratch folder, open for the test.
class ZfTestFile : public ::testing::Test {
  protected:
    void SetUp() override {
        m_path = (m_folder.Path() / "test.h5").string();
        ASSERT_GT(zfCreateFile(m_path.c_str(), &m_file, true), 0);
    }
    void TearDown() override {
        if (m_file >= 0)
            zfCloseFile(m_file);
    }
    // The file as h5ls shows its datasets, after closing it.
    std::string Listing() {
        zfCloseFile(m_file);
        m_file = -1;
        return H5ToolOutput({"h5ls", "-rv", m_path});
    }

    ScratchFolder m_folder;
    std::string m_path;
    zf_hid_t m_file = -1;
};

} // namespace yvd_test
