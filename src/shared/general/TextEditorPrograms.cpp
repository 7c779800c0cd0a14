#include "shared/general/TextEditorPrograms.h"

#include <QProcess>
#include <QStringList>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

const std::map<std::string, std::string> &MimeTypes() {
    static const std::map<std::string, std::string> types = {
        {".txt", "text/plain"},
        {".wri", "application/x-mswrite"},
        {".rtf", "application/rtf"},
        {".doc", "application/msword"},
        {".wpd", "application/vnd.wordperfect"},
        {".htm", "text/html"},
        {".html", "text/html"}};
    return types;
}

std::string Environment(const char *name, const char *fallback) {
    const char *value = std::getenv(name);
    return value && *value ? value : fallback;
}

std::vector<std::string> SplitList(const std::string &text, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);)
        if (!part.empty())
            parts.push_back(part);
    return parts;
}

std::vector<std::filesystem::path> ApplicationFolders() {
    std::vector<std::filesystem::path> folders;
    folders.emplace_back(
        Environment("XDG_DATA_HOME", (Environment("HOME", "") + "/.local/share").c_str()));
    for (const auto &folder :
         SplitList(Environment("XDG_DATA_DIRS", "/usr/local/share:/usr/share"), ':'))
        folders.emplace_back(folder);
    for (auto &folder : folders)
        folder /= "applications";
    return folders;
}

// The "key=value" lines of one group of a desktop-style file.
std::map<std::string, std::string> ReadGroup(const std::filesystem::path &file,
                                             const std::string &group) {
    std::map<std::string, std::string> values;
    std::ifstream in(file);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line.front() == '[') {
            inside = line == "[" + group + "]";
            continue;
        }
        const auto equals = line.find('=');
        if (inside && equals != std::string::npos)
            values.emplace(line.substr(0, equals), line.substr(equals + 1));
    }
    return values;
}

std::string DefaultDesktopEntry(const std::string &mimeType) {
    std::vector<std::filesystem::path> lists;
    lists.emplace_back(std::filesystem::path(Environment(
                           "XDG_CONFIG_HOME", (Environment("HOME", "") + "/.config").c_str())) /
                       "mimeapps.list");
    for (const auto &folder : SplitList(Environment("XDG_CONFIG_DIRS", "/etc/xdg"), ':'))
        lists.emplace_back(std::filesystem::path(folder) / "mimeapps.list");
    for (const auto &folder : ApplicationFolders()) {
        lists.push_back(folder / "mimeapps.list");
        lists.push_back(folder / "defaults.list");
    }
    for (const auto &list : lists) {
        const auto defaults = ReadGroup(list, "Default Applications");
        if (auto found = defaults.find(mimeType); found != defaults.end())
            for (const auto &entry : SplitList(found->second, ';'))
                return entry;
    }
    return {};
}

// The Exec command without its field codes (%f, %U ...).
std::string CommandOf(const std::string &exec) {
    std::string command;
    for (const std::string &word : SplitCommandLine(exec))
        if (!(word.size() == 2 && word[0] == '%'))
            command += (command.empty() ? "" : " ") +
                       (word.find(' ') == std::string::npos ? word : "\"" + word + "\"");
    return command;
}

std::map<std::string, std::string> DesktopEntry(const std::string &name) {
    for (const auto &folder : ApplicationFolders())
        if (std::filesystem::exists(folder / name))
            return ReadGroup(folder / name, "Desktop Entry");
    return {};
}

} // namespace

std::vector<std::string> SplitCommandLine(const std::string &command) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    char quote = 0;
    for (std::size_t i = 0; i < command.size(); ++i) {
        const char c = command[i];
        if (quote) {
            if (c == quote)
                quote = 0;
            else
                word += c;
        } else if (c == '"' || c == '\'') {
            quote = c;
            inWord = true;
        } else if (c == '\\' && i + 1 < command.size()) {
            word += command[++i];
            inWord = true;
        } else if (c == ' ' || c == '\t') {
            if (inWord)
                words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(word);
    return words;
}

int FindAssociatedProgram(std::string &command, const char *extension, std::string *description) {
    if (description)
        description->clear();
    if (extension && *extension) {
        const auto type = MimeTypes().find(extension);
        if (type == MimeTypes().end())
            return 1;
        const std::string entryName = DefaultDesktopEntry(type->second);
        const auto entry =
            entryName.empty() ? std::map<std::string, std::string>() : DesktopEntry(entryName);
        const auto exec = entry.find("Exec");
        if (exec == entry.end())
            return 1;
        command = CommandOf(exec->second);
        if (description)
            if (auto name = entry.find("Name"); name != entry.end())
                *description = name->second;
        return 0;
    }
    return command.empty() ? 1 : 0;
}

bool StartProgramWithFile(const std::string &command, const std::string &file) {
    const std::vector<std::string> words = SplitCommandLine(command);
    if (words.empty())
        return false;
    QStringList arguments;
    for (std::size_t i = 1; i < words.size(); ++i)
        arguments << QString::fromStdString(words[i]);
    arguments << QString::fromStdString(file);
    return QProcess::startDetached(QString::fromStdString(words.front()), arguments);
}
