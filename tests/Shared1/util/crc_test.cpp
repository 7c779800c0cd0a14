#include "Shared1/util/crc.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

TEST(Crc, CheckValues) {
    struct Case {
        std::string text;
        std::uint32_t crc;
    };
    const Case cases[] = {
        {"123456789", 0xCBF43926u},
        {";ajk;kljs;dfjka;dfjkkjfafiweu;iojvzmvjaierw", 701234597u},
        {"aberjecklmenoperstupixes", 4160469602u},
        {"", 0u},
    };
    const zyl::CheckSumCRC32 policy;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(policy.Compute(c.text.data(), static_cast<int>(c.text.size())), c.crc);
        EXPECT_EQ(zyl::CheckSumChars(c.text[0], static_cast<int>(c.text.size())), c.crc);
    }
    EXPECT_EQ(policy.Compute("123456789", -1), 0u);
    EXPECT_EQ(policy.Compute(nullptr, 9), 0u);
}

TEST(Crc, FilesMatchTheSameBytesInMemory) {
    yvd_test::ScratchFolder scratch;
    std::string bytes;
    for (int i = 0; i < 1024; ++i)
        bytes += static_cast<char>(i * 7 + 3);
    for (std::size_t length :
         {std::size_t{0}, std::size_t{9}, std::size_t{511}, std::size_t{512}, std::size_t{1024}}) {
        SCOPED_TRACE(length);
        const std::string content = bytes.substr(0, length);
        const auto path = scratch.Write("block" + std::to_string(length) + ".bin", content);
        EXPECT_EQ(zyl::CheckSumFile(path.c_str()),
                  zyl::CheckSumCRC32().Compute(content.data(), static_cast<int>(length)));
    }
    const auto check = scratch.Write("Check.TXT", "123456789");
    // Paths are in the system's form: backslashes and another letter case do.
    std::string systemForm = (scratch.Path() / "check.txt").string();
    std::replace(systemForm.begin(), systemForm.end(), '/', '\\');
    EXPECT_EQ(zyl::CheckSumFile(systemForm.c_str()), 0xCBF43926u);
}

TEST(Crc, UnreadableFilesThrow) {
    yvd_test::ScratchFolder scratch;
    for (const std::string &path :
         {(scratch.Path() / "missing.bin").string(), scratch.Path().string(),
          std::string("Q:\\unmapped\\drive.bin")}) {
        try {
            zyl::CheckSumFile(path.c_str());
            ADD_FAILURE() << path;
        } catch (const std::runtime_error &error) {
            EXPECT_STREQ(error.what(), "stream is not open");
        }
    }
    EXPECT_THROW(zyl::CheckSumFile(nullptr), std::runtime_error);
}
