#include "Shared1/mfc/controls/FileDialogJUVLTemplate.h"

#include "Shared1/filesystem/FileDialogFilter.h"
#include "Shared1/filesystem/NativePath.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "Shared1/qt/TextConversion.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <algorithm>

namespace zyl {

namespace {

CFileDialogJUVLTemplate *g_currentFileDialog = nullptr;

// A pattern list of the system's form ("*.txt;*.asc", "*.*") in the window
// system's form ("*.txt *.asc", "*").
QString QtPatterns(const std::string &patterns) {
    QString converted = qt::ToQString(patterns);
    converted.replace(';', ' ');
    converted.replace("*.*", "*");
    return converted;
}

QString QtFilter(const std::string &description, const std::string &patterns) {
    const QString shown = qt::ToQString(description);
    const QString qtPatterns = QtPatterns(patterns);
    if (shown.endsWith("(" + qtPatterns + ")"))
        return shown;
    return shown + " (" + qtPatterns + ")";
}

} // namespace

namespace mfc {

QString NativeStartFolder(const std::string &folder) {
    std::filesystem::path native;
    if (folder.empty() || !zyl_filesystem::NativePath(folder, native))
        return QDir::currentPath();
    return QString::fromStdString(native.string());
}

std::string FolderWithSeparator(QString folder) {
    if (!folder.endsWith('/'))
        folder += '/';
    return qt::FromQString(folder);
}

} // namespace mfc

CFileDialogJUVLTemplate::CFileDialogJUVLTemplate(const std::string &title, bool open,
                                                 bool multipleSelection, const std::string &filter,
                                                 int *filterIndex, std::string &folder,
                                                 std::vector<std::string> &names,
                                                 bool overwritePrompt)
    : QFileDialog(nullptr, qt::ToQString(title)), m_open(open),
      m_filters(zyl_filesystem::FileDialogFilterPairs(filter.c_str())), m_filterIndex(filterIndex),
      m_folder(folder), m_names(names) {
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    if (open)
        setFileMode(multipleSelection ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    else
        setFileMode(QFileDialog::AnyFile);
    setOption(QFileDialog::DontConfirmOverwrite, open || !overwritePrompt);
    for (const auto &[description, patterns] : m_filters)
        m_qtFilters << QtFilter(description, patterns);
    setNameFilters(m_qtFilters);
    const int index = filterIndex ? *filterIndex : 0;
    if (index >= 0 && index < m_qtFilters.size())
        selectNameFilter(m_qtFilters[index]);
    setDirectory(mfc::NativeStartFolder(folder));
    if (names.size() == 1)
        selectFile(qt::ToQString(names.front()));
    m_fileNameEdit = findChild<QLineEdit *>("fileNameEdit");
    if (m_fileNameEdit)
        connect(m_fileNameEdit, &QLineEdit::textEdited, this, [](const QString &text) {
            if (g_currentFileDialog)
                g_currentFileDialog->OnFileNameEdit(qt::FromQString(text));
        });
    connect(this, &QFileDialog::filterSelected, this, [this] { OnTypeChange(); });
}

CFileDialogJUVLTemplate *CFileDialogJUVLTemplate::Current() { return g_currentFileDialog; }

std::string CFileDialogJUVLTemplate::GetFileNameText() const {
    return m_fileNameEdit ? qt::FromQString(m_fileNameEdit->text()) : std::string();
}

int CFileDialogJUVLTemplate::SelectedFilterIndex() const {
    return static_cast<int>(m_qtFilters.indexOf(selectedNameFilter()));
}

int CFileDialogJUVLTemplate::DoModal() {
    CFileDialogJUVLTemplate *const previous = g_currentFileDialog;
    g_currentFileDialog = this;
    UpdateDefaultExtension();
    UpdateFileName();
    const bool accepted = mfc::RunModalDialog(*this) == QDialog::Accepted;
    g_currentFileDialog = previous;
    const QStringList files = selectedFiles();
    if (!accepted || files.isEmpty())
        return mfc::IDCANCEL;
    m_names.clear();
    m_folder = mfc::FolderWithSeparator(QFileInfo(files.front()).absolutePath());
    for (const QString &file : files)
        m_names.push_back(qt::FromQString(QFileInfo(file).fileName()));
    QDir::setCurrent(qt::ToQString(m_folder));
    return mfc::IDOK;
}

void CFileDialogJUVLTemplate::OnFileNameEdit(const std::string &) {}

void CFileDialogJUVLTemplate::OnTypeChange() {
    UpdateDefaultExtension();
    UpdateFileName();
}

void CFileDialogJUVLTemplate::UpdateDefaultExtension() {
    const int index = SelectedFilterIndex();
    if (m_filterIndex && index >= 0)
        *m_filterIndex = index;
    m_currentPattern = index >= 0 ? m_filters[static_cast<std::size_t>(index)].second : "";
    m_defaultExtension.clear();
    const std::size_t dot = m_currentPattern.find('.');
    if (m_currentPattern != "*.*" && dot != std::string::npos)
        m_defaultExtension =
            m_currentPattern.substr(dot + 1, m_currentPattern.find(';', dot) - dot - 1);
    if (m_open)
        return;
    if (m_defaultExtension.find('*') != std::string::npos)
        m_defaultExtension.clear();
    setDefaultSuffix(qt::ToQString(m_defaultExtension));
}

void CFileDialogJUVLTemplate::UpdateFileName() {
    if (m_open || m_defaultExtension.empty() || !m_fileNameEdit)
        return;
    // The typed name without its extension and without quotes.
    std::string name = GetFileNameText();
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos)
        name.erase(dot);
    name.erase(
        std::remove_if(name.begin(), name.end(), [](char c) { return c == '\'' || c == '"'; }),
        name.end());
    if (name.empty() || m_currentPattern == "*.*")
        return;
    const std::string &extension = m_defaultExtension;
    if (name.size() < extension.size() ||
        name.compare(name.size() - extension.size(), extension.size(), extension) != 0)
        name += "." + extension;
    m_fileNameEdit->setText(qt::ToQString(name));
}

} // namespace zyl
