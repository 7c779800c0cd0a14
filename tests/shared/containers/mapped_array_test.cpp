#include "shared/containers/mapped_array.h"

#include "Shared1/filesystem/TempDirectory.h"
#include "Shared1/util/CustomMessageException.h"
#include "support/ChildRun.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <set>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

std::set<std::string> TempFolderFiles() {
    std::set<std::string> names;
    for (const auto &entry : fs::directory_iterator(zyl_filesystem::TempDirectoryStd()))
        names.insert(entry.path().string());
    return names;
}

} // namespace

TEST(mapped_array, ElementsLiveInAPrivateTemporaryFile) {
    const auto before = TempFolderFiles();
    {
        mapped_array<float> values(100, 3.0f);
        EXPECT_EQ(values.GetSize(), 100u);
        EXPECT_EQ(values.size(), 100u);
        EXPECT_NEAR(values[0], 3.0f, 1e-4);
        values[5] = 5;
        values[10] = 10;
        EXPECT_EQ(values[20], 3.0f);
        EXPECT_EQ(values[99], 3.0f);

        const fs::path file = values.FilePath();
        EXPECT_EQ(file.parent_path().string() + "/", zyl_filesystem::TempDirectoryStd());
        struct stat status {};
        ASSERT_EQ(::stat(file.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0600u);
        EXPECT_EQ(fs::file_size(file), 1000u);
        EXPECT_EQ(TempFolderFiles().size(), before.size() + 1);
    }
    EXPECT_EQ(TempFolderFiles(), before);
}

TEST(mapped_array, AtChecksTheIndex) {
    mapped_array<int> values(100, 3);
    EXPECT_EQ(values.at(0), 3);
    EXPECT_EQ(values.at(99), 3);
    EXPECT_THROW(values.at(100), std::out_of_range);
    try {
        values.at(101);
        FAIL();
    } catch (const std::out_of_range &error) {
        EXPECT_STREQ(error.what(), "Index is out of range.");
    }
}

TEST(mapped_array, CopiesHaveFilesOfTheirOwn) {
    auto source = std::make_unique<mapped_array<double>>(100, 3.0);
    mapped_array<double> copy(*source);
    mapped_array<double> assigned;
    assigned = *source;
    EXPECT_NE(copy.FilePath(), source->FilePath());
    EXPECT_NE(assigned.FilePath(), source->FilePath());
    source.reset();
    for (const auto *array : {&copy, &assigned}) {
        EXPECT_EQ(array->size(), 100u);
        EXPECT_EQ((*array)[0], 3.0);
        EXPECT_EQ((*array)[99], 3.0);
    }

    const std::string path = assigned.FilePath();
    auto &self = assigned;
    assigned = self;
    EXPECT_EQ(assigned.FilePath(), path);
    EXPECT_EQ(assigned[50], 3.0);

    mapped_array<double> empty;
    mapped_array<double> fromEmpty(empty);
    EXPECT_EQ(fromEmpty.size(), 0u);
    EXPECT_TRUE(fromEmpty.FilePath().empty());
}

TEST(mapped_array, SwapMovesTheFile) {
    mapped_array<int> full(100, 0);
    full[5] = 5;
    full[90] = 90;
    const std::string path = full.FilePath();
    {
        mapped_array<int> empty;
        empty.swap(full);
        EXPECT_EQ(empty.size(), 100u);
        EXPECT_EQ(empty[5], 5);
        EXPECT_EQ(empty[90], 90);
        EXPECT_EQ(empty.FilePath(), path);
        EXPECT_EQ(full.size(), 0u);
        empty.swap(full);
    }
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(full[90], 90);
}

TEST(mapped_array, ResizeKeepsOrReplacesTheFile) {
    mapped_array<int> values(10, 7);
    const std::string first = values.FilePath();
    values.Resize(10);
    EXPECT_EQ(values.FilePath(), first);
    EXPECT_EQ(values[9], 7);

    values.Resize(2000);
    EXPECT_NE(values.FilePath(), first);
    EXPECT_FALSE(fs::exists(first));
    EXPECT_EQ(fs::file_size(values.FilePath()), 8000u);
    values[1999] = 1;

    values.Resize(0);
    EXPECT_EQ(values.size(), 0u);
    EXPECT_NE(values.data(), nullptr);
    EXPECT_EQ(fs::file_size(values.FilePath()), 1000u);

    const std::string last = values.FilePath();
    values.Release();
    EXPECT_FALSE(fs::exists(last));
    EXPECT_EQ(values.data(), nullptr);
    values.Release();
}

TEST(mapped_array, AFailedResizeLeavesNothingBehind) {
    const auto before = TempFolderFiles();
    mapped_array<double> values(10, 1.0);
    const std::string old = values.FilePath();
    for (std::uint64_t count : {std::uint64_t(1) << 62, std::uint64_t(1) << 60}) {
        try {
            values.Resize(count);
            FAIL() << count;
        } catch (const zyl::CustomMessageException &error) {
            EXPECT_EQ(std::string(error.what()).rfind("Unable to setup file mapping -- ", 0), 0u)
                << error.what();
        }
        EXPECT_EQ(values.size(), 0u);
        EXPECT_EQ(values.data(), nullptr);
        EXPECT_TRUE(values.FilePath().empty());
        EXPECT_EQ(TempFolderFiles(), before);
    }
    values.Resize(3);
    values[2] = 2.5;
    EXPECT_EQ(values.at(2), 2.5);
    EXPECT_FALSE(fs::exists(old));
}

// A mapping larger than the disk's free room is refused when it is made,
// not found out at the first write into a page that has no room.
TEST(mapped_array, AFullDiskRefusesTheArrayInsteadOfKillingTheProgram) {
    yvd_test::ScratchFolder disk;
    const yvd_test::ChildResult result =
        yvd_test::RunOnSmallDisk(disk.Path(), 256 * 1024, [&disk]() -> std::string {
            zyl_filesystem::SetUserTempDirectory(disk.Path().c_str());
            const auto before = TempFolderFiles();
            mapped_array<char> values;
            try {
                values.Resize(4 << 20);
                std::memset(values.data(), 1, values.size());
                return "a mapping beyond the free room was made";
            } catch (const zyl::CustomMessageException &error) {
                if (std::string(error.what()) !=
                    "Unable to setup file mapping -- CreateFileMapping")
                    return std::string("unexpected failure: ") + error.what();
            }
            if (TempFolderFiles() != before)
                return "the file of the failed mapping was left behind";
            values.Resize(1000);
            std::memset(values.data(), 2, values.size());
            return values[999] == 2 ? std::string() : std::string("a small array fails");
        });
    if (result.skipped)
        GTEST_SKIP() << result.skipReason;
    EXPECT_EQ(result.failure, "");
}
