#include "Shared1/settings/ProfileFile.h"

#include "Shared1/dataio/NumberScan.h"
#include "Shared1/filesystem/AtomicFileWrite.h"
#include "Shared1/settings/ConfigFolder.h"
#include "Shared1/settings/SettingsTable.h"
#include "shared/general/gen_messages.h"

#include <fcntl.h>
#include <limits>
#include <sys/file.h>
#include <unistd.h>

namespace zyl::settings {

namespace {

// Serialises read-modify-write cycles of running copies of the program.
class ProfileLock {
  public:
    ProfileLock() {
        if (!MakeConfigFolder())
            return;
        m_descriptor =
            open((ConfigFolder() + ".Profile.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_descriptor >= 0)
            flock(m_descriptor, LOCK_EX);
    }
    ~ProfileLock() {
        if (m_descriptor >= 0)
            close(m_descriptor); // releases the lock
    }
    ProfileLock(const ProfileLock &) = delete;
    ProfileLock &operator=(const ProfileLock &) = delete;

  private:
    int m_descriptor = -1;
};

} // namespace

std::shared_ptr<ProfileFile> ProfileFile::Instance() {
    static const std::shared_ptr<ProfileFile> profile = std::make_shared<ProfileFile>();
    return profile;
}

std::string ProfileFile::Path() {
    const std::string folder = ConfigFolder();
    return folder.empty() ? std::string() : folder + "Profile.ini";
}

std::string ProfileFile::GetString(const std::string &section, const std::string &entry,
                                   const std::string &fallback) {
    SettingsTable profile;
    if (profile.Load(Path()) != SettingsTable::LoadResult::Loaded)
        return fallback;
    const stvariablerec *found = profile.Lookup(section, entry);
    return found ? found->value : fallback;
}

bool ProfileFile::Write(const std::string &section, const std::string &entry,
                        const std::string &value) {
    const std::string path = Path();
    if (path.empty())
        return false;
    ProfileLock lock;
    SettingsTable profile;
    // Only a profile that does not exist yet starts empty: one that cannot
    // be opened or read (no permission, no descriptor left, a disk error)
    // would otherwise be replaced by this one value.
    const SettingsTable::LoadResult loaded = profile.Load(path);
    if (loaded != SettingsTable::LoadResult::Loaded &&
        loaded != SettingsTable::LoadResult::Missing) {
        if (const auto &show = gnGetMessageHooks().showMessage)
            show(2, "Unable to read the profile " + path + "; the setting was not saved.");
        return false;
    }
    profile.FindVariable(profile.FindModule(section, true), entry, true)->value = value;
    zyl_filesystem::AtomicFileWrite write;
    std::FILE *file = write.Open(path);
    return file && profile.Write(file) && write.Commit();
}

int ProfileFile::GetInt(const std::string &section, const std::string &entry, int fallback) {
    const std::string text = GetString(section, entry, std::string());
    std::int64_t value = 0;
    if (!daiScanInteger(text.data(), text.data() + text.size(), value) ||
        value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return fallback;
    return static_cast<int>(value);
}

bool ProfileFile::WriteInt(const std::string &section, const std::string &entry, int value) {
    return Write(section, entry, std::to_string(value));
}

} // namespace zyl::settings
