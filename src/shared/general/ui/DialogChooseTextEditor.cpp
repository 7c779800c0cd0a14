#include "shared/general/ui/DialogChooseTextEditor.h"

#include "Shared1/filesystem/ui/FileChoosers.h"
#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/StaticJUVL.h"
#include "shared/general/TextEditorPrograms.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <cstdlib>
#include <strings.h>

namespace zyl {

namespace {
bool SameCommand(const std::string &a, const std::string &b) {
    return strcasecmp(a.c_str(), b.c_str()) == 0;
}
} // namespace

CDialogChooseTextEditor::CDialogChooseTextEditor(const std::string &file, const std::string &editor)
    : CDialogJUVL(IDD, nullptr), m_editor(editor), m_file(file) {
    setWindowTitle("View Data File");
    auto *layout = new QVBoxLayout(this);
    auto *frame = Control(-1, new QGroupBox);
    auto *grid = new QGridLayout(frame);
    grid->addWidget(Control(5, new QLabel("File To Open:")), 0, 0);
    m_fileName = Control(IDC_FILE, new CStaticJUVL);
    grid->addWidget(m_fileName, 0, 1, 1, 2);
    grid->addWidget(Control(6, new QLabel("Open With:")), 1, 0);
    m_combo = Control(IDC_EDITORS, new CComboBoxJUVL);
    grid->addWidget(m_combo, 1, 1);
    auto *findOther = Control(IDC_FIND_OTHER, new CButtonJUVL("&Find Other..."));
    connect(findOther, &QPushButton::clicked, this, [this] { OnFindOther(); });
    grid->addWidget(findOther, 1, 2);
    grid->addWidget(Control(IDC_NEVER_ASK, new QCheckBox("Never ask this again")), 2, 0, 1, 3);
    layout->addWidget(frame);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(AddButton(mfc::IDOK, "&OK"));
    row->addWidget(AddButton(mfc::IDCANCEL, "&Cancel"));
    row->addWidget(AddButton(mfc::ID_HELP_BUTTON, "&Help"));
    layout->addLayout(row);
}

bool CDialogChooseTextEditor::OnInitDialog() {
    CDialogJUVL::OnInitDialog();
    m_fileName->SetText(m_file);
    FillEditorList();
    return true;
}

void CDialogChooseTextEditor::DoDataExchange(CDataExchange *pDX) {
    CDialogJUVL::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_NEVER_ASK, m_neverAsk);
}

void CDialogChooseTextEditor::FillEditorList() {
    m_combo->clear();
    m_editors.clear();
    int selected = -1;
    auto add = [&](const std::string &command, const std::string &description) {
        m_combo->AddString(description.empty() ? command : description);
        m_editors.push_back(command);
        if (SameCommand(command, m_editor))
            selected = static_cast<int>(m_editors.size()) - 1;
    };
    auto listed = [&](const std::string &command) {
        for (const auto &editor : m_editors)
            if (SameCommand(editor, command))
                return true;
        return false;
    };
    for (const char *extension : {".txt", ".wri", ".rtf", ".doc", ".wpd", ".htm", ".html"}) {
        std::string command, description;
        if (FindAssociatedProgram(command, extension, &description) == 0 && !listed(command))
            add(command, description);
    }
    // The user's own editors, as terminal programs name them.
    for (const char *variable : {"VISUAL", "EDITOR"}) {
        const char *command = std::getenv(variable);
        if (command && *command && !listed(command))
            add(command, "");
    }
    if (selected < 0) {
        if (m_editor.empty() && !m_editors.empty()) {
            m_editor = m_editors.front();
            selected = 0;
        } else if (!m_editor.empty()) {
            std::string command = m_editor, description;
            FindAssociatedProgram(command, nullptr, &description);
            add(m_editor, description);
        }
    }
    m_combo->SetCurSel(selected);
}

void CDialogChooseTextEditor::OnFindOther() {
    const QString current = QDir::currentPath();
    std::string folder, name;
    int index = 0;
    if (zyl_filesystem::SelectFileToOpen("", folder, name, "Executable Files (*)|*||", &index,
                                         false, zyl_filesystem::FileDialogBufferLength()) == 1) {
        m_editor = folder + name;
        FillEditorList();
    }
    QDir::setCurrent(current);
}

void CDialogChooseTextEditor::OnOK() {
    const int selected = m_combo->GetCurSel();
    if (selected >= 0 && selected < static_cast<int>(m_editors.size()))
        m_editor = m_editors[static_cast<std::size_t>(selected)];
    CDialogJUVL::OnOK();
}

} // namespace zyl
