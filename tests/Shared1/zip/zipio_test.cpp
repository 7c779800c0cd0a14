#include "Shared1/zip/zipio.h"

#include "Shared1/errorstack/ErrorStack.h"
#include "Shared1/zip/ArchiveReader.h"
#include "Shared1/zip/ZipWriter.h"
#include "support/ChildRun.h"
#include "support/FuzzRegressions.h"
#include "support/TestFiles.h"

#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>
#include <minizip/zip.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sstream>
#include <sys/stat.h>

namespace fs = std::filesystem;
using yvd_test::ReadWholeFile;
using yvd_test::ScratchFolder;

namespace {

// One entry of an archive built for a test.
struct TestEntry {
    TestEntry(std::string name_, std::string data_,
              std::uint32_t externalAttributes_ = zyl_zip::ATTRIBUTE_ARCHIVE, int madeBy_ = 0,
              std::string localExtra_ = "", bool store_ = false)
        : name(std::move(name_)), data(std::move(data_)), externalAttributes(externalAttributes_),
          madeBy(madeBy_), localExtra(std::move(localExtra_)), store(store_) {}
    std::string name;
    std::string data;
    std::uint32_t externalAttributes;
    int madeBy; // the host system in the high byte
    std::string localExtra;
    bool store; // stored instead of deflated
};

void WriteArchive(const fs::path &path, const std::vector<TestEntry> &entries) {
    zipFile archive = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(archive, nullptr);
    for (const TestEntry &entry : entries) {
        zip_fileinfo info{};
        info.tmz_date = {0, 30, 10, 15, 5, 2010}; // 2010-06-15 10:30:00 local
        info.external_fa = entry.externalAttributes;
        ASSERT_EQ(zipOpenNewFileInZip4_64(
                      archive, entry.name.c_str(), &info, entry.localExtra.data(),
                      static_cast<uInt>(entry.localExtra.size()), nullptr, 0, nullptr,
                      entry.store ? 0 : Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS,
                      DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, entry.madeBy, 0, 0),
                  ZIP_OK);
        if (!entry.data.empty()) {
            ASSERT_EQ(zipWriteInFileInZip(archive, entry.data.data(),
                                          static_cast<unsigned>(entry.data.size())),
                      ZIP_OK);
        }
        ASSERT_EQ(zipCloseFileInZip(archive), ZIP_OK);
    }
    ASSERT_EQ(zipClose(archive, nullptr), ZIP_OK);
}

// Flips one byte of the stored data `marker` in the archive file.
void CorruptStoredData(const fs::path &path, const std::string &marker) {
    std::string bytes = ReadWholeFile(path);
    const std::size_t at = bytes.find(marker);
    ASSERT_NE(at, std::string::npos);
    bytes[at] ^= 0x20;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The exit status of `unzip -t` on the archive.
int UnzipTest(const fs::path &archive, std::string &output) {
    QProcess unzip;
    unzip.setProcessChannelMode(QProcess::MergedChannels);
    unzip.start("unzip", {"-t", QString::fromStdString(archive.string())});
    if (!unzip.waitForFinished(30000))
        return -1;
    output = unzip.readAll().toStdString();
    return unzip.exitStatus() == QProcess::NormalExit ? unzip.exitCode() : -1;
}

std::string Folder(const fs::path &path) { return path.string() + "/"; }

// Whether the process holds a descriptor of a file whose path contains the
// text, and whether every such descriptor is closed on exec.
struct HeldDescriptors {
    bool held = false;
    bool closeOnExec = true;
};

HeldDescriptors DescriptorsOf(const std::string &text) {
    HeldDescriptors found;
    for (const auto &entry : fs::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const fs::path target = fs::read_symlink(entry.path(), error);
        if (error || target.string().find(text) == std::string::npos)
            continue;
        found.held = true;
        const int descriptor = std::stoi(entry.path().filename().string());
        found.closeOnExec = found.closeOnExec && (::fcntl(descriptor, F_GETFD) & FD_CLOEXEC);
    }
    return found;
}

// Every file and folder below root, relative, sorted.
std::vector<std::string> Contents(const fs::path &root) {
    std::vector<std::string> names;
    for (const auto &entry : fs::recursive_directory_iterator(root))
        names.push_back(fs::relative(entry.path(), root).string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string LittleEndian16(unsigned value) {
    return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

std::string LittleEndian32(std::uint32_t value) {
    return LittleEndian16(value & 0xFFFF) + LittleEndian16(value >> 16);
}

std::string LittleEndian64(std::uint64_t value) {
    return LittleEndian32(static_cast<std::uint32_t>(value)) +
           LittleEndian32(static_cast<std::uint32_t>(value >> 32));
}

// One stored entry "a" holding "x", whose ZIP64 end record claims a_claimed
// entries.
std::string OneEntryClaiming(std::uint64_t a_claimed) {
    const std::string crc = LittleEndian32(crc32(0, reinterpret_cast<const Bytef *>("x"), 1));
    // version 2.0, no flags, stored, 1980-01-01 00:00, CRC, sizes 1 and 1
    const std::string common = LittleEndian16(20) + LittleEndian16(0) + LittleEndian16(0) +
                               LittleEndian16(0) + LittleEndian16(0x21) + crc + LittleEndian32(1) +
                               LittleEndian32(1) + LittleEndian16(1);
    const std::string local = "PK\x03\x04" + common + LittleEndian16(0) + "ax";
    const std::string central = "PK\x01\x02" + LittleEndian16(20) + common + LittleEndian16(0) +
                                LittleEndian16(0) + LittleEndian16(0) + LittleEndian16(0) +
                                LittleEndian32(zyl_zip::ATTRIBUTE_ARCHIVE) + LittleEndian32(0) +
                                "a";
    const std::uint64_t centralAt = local.size();
    const std::uint64_t zip64EndAt = centralAt + central.size();
    const std::string zip64End = "PK\x06\x06" + LittleEndian64(44) + LittleEndian16(45) +
                                 LittleEndian16(45) + LittleEndian32(0) + LittleEndian32(0) +
                                 LittleEndian64(a_claimed) + LittleEndian64(a_claimed) +
                                 LittleEndian64(central.size()) + LittleEndian64(centralAt);
    const std::string locator =
        "PK\x06\x07" + LittleEndian32(0) + LittleEndian64(zip64EndAt) + LittleEndian32(1);
    const std::string end = "PK\x05\x06" + LittleEndian16(0) + LittleEndian16(0) +
                            LittleEndian16(0xFFFF) + LittleEndian16(0xFFFF) +
                            LittleEndian32(0xFFFFFFFF) + LittleEndian32(0xFFFFFFFF) +
                            LittleEndian16(0);
    return local + central + zip64End + locator + end;
}

const std::vector<TestEntry> kTree = {
    {"file.txt", "top"},
    {"folder1/", "", zyl_zip::ATTRIBUTE_DIRECTORY},
    {"folder1/file1.txt", "one"},
    {"folder1/folder2/", "", zyl_zip::ATTRIBUTE_DIRECTORY},
    {"folder1/folder2/file2.txt", "two"},
};

} // namespace

TEST(zipio, RoundTripThroughOurOwnArchives) {
    ScratchFolder scratch;
    const auto source = scratch.Write("report.txt", "line 1\nline 2\n");
    const auto other = scratch.Write("data.bin", std::string(5000, 'x') + "end");
    const std::string cwd = fs::current_path();
    zyl_zip::ZipFiles("packed", scratch.Path().string(), {source.string(), other.string()});
    const fs::path archive = scratch.Path() / "packed.zip";
    ASSERT_TRUE(fs::exists(archive));
    std::string output;
    EXPECT_EQ(UnzipTest(archive, output), 0) << output;

    const fs::path target = scratch.Path() / "out";
    fs::create_directory(target);
    std::vector<std::string> files = {"stale"};
    zyl_zip::UnzipFiles(archive.string(), Folder(target), files);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0], Folder(target) + "report.txt");
    EXPECT_EQ(ReadWholeFile(files[0]), "line 1\nline 2\n");
    EXPECT_EQ(ReadWholeFile(files[1]), ReadWholeFile(other));
    EXPECT_EQ(fs::current_path().string(), cwd);

    // The times travel in the "UT" block, in whole seconds.
    struct stat packed {};
    struct stat unpacked {};
    ASSERT_EQ(::stat(source.c_str(), &packed), 0);
    ASSERT_EQ(::stat(files[0].c_str(), &unpacked), 0);
    EXPECT_EQ(unpacked.st_mtime, packed.st_mtime);

    // Relative names keep their folders; names outside the base lose their root.
    const auto nested = scratch.Write("sub/inner.txt", "");
    fs::create_directories(scratch.Path() / "sub");
    scratch.Write("sub/inner.txt", "inner");
    const fs::path relative = scratch.Path() / "relative.zip";
    zyl_zip::ZipFilesRelative(relative.string(), Folder(scratch.Path()),
                              {nested.string(), source.string(), "/no/such/file"});
    EXPECT_EQ(UnzipTest(relative, output), 0) << output;
    const fs::path kept = scratch.Path() / "kept";
    zyl_zip::UnzipFilesKeepingFolders(relative.string(), kept.string(), files);
    EXPECT_EQ(files, (std::vector<std::string>{"sub\\inner.txt", "report.txt"}));
    EXPECT_EQ(ReadWholeFile(kept / "sub/inner.txt"), "inner");

    // Nothing to pack writes nothing.
    zyl_zip::ZipFiles("empty", scratch.Path().string(), {});
    EXPECT_FALSE(fs::exists(scratch.Path() / "empty.zip"));
}

TEST(zipio, FoldersKeptOrFlattened) {
    ScratchFolder scratch;
    const fs::path archive = scratch.Path() / "tree.zip";
    WriteArchive(archive, kTree);

    std::vector<std::string> files;
    const fs::path kept = scratch.Path() / "new" / "kept";
    zyl_zip::UnzipFilesKeepingFolders(archive.string(), kept.string(), files);
    EXPECT_EQ(files,
              (std::vector<std::string>{"file.txt", "folder1\\", "folder1\\file1.txt",
                                        "folder1\\folder2\\", "folder1\\folder2\\file2.txt"}));
    for (std::string name : files) {
        std::replace(name.begin(), name.end(), '\\', '/');
        EXPECT_TRUE(fs::exists(kept / name)) << name;
    }
    EXPECT_EQ(ReadWholeFile(kept / "folder1/folder2/file2.txt"), "two");

    const fs::path flat = scratch.Path() / "flat";
    fs::create_directory(flat);
    std::vector<CString> listed;
    zyl_zip::UnzipFiles(archive.c_str(), Folder(flat).c_str(), listed);
    std::vector<std::string> texts;
    for (const CString &text : listed)
        texts.push_back(text.ToStdString());
    const std::string f = Folder(flat);
    EXPECT_EQ(texts, (std::vector<std::string>{f + "file.txt", f + "file1.txt", f + "file2.txt"}));
    EXPECT_EQ(Contents(flat), (std::vector<std::string>{"file.txt", "file1.txt", "file2.txt"}));
}

// A child process started while an archive is open must not inherit it.
TEST(zipio, ArchivesAreOpenedCloseOnExec) {
    ScratchFolder scratch;
    const fs::path archive = scratch.Path() / "held.zip";
    WriteArchive(archive, {{"a.txt", "a"}});
    zyl_zip::ArchiveReader reader;
    ASSERT_EQ(reader.Open(archive.string(), scratch.Path().string()), zyl_zip::ARCHIVE_OK);
    HeldDescriptors found = DescriptorsOf("held.zip");
    EXPECT_TRUE(found.held);
    EXPECT_TRUE(found.closeOnExec);
    reader.Close();

    zyl_zip::ZipWriter writer;
    ASSERT_TRUE(writer.Open((scratch.Path() / "written.zip").string()));
    found = DescriptorsOf("written.zip");
    EXPECT_TRUE(found.held);
    EXPECT_TRUE(found.closeOnExec);
    EXPECT_TRUE(writer.Close());
}

// An archive that cannot be written whole is reported, and an archive of
// the same name stays as it was.
TEST(zipio, AFullDiskFailsTheArchiveAndKeepsTheOldOne) {
    ScratchFolder source;
    std::string noise(256 * 1024, '\0');
    std::mt19937 numbers(7);
    for (char &c : noise)
        c = static_cast<char>(numbers());
    const fs::path big = source.Write("big.bin", noise);
    const fs::path small = source.Write("small.txt", "small");
    ScratchFolder disk;
    const yvd_test::ChildResult result =
        yvd_test::RunOnSmallDisk(disk.Path(), 128 * 1024, [&]() -> std::string {
            if (!zyl_zip::ZipFiles("packed", disk.Path().string(), {small.string()}))
                return "a small archive fails";
            const std::string old = ReadWholeFile(disk.Path() / "packed.zip");
            if (zyl_zip::ZipFiles("packed", disk.Path().string(), {big.string(), small.string()}))
                return "the failed archive was reported as written";
            if (ReadWholeFile(disk.Path() / "packed.zip") != old)
                return "the old archive was changed";
            if (Contents(disk.Path()) != std::vector<std::string>{"packed.zip"})
                return "a part of the failed archive was left behind";
            return {};
        });
    if (result.skipped)
        GTEST_SKIP() << result.skipReason;
    EXPECT_EQ(result.failure, "");
}

// An entry replaces a file of its name only once it is written whole, and
// never writes through a hard link planted in the target folder.
TEST(zipio, ExtractionReplacesAFileOnlyWithAWholeEntry) {
    ScratchFolder scratch;
    const fs::path archive = scratch.Path() / "damaged.zip";
    WriteArchive(archive, {{"good.txt", "new good", zyl_zip::ATTRIBUTE_ARCHIVE, 0, "", true},
                           {"broken.txt", "BROKEN DATA", zyl_zip::ATTRIBUTE_ARCHIVE, 0, "", true}});
    CorruptStoredData(archive, "BROKEN DATA");
    const fs::path target = scratch.Path() / "target";
    fs::create_directory(target);
    scratch.Write("target/broken.txt", "the user's own");
    const fs::path outside = scratch.Write("outside.txt", "outside");
    fs::create_hard_link(outside, target / "good.txt");

    zyl_zip::ArchiveReader reader;
    ASSERT_EQ(reader.Open(archive.string(), target.string()), zyl_zip::ARCHIVE_OK);
    EXPECT_EQ(reader.ExtractEntry(1, "broken.txt"), zyl_zip::ARCHIVE_BAD_DATA);
    EXPECT_EQ(reader.ExtractEntry(0, "good.txt"), zyl_zip::ARCHIVE_OK);
    reader.Close();
    EXPECT_EQ(ReadWholeFile(target / "broken.txt"), "the user's own");
    EXPECT_EQ(ReadWholeFile(target / "good.txt"), "new good");
    EXPECT_EQ(ReadWholeFile(outside), "outside");
    EXPECT_EQ(Contents(target), (std::vector<std::string>{"broken.txt", "good.txt"}));
}

TEST(zipio, HostileEntriesAreRefusedWithoutWritingOutside) {
    ScratchFolder scratch;
    const fs::path archive = scratch.Path() / "hostile.zip";
    WriteArchive(archive,
                 {
                     {"../evil1.txt", "x"},
                     {"..\\evil2.txt", "x"},
                     {"ok/../../evil3.txt", "x"},
                     {"/tmp/evil4.txt", "x"},
                     {"\\evil5.txt", "x"},
                     {"C:evil6.txt", "x"},
                     {"link", "..", 0x20 | (0120777u << 16), 3 << 8},
                     {"bad.txt", "CORRUPTED-PAYLOAD", zyl_zip::ATTRIBUTE_ARCHIVE, 0, "", true},
                     {"good.txt", "fine"},
                 });
    CorruptStoredData(archive, "CORRUPTED-PAYLOAD");
    std::string output;
    EXPECT_NE(UnzipTest(archive, output), 0) << output;

    for (bool keepFolders : {false, true}) {
        const fs::path root = scratch.Path() / (keepFolders ? "kept" : "flat");
        const fs::path target = root / "a" / "target";
        fs::create_directories(target);
        std::vector<std::string> files;
        if (keepFolders)
            zyl_zip::UnzipFilesKeepingFolders(archive.string(), target.string(), files);
        else
            zyl_zip::UnzipFiles(archive.string(), Folder(target), files);
        EXPECT_EQ(files.size(), 1u);
        EXPECT_EQ(Contents(root), (std::vector<std::string>{"a", "a/target", "a/target/good.txt"}))
            << keepFolders;
    }
    EXPECT_FALSE(fs::exists("/tmp/evil4.txt"));

    // The corrupted entry fails on its CRC and leaves no partial file.
    const fs::path target = scratch.Path() / "direct";
    fs::create_directory(target);
    zyl_zip::ArchiveReader reader;
    ASSERT_EQ(reader.Open(archive.string(), target.string()), zyl_zip::ARCHIVE_OK);
    EXPECT_EQ(reader.ExtractEntry(7, "bad.txt"), zyl_zip::ARCHIVE_BAD_DATA);
    EXPECT_EQ(reader.ExtractEntry(6, "link"), zyl_zip::ARCHIVE_BAD_ARGUMENTS);
    EXPECT_EQ(reader.ExtractEntry(8, "../good.txt"), zyl_zip::ARCHIVE_BAD_ARGUMENTS);
    EXPECT_EQ(reader.ExtractEntry(9, "x"), zyl_zip::ARCHIVE_BAD_ARGUMENTS);
    EXPECT_TRUE(fs::is_empty(target));

    // A folder of the target that is a link to elsewhere is not followed.
    fs::create_directory(scratch.Path() / "elsewhere");
    fs::create_directory_symlink(scratch.Path() / "elsewhere", target / "sub");
    EXPECT_EQ(reader.ExtractEntry(8, "sub/good.txt"), zyl_zip::ARCHIVE_CANT_OPEN);
    EXPECT_TRUE(fs::is_empty(scratch.Path() / "elsewhere"));
}

TEST(zipio, SameNamesInFlatExtractionAreKeptApart) {
    ScratchFolder scratch;
    const fs::path archive = scratch.Path() / "same.zip";
    WriteArchive(archive, {{"a/same.txt", "first"},
                           {"b/same.txt", "second"},
                           {"same", "third"},
                           {"c/same", "fourth"}});
    zyl::ErrorStack::Instance().Clear();
    std::vector<std::string> files;
    const std::string target = Folder(scratch.Path());
    zyl_zip::UnzipFiles(archive.string(), target, files);
    EXPECT_EQ(files, (std::vector<std::string>{target + "same.txt", target + "same_2.txt",
                                               target + "same", target + "same_2"}));
    EXPECT_EQ(ReadWholeFile(files[0]), "first");
    EXPECT_EQ(ReadWholeFile(files[1]), "second");
    EXPECT_EQ(ReadWholeFile(files[3]), "fourth");
    std::ostringstream notes;
    zyl::ErrorStack::Instance().Print(notes);
    EXPECT_NE(notes.str().find("saved as same_2.txt"), std::string::npos) << notes.str();
}

TEST(zipio, EntryDescriptionsTimesAndAttributes) {
    ScratchFolder scratch;
    const fs::path archive = scratch.Path() / "described.zip";
    const std::uint32_t modified = 1262304000; // 2010-01-01 00:00:00 UTC
    const std::string otherBlock = "zz" + LittleEndian16(200) + std::string(200, 'U');
    const std::string utBlock = "UT" + LittleEndian16(5) + "\x01" + LittleEndian32(modified);
    WriteArchive(archive,
                 {{"stamped.txt", "t", zyl_zip::ATTRIBUTE_ARCHIVE, 0, otherBlock + utBlock},
                  {"locked.txt", "r", zyl_zip::ATTRIBUTE_ARCHIVE | zyl_zip::ATTRIBUTE_READONLY},
                  {"unix.txt", "u", 0100444u << 16, 3 << 8}});

    zyl_zip::ArchiveReader reader;
    ASSERT_EQ(reader.Open(archive.string(), scratch.Path().string()), zyl_zip::ARCHIVE_OK);
    EXPECT_EQ(reader.Open(archive.string()), zyl_zip::ARCHIVE_ALREADY_OPEN);
    zyl_zip::ArchiveEntry entry;
    ASSERT_EQ(reader.GetEntry(0, entry), zyl_zip::ARCHIVE_OK);
    EXPECT_EQ(entry.name, "stamped.txt");
    const std::uint64_t dosTime =
        zyl_zip::DosTimeToFileTime((30 << 9) | (6 << 5) | 15, (10 << 11) | (30 << 5));
    EXPECT_EQ(entry.modificationTime, (modified + 11644473600ULL) * 10000000ULL);
    EXPECT_EQ(entry.accessTime, dosTime);
    EXPECT_EQ(entry.creationTime, dosTime);
    EXPECT_EQ(entry.uncompressedSize, 1);
    ASSERT_EQ(reader.ExtractEntry(0, "stamped.txt"), zyl_zip::ARCHIVE_OK);
    struct stat status {};
    ASSERT_EQ(::stat((scratch.Path() / "stamped.txt").c_str(), &status), 0);
    EXPECT_EQ(status.st_mtime, static_cast<time_t>(modified));

    ASSERT_EQ(reader.GetEntry(2, entry), zyl_zip::ARCHIVE_OK);
    EXPECT_EQ(entry.attributes, zyl_zip::ATTRIBUTE_ARCHIVE | zyl_zip::ATTRIBUTE_READONLY);
    ASSERT_EQ(reader.GetEntry(1, entry), zyl_zip::ARCHIVE_OK);
    EXPECT_EQ(entry.attributes, zyl_zip::ATTRIBUTE_ARCHIVE | zyl_zip::ATTRIBUTE_READONLY);
    ASSERT_EQ(reader.ExtractEntry(1, "locked.txt"), zyl_zip::ARCHIVE_OK);
    const fs::path locked = scratch.Path() / "locked.txt";
    EXPECT_EQ(fs::status(locked).permissions() & fs::perms::owner_write, fs::perms::none);
    fs::permissions(locked, fs::perms::owner_read, fs::perm_options::replace);
    EXPECT_EQ(reader.ExtractEntry(1, "locked.txt"), zyl_zip::ARCHIVE_CANT_OPEN);
    EXPECT_EQ(ReadWholeFile(locked), "r");

    EXPECT_EQ(reader.GetEntry(3, entry), zyl_zip::ARCHIVE_BAD_ARGUMENTS);
    ASSERT_EQ(reader.GetEntry(-1, entry), zyl_zip::ARCHIVE_OK);
    EXPECT_EQ(entry.index, 3);
    EXPECT_EQ(reader.Close(), zyl_zip::ARCHIVE_OK);

    const fs::path empty = scratch.Path() / "empty.zip";
    WriteArchive(empty, {});
    auto handle = zyl_zip::OpenArchive(empty.string());
    ASSERT_NE(handle, nullptr);
    ASSERT_EQ(handle->reader->GetEntry(-1, entry), zyl_zip::ARCHIVE_OK);
    EXPECT_EQ(entry.index, 0);
    EXPECT_EQ(zyl_zip::CloseArchive(std::move(handle)), zyl_zip::ARCHIVE_OK);
    EXPECT_EQ(zyl_zip::CloseArchive(nullptr), zyl_zip::ARCHIVE_BAD_ARGUMENTS);
    auto writing = std::make_unique<zyl_zip::ZipHandle>();
    writing->kind = 2;
    EXPECT_EQ(zyl_zip::CloseArchive(std::move(writing)), zyl_zip::ARCHIVE_WRONG_HANDLE);
}

TEST(zipio, OversizedAndExplodingEntriesAreRefused) {
    ScratchFolder scratch;
    const fs::path archive = scratch.Path() / "large.zip";
    WriteArchive(archive,
                 {{"zeros.bin", std::string(4 << 20, '\0')}, {"text.txt", std::string(3000, 'a')}});
    zyl_zip::ArchiveReader reader;
    ASSERT_EQ(reader.Open(archive.string(), scratch.Path().string()), zyl_zip::ARCHIVE_OK);
    reader.m_maxExpansion = 100;
    EXPECT_EQ(reader.ExtractEntry(0, "zeros.bin"), zyl_zip::ARCHIVE_BAD_ARGUMENTS);
    EXPECT_FALSE(fs::exists(scratch.Path() / "zeros.bin"));
    reader.m_maxEntryBytes = 2000;
    EXPECT_EQ(reader.ExtractEntry(1, "text.txt"), zyl_zip::ARCHIVE_BAD_ARGUMENTS);
    reader.m_maxEntryBytes = 3000;
    EXPECT_EQ(reader.ExtractEntry(1, "text.txt"), zyl_zip::ARCHIVE_OK);
    reader.m_maxExpansion = 1e6;
    EXPECT_EQ(reader.ExtractEntry(0, "zeros.bin"), zyl_zip::ARCHIVE_BAD_ARGUMENTS);
    reader.m_maxEntryBytes = std::uint64_t(1) << 30;
    EXPECT_EQ(reader.ExtractEntry(0, "zeros.bin"), zyl_zip::ARCHIVE_OK);
    EXPECT_EQ(fs::file_size(scratch.Path() / "zeros.bin"), 4u << 20);
}

TEST(zipio, MissingOrBrokenArchivesChangeNothing) {
    ScratchFolder scratch;
    const auto notZip = scratch.Write("not.zip", "this is no archive");
    for (const fs::path &archive : {scratch.Path() / "missing.zip", notZip}) {
        std::vector<CString> listed = {CString("kept")};
        zyl_zip::UnzipFiles(archive.c_str(), Folder(scratch.Path()).c_str(), listed);
        ASSERT_EQ(listed.size(), 1u);
        std::vector<std::string> files = {"old"};
        zyl_zip::UnzipFilesKeepingFolders(archive.string(), (scratch.Path() / "k").string(), files);
        EXPECT_TRUE(files.empty());
    }
    EXPECT_EQ(zyl_zip::OpenArchive(notZip.string()), nullptr);
}

TEST(zipio, BrokenOrEncryptedEntriesFailAloneAndAreNotListed) {
    ScratchFolder scratch;
    const fs::path archive = scratch.Path() / "mixed.zip";
    WriteArchive(archive, {{"first.txt", "one"}, {"second.txt", "two"}});
    // The first local header names another compression method than its
    // central record.
    std::string bytes = ReadWholeFile(archive);
    ASSERT_EQ(bytes.compare(0, 4, "PK\x03\x04"), 0);
    bytes[8] = 12;
    std::ofstream(archive, std::ios::binary | std::ios::trunc) << bytes;

    const fs::path secret = scratch.Path() / "secret.zip";
    {
        zipFile writer = zipOpen64(secret.c_str(), APPEND_STATUS_CREATE);
        ASSERT_NE(writer, nullptr);
        zip_fileinfo info{};
        const std::string data = "hidden";
        ASSERT_EQ(zipOpenNewFileInZip3(writer, "hidden.txt", &info, nullptr, 0, nullptr, 0, nullptr,
                                       Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS,
                                       DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, "password",
                                       crc32(0, reinterpret_cast<const Bytef *>(data.data()),
                                             static_cast<uInt>(data.size()))),
                  ZIP_OK);
        ASSERT_EQ(zipWriteInFileInZip(writer, data.data(), static_cast<unsigned>(data.size())),
                  ZIP_OK);
        ASSERT_EQ(zipCloseFileInZip(writer), ZIP_OK);
        ASSERT_EQ(zipOpenNewFileInZip(writer, "plain.txt", &info, nullptr, 0, nullptr, 0, nullptr,
                                      Z_DEFLATED, Z_DEFAULT_COMPRESSION),
                  ZIP_OK);
        ASSERT_EQ(zipWriteInFileInZip(writer, "open", 4), ZIP_OK);
        ASSERT_EQ(zipCloseFileInZip(writer), ZIP_OK);
        ASSERT_EQ(zipClose(writer, nullptr), ZIP_OK);
    }

    zyl_zip::ArchiveReader reader;
    ASSERT_EQ(reader.Open(archive.string(), scratch.Path().string()), zyl_zip::ARCHIVE_OK);
    zyl_zip::ArchiveEntry entry;
    EXPECT_EQ(reader.GetEntry(0, entry), zyl_zip::ARCHIVE_BAD_LOCAL_HEADER);
    EXPECT_EQ(reader.ExtractEntry(0, "first.txt"), zyl_zip::ARCHIVE_BAD_LOCAL_HEADER);
    EXPECT_EQ(reader.ExtractEntry(1, "second.txt"), zyl_zip::ARCHIVE_OK);
    reader.Close();
    zyl_zip::ArchiveReader secretReader;
    ASSERT_EQ(secretReader.Open(secret.string(), scratch.Path().string()), zyl_zip::ARCHIVE_OK);
    EXPECT_EQ(secretReader.ExtractEntry(0, "hidden.txt"), zyl_zip::ARCHIVE_ENCRYPTED);
    EXPECT_FALSE(fs::exists(scratch.Path() / "hidden.txt"));

    for (const fs::path &path : {archive, secret}) {
        const fs::path target = scratch.Path() / ("out-" + path.stem().string());
        fs::create_directory(target);
        std::vector<std::string> files;
        zyl_zip::UnzipFiles(path.string(), Folder(target), files);
        ASSERT_EQ(files.size(), 1u) << path;
        EXPECT_EQ(Contents(target).size(), 1u);
        EXPECT_EQ(ReadWholeFile(files[0]), path == archive ? "two" : "open");
    }
}

TEST(zipio, EntriesAreThoseTheCentralDirectoryHolds) {
    // The end record claims 2,147,483,647 entries, the directory holds one.
    ScratchFolder scratch;
    const std::string bytes = OneEntryClaiming(INT32_MAX);
    yvd_test::ExpectFuzzRegression("zip", "zip64-claims-2147483647-entries", bytes);
    const fs::path archive = scratch.Path() / "claims.zip";
    std::ofstream(archive, std::ios::binary) << bytes;

    zyl_zip::ArchiveReader reader;
    ASSERT_EQ(reader.Open(archive.string(), scratch.Path().string()), zyl_zip::ARCHIVE_OK);
    EXPECT_EQ(reader.EntryCount(), 1);
    EXPECT_EQ(reader.ClaimedCount(), INT32_MAX);
    zyl_zip::ArchiveEntry entry;
    ASSERT_EQ(reader.GetEntry(0, entry), zyl_zip::ARCHIVE_OK);
    EXPECT_EQ(entry.name, "a");
    EXPECT_EQ(reader.GetEntry(1, entry), zyl_zip::ARCHIVE_BAD_ARGUMENTS);
    reader.Close();

    zyl::ErrorStack::Instance().Clear();
    const fs::path target = scratch.Path() / "out";
    std::vector<std::string> files;
    zyl_zip::UnzipFilesKeepingFolders(archive.string(), target.string(), files);
    EXPECT_EQ(files, std::vector<std::string>{"a"});
    EXPECT_EQ(ReadWholeFile(target / "a"), "x");
    std::ostringstream notes;
    zyl::ErrorStack::Instance().Print(notes);
    EXPECT_NE(notes.str().find("The archive " + archive.string() +
                               " claims 2147483647 entries, but its central directory holds 1."),
              std::string::npos)
        << notes.str();
    zyl::ErrorStack::Instance().Clear();
}
