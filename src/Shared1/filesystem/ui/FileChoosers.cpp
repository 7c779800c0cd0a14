#include "Shared1/filesystem/ui/FileChoosers.h"

#include "Shared1/mfc/controls/FileDialogJUVLTemplate.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "Shared1/qt/TextConversion.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace zyl_filesystem {

namespace {

using zyl::qt::ToQString;

} // namespace

FileDialogFunction &FileDialogFunctionSlot() {
    static FileDialogFunction function = ShowQtFileDialog;
    return function;
}

int ShowQtFileDialog(const FileDialogRequest &request, FileDialogAnswer &answer) {
    std::string folder = request.folder ? *request.folder : std::string();
    std::vector<std::string> names;
    if (request.name && !request.name->empty())
        names.push_back(*request.name);
    zyl::CFileDialogJUVLTemplate dialog(request.title, request.open, request.multipleSelection,
                                        request.filter, request.filterIndex, folder, names,
                                        request.overwritePrompt);
    if (dialog.DoModal() != zyl::mfc::IDOK)
        return 0;
    answer.folder = folder;
    answer.names = names;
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
    chosen = zyl::mfc::FolderWithSeparator(dialog.selectedFiles().front());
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
    const QString start = folder.empty() ? QDir::homePath() : zyl::mfc::NativeStartFolder(folder);
    return ChooseFolder(title, start, folder, setCurrent);
}

} // namespace zyl_filesystem
