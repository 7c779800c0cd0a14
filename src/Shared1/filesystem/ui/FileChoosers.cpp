#include "Shared1/filesystem/ui/FileChoosers.h"

#include "Shared1/filesystem/FileDialogFilter.h"
#include "Shared1/filesystem/NativePath.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "Shared1/qt/TextConversion.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace zyl_filesystem {

namespace {

using zyl::qt::FromQString;
using zyl::qt::ToQString;

QString NativeFolder(const std::string &folder) {
    std::filesystem::path native;
    if (folder.empty() || !NativePath(folder, native))
        return QDir::currentPath();
    return QString::fromStdString(native.string());
}

std::string WithSeparator(QString folder) {
    if (!folder.endsWith('/'))
        folder += '/';
    return FromQString(folder);
}

// A pattern list of the system's form ("*.txt;*.asc", "*.*") in the window
// system's form ("*.txt *.asc", "*").
QString QtPatterns(const std::string &patterns) {
    QString converted = ToQString(patterns);
    converted.replace(';', ' ');
    converted.replace("*.*", "*");
    return converted;
}

QString QtFilter(const std::string &description, const std::string &patterns) {
    const QString shown = ToQString(description);
    const QString qtPatterns = QtPatterns(patterns);
    if (shown.endsWith("(" + qtPatterns + ")"))
        return shown;
    return shown + " (" + qtPatterns + ")";
}

QString SuffixOf(const std::string &patterns) {
    const QString first = QtPatterns(patterns).section(' ', 0, 0);
    if (!first.startsWith("*.") || first.mid(2).contains('*') || first.mid(2).contains('?'))
        return {};
    return first.mid(2);
}

} // namespace

FileDialogFunction &FileDialogFunctionSlot() {
    static FileDialogFunction function = ShowQtFileDialog;
    return function;
}

int ShowQtFileDialog(const FileDialogRequest &request, FileDialogAnswer &answer) {
    QFileDialog dialog(nullptr, ToQString(request.title));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    if (request.open)
        dialog.setFileMode(request.multipleSelection ? QFileDialog::ExistingFiles
                                                     : QFileDialog::ExistingFile);
    else
        dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, request.open || !request.overwritePrompt);
    const auto pairs = FileDialogFilterPairs(request.filter.c_str());
    QStringList filters;
    for (const auto &[description, patterns] : pairs)
        filters << QtFilter(description, patterns);
    dialog.setNameFilters(filters);
    int index = request.filterIndex ? *request.filterIndex : 0;
    auto follow = [&](const QString &filter) {
        index = static_cast<int>(filters.indexOf(filter));
        if (index >= 0 && !request.open)
            dialog.setDefaultSuffix(SuffixOf(pairs[static_cast<std::size_t>(index)].second));
    };
    if (index >= 0 && index < filters.size()) {
        dialog.selectNameFilter(filters[index]);
        follow(filters[index]);
    }
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
    dialog.setDirectory(NativeFolder(request.folder ? *request.folder : std::string()));
    if (request.name && !request.name->empty())
        dialog.selectFile(ToQString(*request.name));
    const bool accepted = zyl::mfc::RunModalDialog(dialog) == QDialog::Accepted;
    if (request.filterIndex && index >= 0)
        *request.filterIndex = index;
    if (!accepted || dialog.selectedFiles().isEmpty())
        return 0;
    answer.folder = WithSeparator(QFileInfo(dialog.selectedFiles().front()).absolutePath());
    answer.names.clear();
    for (const QString &file : dialog.selectedFiles())
        answer.names.push_back(FromQString(QFileInfo(file).fileName()));
    return 1;
}

int ShowFileDialog(const FileDialogRequest &request) {
    FileDialogAnswer answer;
    const auto &function = FileDialogFunctionSlot();
    if (!function || function(request, answer) != 1)
        return 0;
    if (request.folder)
        *request.folder = answer.folder;
    if (request.name) {
        request.name->clear();
        const bool quoted = request.open && request.multipleSelection;
        for (const std::string &name : answer.names)
            *request.name += quoted ? "\"" + name + "\"" : name;
    }
    QDir::setCurrent(ToQString(answer.folder));
    return 1;
}

int SelectFileToOpen(const char *title, std::string &folder, std::string &name, const char *filter,
                     int *filterIndex, bool multipleSelection, int bufferLength) {
    FileDialogRequest request;
    request.open = true;
    request.title = title ? title : "";
    request.folder = &folder;
    request.name = &name;
    request.filter = filter ? filter : "";
    request.filterIndex = filterIndex;
    request.multipleSelection = multipleSelection;
    request.bufferLength = bufferLength;
    return ShowFileDialog(request);
}

int SelectFileToSave(const char *title, std::string &folder, std::string &name, const char *filter,
                     int *filterIndex, bool overwritePrompt) {
    FileDialogRequest request;
    request.open = false;
    request.title = title ? title : "";
    request.folder = &folder;
    request.name = &name;
    request.filter = filter ? filter : "";
    request.filterIndex = filterIndex;
    request.overwritePrompt = overwritePrompt;
    request.bufferLength = FileDialogBufferLength();
    return ShowFileDialog(request);
}

int FileDialogBufferLength() { return 10000; }

namespace {

bool ChooseFolder(const std::string &title, const QString &start, std::string &chosen,
                  bool setCurrent) {
    QFileDialog dialog(nullptr, ToQString(title));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setDirectory(start);
    if (zyl::mfc::RunModalDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    chosen = WithSeparator(dialog.selectedFiles().front());
    if (setCurrent)
        QDir::setCurrent(ToQString(chosen));
    return true;
}

} // namespace

int BrowseForFolder(const char *title, std::string &path, bool setCurrent) {
    return ChooseFolder(title ? title : "", QDir::homePath(), path, setCurrent) ? 1 : 0;
}

int BrowseForFolderCString(const char *title, CString &path, bool setCurrent) {
    std::string chosen = path.ToStdString();
    const int result = BrowseForFolder(title, chosen, setCurrent);
    path = chosen;
    return result;
}

bool BrowseForFolderStd(const std::string &title, std::string &folder, bool setCurrent) {
    const QString start = folder.empty() ? QDir::homePath() : NativeFolder(folder);
    return ChooseFolder(title, start, folder, setCurrent);
}

} // namespace zyl_filesystem
