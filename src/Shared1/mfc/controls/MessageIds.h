#pragma once

// The framework's message numbers. Synchronous messages became direct calls
// inside the classes that handle them; the numbers stay as their names.
namespace zyl::mfc {

constexpr int WM_USER = 1024;
// Notification code of a framework control's mouse-over report.
constexpr int NOTIFY_MOUSE_OVER = 1056;
// Embedded pages: register, validate, apply, cancel.
constexpr int MSG_REGISTER_PAGE = 1075;
constexpr int MSG_VALIDATE_PAGE = 1076;
constexpr int MSG_APPLY_PAGE = 1077;
constexpr int MSG_CANCEL_PAGE = 1078;
// Buddy link and buddy value.
constexpr int MSG_SET_BUDDY = 1325;
constexpr int MSG_BUDDY_VALUE = 1326;
// Redraw request to the graphics window (a posted, collapsing event).
constexpr int MSG_REDRAW = 1332;
// Status prompt to the main window.
constexpr int MSG_STATUS_PROMPT = 1324;

// Control ids every dialog knows.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
constexpr int ID_HELP_BUTTON = 56565;
constexpr int ID_SIZE_GRIP = 13214;

// Message-box types: button sets and icons.
constexpr unsigned MB_OK = 0x0;
constexpr unsigned MB_OKCANCEL = 0x1;
constexpr unsigned MB_YESNOCANCEL = 0x3;
constexpr unsigned MB_YESNO = 0x4;
constexpr unsigned MB_ICONHAND = 0x10;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_ICONEXCLAMATION = 0x30;
constexpr unsigned MB_ICONINFORMATION = 0x40;
constexpr unsigned MB_TYPEMASK = 0xF;
constexpr unsigned MB_ICONMASK = 0xF0;

} // namespace zyl::mfc
