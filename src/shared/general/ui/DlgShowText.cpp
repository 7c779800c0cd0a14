#include "shared/general/ui/DlgShowText.h"

#include "Shared1/mfc/controls/DialogItemFunctions.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/qt/TextConversion.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace zyl {

CDlgShowText::CDlgShowText(const char *text, const char *caption, const char *heading)
    : CDialogJUVL(IDD, nullptr), m_text(text ? text : ""), m_caption(caption ? caption : ""),
      m_heading(heading ? heading : "") {
    SetResizable(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Control(IDC_HEADING, new QLabel));
    m_edit = Control(IDC_TEXT, new QPlainTextEdit);
    m_edit->setReadOnly(true);
    m_edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(m_edit, 1);
    layout->addLayout(MakeButtonRow({mfc::IDOK}));
    resize(542, 345);
}

bool CDlgShowText::OnInitDialog() {
    CDialogJUVL::OnInitDialog();
    // The box keeps lines apart by itself; the text's line ends are "\r\n".
    QString shown = qt::ToQString(m_text);
    shown.replace("\r\n", "\n");
    m_edit->setPlainText(shown);
    setWindowTitle(qt::ToQString(m_caption));
    SetDlgItemTextChecked(this, IDC_HEADING, m_heading);
    return true;
}

} // namespace zyl
