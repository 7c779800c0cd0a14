// A ZIP archive: opened, every entry described, then every entry extracted
// under its stored name into a folder of the scratch folder (the reader must
// refuse the names that would leave it) after its stored folders are made
// as the folder-keeping unzipper makes them, and once more under a bare name.
#include "FuzzTarget.h"

#include "Shared1/zip/ArchiveReader.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Empties the folder, whatever modes the archive gave what it holds.
void Empty(const fs::path &a_folder) {
    std::error_code ignored;
    if (fs::remove_all(a_folder, ignored) == static_cast<std::uintmax_t>(-1) ||
        fs::exists(a_folder, ignored)) {
        for (auto i = fs::recursive_directory_iterator(a_folder, ignored);
             i != fs::recursive_directory_iterator(); i.increment(ignored))
            fs::permissions(i->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(a_folder, ignored);
    }
    if (!fs::create_directory(a_folder, ignored) || ignored)
        yvd_fuzz::Fail("cannot make the extraction folder");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string path = yvd_fuzz::WriteScratchFile("archive.zip", data, size);
    const fs::path root = yvd_fuzz::Scratch() + "out";
    Empty(root);

    zyl_zip::ArchiveReader reader;
    // Small limits: an input may claim or expand to much more than it holds.
    reader.m_maxEntryBytes = 1 << 20;
    reader.m_maxExpansion = 100;
    if (reader.Open(path, root.string()) == zyl_zip::ARCHIVE_OK) {
        zyl_zip::ArchiveEntry count;
        reader.GetEntry(-1, count);
        int64_t written = 0;
        for (int32_t index = 0; index < reader.EntryCount(); ++index) {
            zyl_zip::ArchiveEntry entry;
            if (reader.GetEntry(index, entry) != zyl_zip::ARCHIVE_OK)
                continue;
            // Many entries may share one stored body: stop after some bytes.
            if (written > (int64_t(16) << 20))
                break;
            const size_t separator = entry.name.find_last_of("\\/");
            if (separator != std::string::npos)
                zyl_zip::EnsureFolder(root.string(), entry.name.substr(0, separator));
            if (reader.ExtractEntry(index, entry.name) == zyl_zip::ARCHIVE_OK)
                written += entry.uncompressedSize;
            reader.ExtractEntry(index, "flat");
        }
        reader.Close();
    }
    Empty(root);
    return 0;
}
