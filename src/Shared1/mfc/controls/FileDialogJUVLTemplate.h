#pragma once

#include <QFileDialog>
#include <string>
#include <utility>
#include <vector>

class QLineEdit;

namespace zyl {

namespace mfc {
// The native form of a folder to start a chooser in; the working directory
// when it is empty or cannot be resolved.
QString NativeStartFolder(const std::string &folder);
// A chosen folder with its trailing separator.
std::string FolderWithSeparator(QString folder);
} // namespace mfc

// The program's file dialog. It follows the chosen file type: the type's
// extension becomes the default one and, in a save dialog, replaces the
// extension of the typed name at once. The chosen type is written back to
// the caller's 0-based index as soon as it changes, even when the dialog is
// then cancelled. OK gives the chosen folder (with its trailing separator)
// and the bare file names, and makes the folder the working directory.
class CFileDialogJUVLTemplate : public QFileDialog {
    Q_OBJECT
  public:
    // The filter has "|" separators ("Report (*.txt)|*.txt|"). The folder and
    // names are in and out: an empty folder starts in the working directory,
    // a single name is proposed.
    CFileDialogJUVLTemplate(const std::string &title, bool open, bool multipleSelection,
                            const std::string &filter, int *filterIndex, std::string &folder,
                            std::vector<std::string> &names, bool overwritePrompt);

    // IDOK or IDCANCEL; a cancelled dialog leaves the folder and names alone.
    int DoModal();

    // The dialog that is running (the innermost one); null when none.
    static CFileDialogJUVLTemplate *Current();

    // The default extension, without its dot (empty when the type has none).
    const std::string &GetDefaultExtension() const { return m_defaultExtension; }
    // The text of the file-name box.
    std::string GetFileNameText() const;

  protected:
    // Called while the user edits the file-name box.
    virtual void OnFileNameEdit(const std::string &text);
    virtual void OnTypeChange();

  private:
    void UpdateDefaultExtension();
    void UpdateFileName();
    int SelectedFilterIndex() const;

    bool m_open;
    std::vector<std::pair<std::string, std::string>> m_filters;
    QStringList m_qtFilters;
    int *m_filterIndex;
    std::string &m_folder;
    std::vector<std::string> &m_names;
    std::string m_defaultExtension;
    std::string m_currentPattern;
    QLineEdit *m_fileNameEdit = nullptr;
};

} // namespace zyl
