#pragma once

#include "platform/mfc/CString.h"

#include <string>

class QWidget;

namespace zyl::mfc {

// One exchange between a dialog's controls and its variables: save takes the
// controls into the variables, load the other way. A control whose text
// cannot be taken fails the exchange: the dialog shows the message, focuses
// the control and stays open.
class CDataExchange {
  public:
    struct Failure {
        std::string message;
        QWidget *control;
    };

    CDataExchange(QWidget *dialog, bool saveAndValidate);

    // The dialog's control with the id, null when it has none.
    QWidget *PrepareCtrl(int id) const;
    [[noreturn]] void Fail(QWidget *control, const std::string &message) const;

    QWidget *m_pDlgWnd;
    bool m_bSaveAndValidate;
};

} // namespace zyl::mfc

using zyl::mfc::CDataExchange;

// Texts and numbers of any control with a text.
void DDX_Text(CDataExchange *pDX, int id, std::string &value);
void DDX_Text(CDataExchange *pDX, int id, CString &value);
void DDX_Text(CDataExchange *pDX, int id, int &value);
void DDX_Text(CDataExchange *pDX, int id, double &value);
// Check boxes: 0 unchecked, 1 checked, 2 indeterminate.
void DDX_Check(CDataExchange *pDX, int id, int &value);
// The radio group whose buttons carry the ids from `id` on: the index of the
// checked one, -1 for none.
void DDX_Radio(CDataExchange *pDX, int id, int &value);

// A combo box's selected index, -1 for none.
void DDX_CBIndex(CDataExchange *pDX, int id, int &value);

// Numeric edit boxes through their values; plain text exchange for other controls.
void DDX_FloatEdit(CDataExchange *pDX, int id, double &value, int decimals);
void DDX_IntEdit(CDataExchange *pDX, int id, int &value);
void DDX_CheckByte(CDataExchange *pDX, int id, unsigned char &value);
// Any check state but unchecked saves as true.
void DDX_CheckBool(CDataExchange *pDX, int id, bool &value);
// A radio group exchanged outside the dialog's own exchange.
void DDX_RadioDirect(QWidget *dialog, int id, int &value, bool save);
// Saves at most capacity - 1 characters and a terminator.
void DDX_TextBuffer(CDataExchange *pDX, int id, char *buffer, int capacity);
void DDX_StdString(CDataExchange *pDX, int id, std::string &value);
