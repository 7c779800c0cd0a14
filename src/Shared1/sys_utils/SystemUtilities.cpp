#include "Shared1/sys_utils/SystemUtilities.h"

#include "Shared1/settings/Profile.h"
#include "shared/datasets/ParseDateText.h"
#include "shared/feature/GeneralFileUtilities.h"

#include <QLocale>
#include <cerrno>
#include <filesystem>

namespace zyl::sys_utils {

namespace {

// Across file systems the source is copied beside the destination first, so
// the destination is only ever replaced by a rename.
bool MoveAcrossFileSystems(const std::filesystem::path &a_source,
                           const std::filesystem::path &a_destination) {
    std::filesystem::path temporary = a_destination;
    temporary += ".moving";
    std::error_code error;
    if (!std::filesystem::copy_file(a_source, temporary,
                                    std::filesystem::copy_options::overwrite_existing, error)) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    std::filesystem::rename(temporary, a_destination, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    std::filesystem::remove(a_source, error);
    return true;
}

std::string RegistrySection(RegistryRoot a_root, const std::string &a_subkey) {
    std::string section =
        a_root == RegistryRoot::CurrentUser ? "HKEY_CURRENT_USER\\" : "HKEY_LOCAL_MACHINE\\";
    section += a_subkey;
    return section;
}

bool ReadInternationalValue(const std::string &a_value, std::string &a_text) {
    const QLocale locale;
    if (a_value == "sShortDate")
        a_text = PlainDateTimePicture(locale.dateFormat(QLocale::ShortFormat)).toStdString();
    else if (a_value == "sTimeFormat")
        a_text = PlainDateTimePicture(locale.timeFormat(QLocale::LongFormat)).toStdString();
    else
        return false;
    return true;
}

} // namespace

bool MoveFileReplace(const std::string &a_source, const std::string &a_destination,
                     bool a_keepExisting) {
    if (a_keepExisting && gnFileReadable(a_destination))
        return false;
    std::error_code error;
    std::filesystem::rename(a_source, a_destination, error);
    if (!error)
        return true;
    if (error.value() != EXDEV)
        return false;
    return MoveAcrossFileSystems(a_source, a_destination);
}

bool RegistryString(RegistryRoot a_root, const std::string &a_subkey, const std::string &a_value,
                    std::string &a_text, bool a_read) {
    if (!a_read) {
        settings::WriteProfileString(RegistrySection(a_root, a_subkey), a_value, a_text);
        return false;
    }
    if (a_root == RegistryRoot::CurrentUser && a_subkey == "Control Panel\\International")
        return ReadInternationalValue(a_value, a_text);
    // A value no profile holds cannot be told from an empty one by the text alone.
    const std::string missing = "\x01missing";
    const std::string text =
        settings::GetProfileString(RegistrySection(a_root, a_subkey), a_value, missing);
    if (text == missing)
        return false;
    a_text = text;
    return true;
}

int GetWindowsVersion() { return 2; }

} // namespace zyl::sys_utils
